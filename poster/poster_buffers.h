// SPDX-License-Identifier: GPL-3.0-or-later
// What a poster's orbits draw into, and the observer that plots each pass there.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

#include "colour_buffer.h"
#include "density_buffer.h"
#include "engine/run_host.h"
#include "engine/viewport.h"
#include "poster_job.h"

namespace fraktale::poster {

// Density mode accumulates straight into output pixels: the box filter adds the sub-samples
// of a pixel with equal weights, so the sums need no sub-sample resolution, only the bits of
// the coverage. Otherwise every sub-sample keeps its last colour until the end.
struct PosterBuffers {
    int width = 0, height = 0;  // output pixels
    int supersampling = 1;
    std::optional<DensityBuffer> density;
    std::optional<ColourBuffer> colours;  // (width x supersampling) x (height x supersampling)

    // Bands of rows of the buffer drawn into, each with its lock: threads merge their passes
    // band by band.
    std::size_t bandSize = 1;  // entries per band
    std::size_t bandCount = 1;
    std::unique_ptr<std::mutex[]> bandLocks;

    // Allocates; throws std::bad_alloc.
    PosterBuffers(int width, int height, const PosterOptions& options);

    static std::uint64_t memoryFor(int width, int height, const PosterOptions& options);
};

// Receives every pass of one orbit: maps its plotted position onto the sub-sample grid, as the
// single-orbit renderer maps it onto pixels, and draws it into the buffers. Also hands each
// pass on to a further observer (the trace), if there is one, at once.
class OrbitPlotter : public PassObserver {
public:
    // The coordinate system Start set up.
    virtual void setView(const Viewport& view) = 0;
    // The orbit has ended: the passes the plotter still holds go into the buffers.
    virtual void finish() = 0;
};

// Plotters of any orbits may draw into the same buffers from different threads.
std::unique_ptr<OrbitPlotter> makePlotter(PosterBuffers& buffers, int orbit, PassObserver* next);

}  // namespace fraktale::poster
