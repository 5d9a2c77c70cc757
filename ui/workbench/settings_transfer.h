// SPDX-License-Identifier: GPL-3.0-or-later
// Settings transfer: reads the window's settings, and sets them the way a user would.
#pragma once

#include "window_settings.h"

namespace fraktale {

class Controls;
struct GeneratorState;

// The field texts as they stand, the formula, matrix form and colour mode of the state, the
// surface's background and the ticks of the four switches.
WindowSettings captureSettings(const Controls& controls, const GeneratorState& state);

// Writes the field texts, chooses each menu item whose choice differs from the window's (so its
// command runs: the mark, txt_Fktn or txt_Matrix and the matrix window follow) and clicks each
// check box whose tick differs, which flips its flag as the user's click does.
void applySettings(const WindowSettings& settings, const Controls& controls,
                   const GeneratorState& state);

}  // namespace fraktale
