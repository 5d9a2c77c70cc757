// SPDX-License-Identifier: GPL-3.0-or-later
// Menu table: the menu bar's entries and items with their captions and commands.
#include "menu_table.h"

#include <array>

#include "engine/backgrounds.h"

namespace fraktale {

namespace {

using enum MenuCommand;

// The items of an array share their name; the index tells them apart.
constexpr MenuItem formulaItem(int index, std::string_view caption) {
    return {.name = "mnu_Formel", .caption = caption, .command = Formula, .value = index};
}

constexpr MenuItem matrixItem(int index, std::string_view caption) {
    return {.name = "mnu_Matrix", .caption = caption, .command = Matrix, .value = index};
}

constexpr MenuItem backgroundItem(std::string_view name, std::string_view caption,
                                  std::string_view colour) {
    return {.name = name,
            .caption = caption,
            .command = Background,
            .colour = backgroundByName(colour).value()};
}

constexpr MenuItem colourModeItem(std::string_view name, std::string_view caption, int farbTyp) {
    return {.name = name, .caption = caption, .command = ColourMode, .value = farbTyp};
}

constexpr auto kFile = std::to_array<MenuItem>({
    {.name = "mnu_neu", .caption = "&neu", .command = New},
    {.name = "mnu_exit", .caption = "&beenden", .command = Quit},
});

// Captions 1 to 9 begin with two blanks so the colons line up with 10 and 11; 6 to 8 end with
// one. The index is the formula number.
constexpr auto kFormulas = std::to_array<MenuItem>({
    formulaItem(1, "  [1]: f(r) = r(u,v,w)"),
    formulaItem(2, "  [2]: f(r) = r(u,v,w) - r(v,w,u)"),
    formulaItem(3, "  [3]: f(r) = trig [r(u,v,w) ] / vrz"),
    formulaItem(4, "  [4]: f(r) = r(u,v,w) * trig [r(u,v,w) ] / n"),
    formulaItem(5, "  [5]: f(r) = r(u,v,w) + trig [r(u,v,w) ] / n"),
    formulaItem(6, "  [6]: f(r) = vrz * trig [r(u,v,w) ] "),
    formulaItem(7, "  [7]: f(r) = (u,v,w) * vrz * trig [r(u,v,w) ] "),
    formulaItem(8, "  [8]: f(r) = (u,v,w) * r(u,v,w) * trig [r(u,v,w) ] "),
    formulaItem(9, "  [9]: f(r) = vrz(u) + vrz(v) + vrz(w)"),
    formulaItem(10, "[10]: f(r) = r(u) + r(v) + r(w)"),
    formulaItem(11, "[11]: f(r) = r(u,v,w,vrz(u,v,w))"),
});

constexpr auto kMatrices = std::to_array<MenuItem>({
    matrixItem(1, "Matrix &1"),
    matrixItem(2, "Matrix &2"),
    matrixItem(3, "Matrix &3"),
    matrixItem(4, "Matrix &4"),
    matrixItem(5, "Matrix &5"),
    matrixItem(6, "Matrix &6"),
});

// The colours are the engine's, which the renderer names the same way.
constexpr auto kBackgrounds = std::to_array<MenuItem>({
    backgroundItem("mnu_H_rot", "&rot", "rot"),
    backgroundItem("mnu_H_gruen", "&grün", "gruen"),
    backgroundItem("mnu_H_blau", "&blau", "blau"),
    backgroundItem("mnu_H_schwarz", "&schwarz", "schwarz"),
    backgroundItem("mnu_H_grau", "gr&au", "grau"),
    backgroundItem("mnu_H_magenta", "&magenta", "magenta"),
    backgroundItem("mnu_H_cyan", "&cyan", "cyan"),
    backgroundItem("mnu_H_gelb", "g&elb", "gelb"),
});

// The values are the colouring's mode numbers, not menu positions: "w1 + w2 + w3" is mode 7.
constexpr auto kColourModes = std::to_array<MenuItem>({
    colourModeItem("mnu_Rw1_Gw2_Bw3", "R=w1, G=w2, B=w3", 0),
    colourModeItem("mnu_w1", "Würfel 1", 1),
    colourModeItem("mnu_w2", "Würfel 2", 2),
    colourModeItem("mnu_w3", "Würfel 3", 3),
    colourModeItem("mnu_w1_w2_w3", "w1 + w2 + w3", 7),
    colourModeItem("mnu_w1_w2", "w1 + w2", 4),
    colourModeItem("mnu_w2_w3", "w2 + w3", 5),
    colourModeItem("mnu_w3_w1", "w3 + w1", 6),
    colourModeItem("mnu_w1xw2xw3", "w1 x w2 x w3", 8),
    colourModeItem("mnu_Farb_Zufall", "zufällig", 9),
});

constexpr auto kMenuBar = std::to_array<MenuEntry>({
    {.name = "mnu_Datei", .caption = "&Datei", .items = kFile},
    {.name = "mnu_Regeln", .caption = "&Regeln", .command = Rules},
    {.name = "mnu_Beispiele", .caption = "&Beispiele", .command = Examples},
    {.name = "mnu_Formeln", .caption = "&Formel", .items = kFormulas},
    {.name = "mnu_Matrix_", .caption = "&Matrix", .items = kMatrices},
    {.name = "mnu_Hintergrund_Farbe", .caption = "&Hintergrund", .items = kBackgrounds},
    {.name = "mnu_Farben", .caption = "&Farben", .items = kColourModes},
});

}  // namespace

std::span<const MenuEntry> menuTable() {
    return kMenuBar;
}

}  // namespace fraktale
