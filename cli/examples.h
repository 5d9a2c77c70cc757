// SPDX-License-Identifier: GPL-3.0-or-later
// The eleven worked examples: their first settings, as the examples window gives them.
#pragma once

#include <array>
#include <string_view>

#include "render_settings.h"

namespace fraktale::cli {

struct Example {
    int number;
    int Matrix_Nr;
    int Fktn;
    bool Eigen, Wechsel, Zykl;
    std::string_view symmetry;
    std::string_view scale;  // both scales
    // The grid rows, each left to right as in the window.
    std::array<std::string_view, 3> fx, fy, fz, a;
};

inline constexpr int kExampleCount = 11;

// Numbered 1..kExampleCount; the number must be in range.
const Example& example(int number);

// Sets what the example names: matrix, formula, the three switches (on or off), symmetry,
// both scales and the four grid rows. Everything else stays as it is.
void applyExample(RenderSettings& settings, const Example& example);

}  // namespace fraktale::cli
