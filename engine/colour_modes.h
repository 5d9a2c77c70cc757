// SPDX-License-Identifier: GPL-3.0-or-later
// The colour modes of the window's colour menu: value, the menu's caption, a plain name.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace fraktale {

struct ColourMode {
    std::uint8_t Farb_Typ;
    std::string_view caption;  // as the "&Farben" menu shows it
    std::string_view name;     // for the renderer's command line: ASCII, no blanks
};

// By value; the menu lists them in another order ("w1 + w2 + w3" is 7 but stands above 4).
inline constexpr std::array<ColourMode, 10> kColourModes{{
    {.Farb_Typ = 0, .caption = "R=w1, G=w2, B=w3", .name = "rgb"},
    {.Farb_Typ = 1, .caption = "Würfel 1", .name = "wuerfel1"},
    {.Farb_Typ = 2, .caption = "Würfel 2", .name = "wuerfel2"},
    {.Farb_Typ = 3, .caption = "Würfel 3", .name = "wuerfel3"},
    {.Farb_Typ = 4, .caption = "w1 + w2", .name = "w1+w2"},
    {.Farb_Typ = 5, .caption = "w2 + w3", .name = "w2+w3"},
    {.Farb_Typ = 6, .caption = "w3 + w1", .name = "w3+w1"},
    {.Farb_Typ = 7, .caption = "w1 + w2 + w3", .name = "w1+w2+w3"},
    {.Farb_Typ = 8, .caption = "w1 x w2 x w3", .name = "w1xw2xw3"},
    {.Farb_Typ = 9, .caption = "zufällig", .name = "zufall"},
}};

constexpr std::optional<std::uint8_t> colourModeByName(std::string_view name) {
    for (const ColourMode& mode : kColourModes) {
        if (mode.name == name) {
            return mode.Farb_Typ;
        }
    }
    return std::nullopt;
}

}  // namespace fraktale
