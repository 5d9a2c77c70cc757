// SPDX-License-Identifier: GPL-3.0-or-later
// Settings transfer: reads the window's settings, and sets them the way a user would.
#pragma once

#include "engine/settings.h"

namespace fraktale {

class Controls;
struct GeneratorState;

// The texts of the fields Start reads as they stand (the others left empty), the formula,
// matrix form and colour mode of the state, the name of the surface's background and the ticks
// of the four switches.
Settings captureSettings(const Controls& controls, const GeneratorState& state);

// Writes the texts of the fields Start reads, chooses each menu item whose choice differs from
// the window's (so its command runs: the mark, txt_Fktn or txt_Matrix and the matrix window
// follow) and clicks each check box whose tick differs, which flips its flag as the user's click
// does.
void applySettings(const Settings& settings, const Controls& controls, const GeneratorState& state);

}  // namespace fraktale
