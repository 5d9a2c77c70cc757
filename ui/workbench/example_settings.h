// SPDX-License-Identifier: GPL-3.0-or-later
// An example chosen from the context menu: its first settings over the window's own.
#pragma once

#include "engine/examples.h"
#include "engine/number_text.h"
#include "engine/settings.h"

namespace fraktale {

// What the example names (matrix, formula, Eigen, Wechsel, Zyklisch, symmetry, both scales and
// the four grid rows), written as number text in the given format; the start point and the
// offsets back to their start values, as "reset" and the program's start write them; colour
// mode, Farben and background as they are.
Settings exampleSettings(const Settings& current, const Example& example,
                         const NumberFormat& format);

}  // namespace fraktale
