// SPDX-License-Identifier: GPL-3.0-or-later
// The fields a run reads and writes, with their object names and their German names.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace fraktale {

// Named after the window's fields; the grid fields are named by the coefficient's digits.
enum class Field : std::uint8_t {
    txt_x_Start,
    txt_y_Start,
    txt_z_Start,
    txt_1_1,
    txt_2_1,
    txt_3_1,
    txt_1_2,
    txt_2_2,
    txt_3_2,
    txt_1_3,
    txt_2_3,
    txt_3_3,
    txt_1_0,
    txt_2_0,
    txt_3_0,
    txt_x_offset,
    txt_y_offset,
    txt_x_scala,
    txt_y_scala,
    txt_sym,
    txt_Iterat,
    txt_x_Koord,
    txt_y_Koord,
    txt_Matrix,
    txt_Fktn,
};

inline constexpr std::size_t kFieldCount = static_cast<std::size_t>(Field::txt_Fktn) + 1;

struct FieldInfo {
    Field field;
    std::string_view objectName;
    std::string_view germanName;  // as a message names the field
};

inline constexpr std::array<FieldInfo, kFieldCount> kFields{{
    {Field::txt_x_Start, "txt_x_Start", "Startwert x"},
    {Field::txt_y_Start, "txt_y_Start", "Startwert y"},
    {Field::txt_z_Start, "txt_z_Start", "Startwert z"},
    {Field::txt_1_1, "txt_1_1", "f(x), Spalte 1"},
    {Field::txt_2_1, "txt_2_1", "f(x), Spalte 2"},
    {Field::txt_3_1, "txt_3_1", "f(x), Spalte 3"},
    {Field::txt_1_2, "txt_1_2", "f(y), Spalte 1"},
    {Field::txt_2_2, "txt_2_2", "f(y), Spalte 2"},
    {Field::txt_3_2, "txt_3_2", "f(y), Spalte 3"},
    {Field::txt_1_3, "txt_1_3", "f(z), Spalte 1"},
    {Field::txt_2_3, "txt_2_3", "f(z), Spalte 2"},
    {Field::txt_3_3, "txt_3_3", "f(z), Spalte 3"},
    {Field::txt_1_0, "txt_1_0", "a, Spalte 1"},
    {Field::txt_2_0, "txt_2_0", "a, Spalte 2"},
    {Field::txt_3_0, "txt_3_0", "a, Spalte 3"},
    {Field::txt_x_offset, "txt_x_offset", "x Offset"},
    {Field::txt_y_offset, "txt_y_offset", "y Offset"},
    {Field::txt_x_scala, "txt_x_scala", "x - Scala"},
    {Field::txt_y_scala, "txt_y_scala", "y - Scala"},
    {Field::txt_sym, "txt_sym", "Symmetrie"},
    {Field::txt_Iterat, "txt_Iterat", "Iterationen"},
    {Field::txt_x_Koord, "txt_x_Koord", "Pixel-Koordinate x"},
    {Field::txt_y_Koord, "txt_y_Koord", "Pixel-Koordinate y"},
    {Field::txt_Matrix, "txt_Matrix", "Matrix"},
    {Field::txt_Fktn, "txt_Fktn", "Formel"},
}};

constexpr const FieldInfo& fieldInfo(Field field) {
    return kFields[static_cast<std::size_t>(field)];
}

// The text of every field, indexed by Field.
using FieldTexts = std::array<std::string, kFieldCount>;

constexpr std::size_t fieldIndex(Field field) {
    return static_cast<std::size_t>(field);
}

// One text for one field: a correction Start writes back, or a text an example enters.
struct FieldText {
    Field field;
    std::string text;

    friend bool operator==(const FieldText&, const FieldText&) = default;
};

}  // namespace fraktale
