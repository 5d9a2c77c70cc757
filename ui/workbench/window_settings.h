// SPDX-License-Identifier: GPL-3.0-or-later
// Window settings: everything a Start of the window depends on, as one comparable value.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/fields.h"
#include "engine/palette.h"

namespace fraktale {

// The fields Start reads, in the order it reads them.
inline constexpr std::array kSettingFields{
    Field::txt_x_Start,  Field::txt_y_Start, Field::txt_z_Start, Field::txt_1_1,
    Field::txt_2_1,      Field::txt_3_1,     Field::txt_1_2,     Field::txt_2_2,
    Field::txt_3_2,      Field::txt_1_3,     Field::txt_2_3,     Field::txt_3_3,
    Field::txt_1_0,      Field::txt_2_0,     Field::txt_3_0,     Field::txt_x_offset,
    Field::txt_y_offset, Field::txt_x_scala, Field::txt_y_scala, Field::txt_sym,
};

// The four switches by their check boxes.
inline constexpr std::array<std::string_view, 4> kSwitchBoxes{"Check_Farbe", "Check_Eigen",
                                                              "Check_Wechsel", "Check_Zykl"};

struct WindowSettings {
    std::array<std::string, kSettingFields.size()> texts;  // UTF-8, as in kSettingFields
    int formula = 1;                                       // Fktn
    int matrix = 1;                                        // Matrix_Nr
    int colourMode = 0;                                    // Farb_Typ
    Rgb background{};                                      // the surface's colour
    std::array<bool, kSwitchBoxes.size()> switches{};      // ticked, as in kSwitchBoxes

    std::string& text(Field field);
    const std::string& text(Field field) const;

    friend bool operator==(const WindowSettings&, const WindowSettings&) = default;
};

}  // namespace fraktale
