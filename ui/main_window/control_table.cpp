// SPDX-License-Identifier: GPL-3.0-or-later
// Layout table: every control of the main window with its kind, place, text, flags and colours.
#include "control_table.h"

#include <algorithm>
#include <array>

namespace fraktale {

namespace {

using enum ControlKind;

// Colours each used by only one or two controls. The red that every label and check box shares is
// kWindowRed in the header, and label() and checkBox() fill it in themselves.
constexpr Rgb kLocatorYellow{192, 192, 0};  // matrix and formula displays
constexpr Rgb kPointCyan{0, 255, 255};      // current-point displays
// Magenta belongs only to cmd_Fktn_Param_0 and purple only to cmd_Fktn_Param_reset, so the two
// buttons stacked under the grid differ by colour as well as caption.
constexpr Rgb kClearMagenta{255, 0, 255};
constexpr Rgb kResetPurple{192, 0, 192};

// Each tip is handed to both a label and its text field, so hovering either one shows the same
// text. kSymTip, for example, serves lbl_sym and txt_sym, and kXScalaTip serves lbl_x_scala and
// txt_x_scala.
constexpr std::string_view kSymTip = "Für Funktionen von 4 - 9 + 11";
constexpr std::string_view kXOffsetTip = "in x-Richtung verschieben";
constexpr std::string_view kYOffsetTip = "in y-Richtung verschieben";
constexpr std::string_view kXScalaTip = "x-Richtung im Bild vergrößern => Komma setzen";
constexpr std::string_view kYScalaTip = "y-Richtung im Bild vergrößern => Komma setzen";

// Grid fields: right-aligned, 495 x 285. The texts are the coefficients' start values written
// with a dot, which a decimal-comma locale reads as whole numbers; users know the grid that way.
constexpr Control gridField(std::string_view name, std::string_view text, int left, int top) {
    // The height of 285 matches every other text field in the table, while labels and check boxes
    // use 255. Only the alignment flag is set and no background is given, so the grid keeps the
    // toolkit's colours.
    return {.kind = TextField,
            .name = name,
            .text = text,
            .rect = {left, top, 495, 285},
            .flags = kAlignRight};
}

// Every label gets kWindowRed as its background. Flags default to kNoFlags, as for lbl_Startwerte,
// lbl_Koordinaten and the offset and mouse labels; the headings pass kBold and the matrix, formula
// and start-point labels pass kRegular. An empty tip means no tip.
constexpr Control label(std::string_view name, std::string_view text, TwipsRect rect,
                        std::uint8_t flags = kNoFlags, std::string_view toolTip = {}) {
    return {.kind = Label,
            .name = name,
            .text = text,
            .rect = rect,
            .flags = flags,
            .background = kWindowRed,
            .toolTip = toolTip};
}

// Check boxes carry no flags and no tip, only the shared red background.
constexpr Control checkBox(std::string_view name, std::string_view text, TwipsRect rect) {
    return {.kind = CheckBox, .name = name, .text = text, .rect = rect, .background = kWindowRed};
}

// The grid is laid out on fixed steps: columns at left 720, 1320 and 1920 are 600 twips apart, so
// 495-wide fields leave 105 twips between them. Rows at 480, 840 and 1200 are 360 apart, with the
// a-row lower at 1680. The surface spans left 2640 plus 9000, giving 11640, inside the client
// width of 11910; its top of 120 plus 8000 ends at 8120, above the offset rows at 8400. Names must
// be unique, because findControl returns the first match and a duplicate would hide the later
// entry.
constexpr auto kControls = std::to_array<Control>({
    // Heading, parameter grid and parameter buttons.
    label("lbl_fktn_param", "Funktions-Parameter:", {240, 120, 2295, 255}, kBold),
    label("lbl_x", "f(x):", {240, 480, 375, 255}, kBold),
    label("lbl_y", "f(y):", {240, 840, 375, 255}, kBold),
    label("lbl_z", "f(z):", {240, 1200, 375, 255}, kBold),
    label("lbl_a", "a:", {360, 1680, 255, 255}, kBold),
    gridField("txt_1_1", "0.6", 720, 480),
    gridField("txt_2_1", "0.7", 1320, 480),
    gridField("txt_3_1", "0.2", 1920, 480),
    gridField("txt_1_2", "0.1", 720, 840),
    gridField("txt_2_2", "0.5", 1320, 840),
    gridField("txt_3_2", "0.9", 1920, 840),
    gridField("txt_1_3", "0.8", 720, 1200),
    gridField("txt_2_3", "0.3", 1320, 1200),
    gridField("txt_3_3", "0.4", 1920, 1200),
    gridField("txt_1_0", "-1", 720, 1680),
    gridField("txt_2_0", "0", 1320, 1680),
    gridField("txt_3_0", "1", 1920, 1680),
    {.kind = Button,
     .name = "cmd_Fktn_Param_0",
     .text = "Parameter löschen",
     .rect = {720, 2040, 1695, 255},
     .background = kClearMagenta},
    {.kind = Button,
     .name = "cmd_Fktn_Param_reset",
     .text = "Parameter reset",
     .rect = {720, 2400, 1695, 255},
     .background = kResetPurple},

    // Matrix form, formula and start point. The start texts carry a decimal comma, unlike the
    // grid, so an English locale reads "0,01" as 1.
    label("lbl_Matrix", "Matrix:", {240, 3000, 615, 255}, kRegular),
    {.kind = TextField,
     .name = "txt_Matrix",
     .text = "1",
     .rect = {840, 3000, 375, 285},
     .flags = kAlignCenter | kLocked,
     .background = kLocatorYellow},
    label("lbl_Fktn", "Formel:", {120, 3360, 735, 255}, kRegular),
    {.kind = TextField,
     .name = "txt_Fktn",
     .text = "1",
     .rect = {840, 3360, 375, 285},
     .flags = kAlignCenter | kLocked,
     .background = kLocatorYellow},
    label("lbl_Startwerte", "Startwerte:", {1560, 2760, 855, 255}),
    label("lbl_x_Start", "x", {1560, 3000, 135, 255}, kRegular),
    {.kind = TextField,
     .name = "txt_x_Start",
     .text = "0,01",
     .rect = {1800, 3000, 615, 285},
     .flags = kAlignRight},
    label("lbl_y_Start", "y", {1560, 3360, 135, 255}, kRegular),
    {.kind = TextField,
     .name = "txt_y_Start",
     .text = "0,02",
     .rect = {1800, 3360, 615, 285},
     .flags = kAlignRight},
    label("lbl_z_Start", "z", {1560, 3720, 135, 255}, kRegular),
    {.kind = TextField,
     .name = "txt_z_Start",
     .text = "0,03",
     .rect = {1800, 3720, 615, 285},
     .flags = kAlignRight},
    {.kind = Button, .name = "cmd_Start_reset", .text = "reset", .rect = {1560, 4080, 855, 255}},

    // Symmetry and switches.
    label("lbl_sym", "Symmetrie:", {720, 4560, 1215, 255}, kBold, kSymTip),
    {.kind = TextField,
     .name = "txt_sym",
     .text = "3",
     .rect = {2040, 4560, 375, 285},
     .flags = kAlignCenter,
     .toolTip = kSymTip},
    checkBox("Check_Eigen", "Eigen", {1680, 5040, 735, 255}),
    checkBox("Check_Wechsel", "Wechsel", {1440, 5400, 975, 255}),
    checkBox("Check_Farbe", "Farben", {120, 5760, 855, 255}),
    checkBox("Check_Zykl", "Zyklisch", {1440, 5760, 975, 255}),

    // Current point, counter and the three run buttons.
    label("lbl_Koordinaten", "Pixel-Koordinaten:", {720, 6240, 1335, 255}),
    label("lbl_x_Koord", "x", {480, 6480, 135, 255}, kBold),
    {.kind = TextField,
     .name = "txt_x_Koord",
     .rect = {720, 6480, 1695, 285},
     .flags = kAlignRight,
     .background = kPointCyan},
    label("lbl_y_Koord", "y", {480, 6840, 135, 255}, kBold),
    {.kind = TextField,
     .name = "txt_y_Koord",
     .rect = {720, 6840, 1695, 285},
     .flags = kAlignRight,
     .background = kPointCyan},
    label("lbl_Iterat", "Iterationen", {720, 7200, 855, 255}),
    {.kind = TextField,
     .name = "txt_Iterat",
     .text = "0",
     .rect = {720, 7440, 1695, 285},
     .flags = kAlignRight},
    {.kind = Button, .name = "cmd_Clear", .text = "Putzen", .rect = {1440, 7920, 975, 495}},
    {.kind = Button,
     .name = "cmd_Start",
     .text = "Start",
     .rect = {240, 8520, 975, 495},
     .toolTip = "Iterationen starten"},
    {.kind = Button, .name = "cmd_halt", .text = "Halt", .rect = {1440, 8520, 975, 495}},

    // Offset, scale and mouse position below the surface.
    label("lbl_x_offset", "x Offset", {2640, 8400, 615, 255}, kNoFlags, kXOffsetTip),
    {.kind = TextField,
     .name = "txt_x_offset",
     .text = "0",
     .rect = {3240, 8400, 1335, 285},
     .flags = kAlignRight,
     .toolTip = kXOffsetTip},
    label("lbl_y_offset", "y Offset", {2640, 8760, 615, 255}, kNoFlags, kYOffsetTip),
    {.kind = TextField,
     .name = "txt_y_offset",
     .text = "0",
     .rect = {3240, 8760, 1335, 285},
     .flags = kAlignRight,
     .toolTip = kYOffsetTip},
    label("lbl_x_scala", "x - Scala", {5040, 8400, 615, 255}, kNoFlags, kXScalaTip),
    {.kind = TextField,
     .name = "txt_x_scala",
     .text = "1000000",
     .rect = {5760, 8400, 1215, 285},
     .flags = kAlignRight,
     .toolTip = kXScalaTip},
    label("lbl_y_scala", "y - Scala", {5040, 8760, 615, 255}, kNoFlags, kYScalaTip),
    {.kind = TextField,
     .name = "txt_y_scala",
     .text = "1000000",
     .rect = {5760, 8760, 1215, 285},
     .flags = kAlignRight,
     .toolTip = kYScalaTip},
    label("lbl_Maus_x", "Maus x", {8040, 8400, 615, 255}),
    {.kind = TextField,
     .name = "txt_Maus_x",
     .rect = {8640, 8400, 1215, 285},
     .flags = kAlignRight,
     .toolTip = "x-Koordinate"},
    label("lbl_Maus_y", "Maus y", {8040, 8760, 615, 255}),
    {.kind = TextField,
     .name = "txt_Maus_y",
     .rect = {8640, 8760, 1215, 285},
     .flags = kAlignRight,
     .toolTip = "y-Koordinate"},

    // The drawing surface: laid out 7995 high, it sets itself to 8000 on first display; both are
    // 533 pixels, so the table gives the size it keeps.
    {.kind = Surface, .name = "Bild", .rect = {2640, 120, 9000, 8000}, .background = kPalette[0]},
});

// Every control except the labels appears here exactly once: 27 text fields, 6 buttons, 4 check
// boxes and the surface, 38 names in all. The order differs from the screen layout, for example
// cmd_Clear comes between txt_1_1 and txt_2_1. So a control added to kControls must also be placed
// here by hand, or it stays out of the keyboard order.
constexpr auto kFocusOrder = std::to_array<std::string_view>({
    "cmd_Start",   "cmd_halt",     "txt_1_1",         "cmd_Clear",
    "txt_2_1",     "txt_3_1",      "txt_1_2",         "txt_2_2",
    "txt_3_2",     "txt_1_3",      "txt_2_3",         "txt_3_3",
    "txt_1_0",     "txt_2_0",      "txt_3_0",         "txt_Iterat",
    "Bild",        "txt_x_offset", "txt_y_offset",    "txt_x_scala",
    "txt_y_scala", "txt_x_Koord",  "txt_y_Koord",     "Check_Wechsel",
    "Check_Eigen", "Check_Zykl",   "txt_sym",         "cmd_Fktn_Param_0",
    "Check_Farbe", "txt_Maus_x",   "txt_Maus_y",      "txt_x_Start",
    "txt_y_Start", "txt_z_Start",  "cmd_Start_reset", "cmd_Fktn_Param_reset",
    "txt_Matrix",  "txt_Fktn",
});

}  // namespace

std::span<const Control> controlTable() {
    // The span views the static array itself, so it stays valid for the whole program and copies
    // nothing.
    return kControls;
}

const Control* findControl(std::string_view name) {
    // A linear search through the table, comparing each entry's name member by string content. For
    // unknown names it returns nullptr, so callers must check the result.
    const auto it = std::ranges::find(kControls, name, &Control::name);
    return it == kControls.end() ? nullptr : &*it;
}

std::span<const std::string_view> focusOrder() {
    // Like controlTable(), this is a view onto static storage that never goes stale.
    return kFocusOrder;
}

}  // namespace fraktale
