// SPDX-License-Identifier: GPL-3.0-or-later
// The passes between two pumps as the run loop calls them, in each compiled variant of the loop.
#pragma once

#include <cstdint>

#include "pixel_canvas.h"
#include "run_host.h"
#include "viewport.h"

namespace fraktale {

class Generator;

inline constexpr std::uint32_t kCoordinateEvery = 1000;  // passes between two coordinates shown

// The run's progress between the stretches of passes that the pumps separate.
struct RunContext {
    RunProgress progress;
    std::uint64_t iterat = 0;
    std::uint32_t untilCoordinates = kCoordinateEvery;
    PixelCanvas canvas;
    PixelMapping mapping;
};

// Runs the generator's passes until `end` or Halt; true when the run is to stop.
using Stretch = bool (*)(Generator& gen, RunContext& run, std::uint64_t end);

// The stretch for a matrix form and formula, as the loop variant in use compiles it
// (loop_variant.h).
Stretch findStretch(int matrixForm, int formula);

// The same, from one variant each (pass_loop.h): for every x86-64 processor ...
namespace baseline {
Stretch findStretch(int matrixForm, int formula);
}
// ... and for those with AVX2, BMI1/2, FMA, MOVBE and LZCNT, only where the build has it.
namespace x86_64_v3 {
Stretch findStretch(int matrixForm, int formula);
}

}  // namespace fraktale
