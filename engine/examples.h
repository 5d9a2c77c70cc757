// SPDX-License-Identifier: GPL-3.0-or-later
// The eleven worked examples: their first settings, as the examples window gives them.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "fields.h"
#include "number_text.h"
#include "settings.h"

namespace fraktale {

struct Example {
    int number;
    std::string_view name;  // the picture's name in the examples window
    int Matrix_Nr;
    int Fktn;
    bool Eigen, Wechsel, Zykl;
    int symmetry;
    double scale;  // both scales
    // The grid rows, each left to right as in the window.
    std::array<double, 3> fx, fy, fz, a;
};

inline constexpr int kExampleCount = 11;

// All of them, in the examples window's order.
std::span<const Example, kExampleCount> examples();

// Numbered 1..kExampleCount; the number must be in range.
const Example& example(int number);

// The texts of the fields the example names: symmetry, both scales and the four grid rows, as
// number text in the given format.
std::vector<FieldText> exampleFieldTexts(const Example& example, const NumberFormat& format);

// Sets what the example names: matrix, formula, the three switches (on or off), symmetry, both
// scales and the four grid rows. Everything else stays as it is.
void applyExample(Settings& settings, const Example& example,
                  const NumberFormat& format = NumberFormat::plain());

}  // namespace fraktale
