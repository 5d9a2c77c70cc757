// SPDX-License-Identifier: GPL-3.0-or-later
// The parameter grid: which field holds which coefficient, and the texts "Parameter reset" writes.
#pragma once

#include <array>
#include <span>
#include <string>

#include "fields.h"
#include "generator_state.h"
#include "number_text.h"

namespace fraktale {

struct CoefficientField {
    Field field;
    float GeneratorState::*coefficient;
    float startValue;  // set by Init_State and "Parameter reset"
};

// Row by row as the window shows the grid: f(x), f(y), f(z), then a, each left to right. The
// window shows the matrix transposed: the row is the coefficient's second digit.
inline constexpr std::array<CoefficientField, 12> kCoefficientFields{{
    {.field = Field::txt_1_1,
     .coefficient = &GeneratorState::m11,
     .startValue = kStartCoefficients.m11},
    {.field = Field::txt_2_1,
     .coefficient = &GeneratorState::m21,
     .startValue = kStartCoefficients.m21},
    {.field = Field::txt_3_1,
     .coefficient = &GeneratorState::m31,
     .startValue = kStartCoefficients.m31},
    {.field = Field::txt_1_2,
     .coefficient = &GeneratorState::m12,
     .startValue = kStartCoefficients.m12},
    {.field = Field::txt_2_2,
     .coefficient = &GeneratorState::m22,
     .startValue = kStartCoefficients.m22},
    {.field = Field::txt_3_2,
     .coefficient = &GeneratorState::m32,
     .startValue = kStartCoefficients.m32},
    {.field = Field::txt_1_3,
     .coefficient = &GeneratorState::m13,
     .startValue = kStartCoefficients.m13},
    {.field = Field::txt_2_3,
     .coefficient = &GeneratorState::m23,
     .startValue = kStartCoefficients.m23},
    {.field = Field::txt_3_3,
     .coefficient = &GeneratorState::m33,
     .startValue = kStartCoefficients.m33},
    {.field = Field::txt_1_0,
     .coefficient = &GeneratorState::m10,
     .startValue = kStartCoefficients.m10},
    {.field = Field::txt_2_0,
     .coefficient = &GeneratorState::m20,
     .startValue = kStartCoefficients.m20},
    {.field = Field::txt_3_0,
     .coefficient = &GeneratorState::m30,
     .startValue = kStartCoefficients.m30},
}};

inline constexpr std::size_t kGridRows = 4;  // f(x), f(y), f(z), a

// The three fields of a grid row (0: f(x) .. 3: a), left to right.
constexpr std::span<const CoefficientField, 3> gridRow(std::size_t row) {
    return std::span<const CoefficientField, 3>(kCoefficientFields.data() + 3 * row, 3);
}

// "Parameter reset" writes the start value with a decimal point in every locale ("0.6", "-1"),
// so the grid looks as it did when the program started.
inline std::string resetText(const CoefficientField& entry) {
    return writeSingle(entry.startValue, NumberFormat::plain());
}

}  // namespace fraktale
