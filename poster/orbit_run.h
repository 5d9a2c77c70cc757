// SPDX-License-Identifier: GPL-3.0-or-later
// One orbit of a poster: its own generator on an in-memory host that never clears.
#pragma once

#include <cstdint>
#include <functional>

#include "poster_buffers.h"
#include "poster_job.h"

namespace fraktale::poster {

// Told the passes run since it was last called, every few ten thousand passes and at the end;
// returns false to end the orbit before its next pass.
using OrbitPump = std::function<bool(std::uint64_t passes)>;

// Runs orbit k of the job on the calling thread, as the window would run it after a program
// start with the job's menus, switches and field texts and the orbit's seed, plotting through
// the plotter. Returns the passes run. The field texts must have been found readable.
std::uint64_t runOrbit(const PosterJob& job, int orbit, OrbitPlotter& plotter,
                       const OrbitPump& pump);

}  // namespace fraktale::poster
