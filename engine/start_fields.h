// SPDX-License-Identifier: GPL-3.0-or-later
// What Start reads from the fields: one table of the fields with their rules, and a pure reader.
#pragma once

#include <array>
#include <string>
#include <variant>
#include <vector>

#include "defaults.h"
#include "fields.h"
#include "number_text.h"

namespace fraktale {

// How Start treats a field's value.
enum class FieldRule : std::uint8_t {
    StartValue,   // empty or beyond kStartValueLimit: the fallback
    Coefficient,  // empty: 0; no range
    Offset,       // empty: 0; no range
    Scale,        // empty: kEmptyScale; 0 or below: kSmallestScale
    Symmetry,     // a whole number; empty: kSmallestSymmetry; kept within 1..9 and written back
};

struct InputField {
    Field field;
    FieldRule rule;
    double fallback = 0;  // the value of an empty field
};

// Every field Start reads, in the order it reads them.
inline constexpr std::array<InputField, 20> kInputFields{{
    {.field = Field::txt_x_Start, .rule = FieldRule::StartValue, .fallback = kStartPoint.x},
    {.field = Field::txt_y_Start, .rule = FieldRule::StartValue, .fallback = kStartPoint.y},
    {.field = Field::txt_z_Start, .rule = FieldRule::StartValue, .fallback = kStartPoint.z},
    {.field = Field::txt_1_1, .rule = FieldRule::Coefficient},
    {.field = Field::txt_2_1, .rule = FieldRule::Coefficient},
    {.field = Field::txt_3_1, .rule = FieldRule::Coefficient},
    {.field = Field::txt_1_2, .rule = FieldRule::Coefficient},
    {.field = Field::txt_2_2, .rule = FieldRule::Coefficient},
    {.field = Field::txt_3_2, .rule = FieldRule::Coefficient},
    {.field = Field::txt_1_3, .rule = FieldRule::Coefficient},
    {.field = Field::txt_2_3, .rule = FieldRule::Coefficient},
    {.field = Field::txt_3_3, .rule = FieldRule::Coefficient},
    {.field = Field::txt_1_0, .rule = FieldRule::Coefficient},
    {.field = Field::txt_2_0, .rule = FieldRule::Coefficient},
    {.field = Field::txt_3_0, .rule = FieldRule::Coefficient},
    {.field = Field::txt_x_offset, .rule = FieldRule::Offset},
    {.field = Field::txt_y_offset, .rule = FieldRule::Offset},
    {.field = Field::txt_x_scala, .rule = FieldRule::Scale, .fallback = kEmptyScale},
    {.field = Field::txt_y_scala, .rule = FieldRule::Scale, .fallback = kEmptyScale},
    {.field = Field::txt_sym, .rule = FieldRule::Symmetry, .fallback = kSmallestSymmetry},
}};

// What Start stores, and the texts it writes back where it corrected a field.
struct StartReading {
    // By field, for the fields of kInputFields: the single-precision value read (the symmetry's
    // whole number), or what the rule put in its place.
    std::array<double, kFieldCount> values{};
    std::vector<FieldText> corrections;  // in reading order

    double value(Field field) const { return values[fieldIndex(field)]; }
};

// A field Start could not read, with the message that names it.
struct InputError {
    Field field;
    std::string message;

    friend bool operator==(const InputError&, const InputError&) = default;
};

// Reads the fields of kInputFields from the texts, in order, and stops at the first one that is
// no number or lies beyond its type's range. Changes nothing anywhere.
std::variant<StartReading, InputError> readStartFields(const FieldTexts& texts,
                                                       const NumberFormat& format);

// The texts of kInputFields that give a Start reading them in another number format the very
// values a Start reading the given texts gets: a blank field stays empty (so the same fallback
// goes in), a number becomes the shortest text of the single read from it and the symmetry its
// whole number. The rules are left to that Start: a scale of -5 stays -5 and becomes 0.1 there,
// exactly as here. The other fields are left empty. The first text that cannot be read gives
// Start's own message, as readStartFields would.
std::variant<FieldTexts, InputError> convertFieldTexts(const FieldTexts& texts,
                                                       const NumberFormat& from,
                                                       const NumberFormat& to);

}  // namespace fraktale
