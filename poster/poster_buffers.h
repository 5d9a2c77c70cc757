// SPDX-License-Identifier: GPL-3.0-or-later
// What a poster's orbits draw into, and the observer that plots each pass there.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "colour_buffer.h"
#include "density_buffer.h"
#include "engine/run_host.h"
#include "engine/viewport.h"
#include "poster_job.h"

namespace fraktale::poster {

// What orbits draw into. Density mode accumulates straight into output pixels: the box filter
// adds the sub-samples of a pixel with equal weights, so the sums need no sub-sample
// resolution, only the bits of the coverage. Otherwise every sub-sample keeps its last colour
// until the end.
struct BufferLayer {
    std::optional<DensityBuffer> density;
    std::optional<ColourBuffer> colours;  // (width x supersampling) x (height x supersampling)

    BufferLayer(int width, int height, const PosterOptions& options);
    static std::uint64_t memoryFor(int width, int height, const PosterOptions& options);
};

// The layers a poster's threads draw into. With a layer for every thread each draws alone, and
// the picture is finished from all of them: two threads that shared one layer would pass its
// cache lines back and forth for every pixel both orbits reach, which is most of them. When
// memory holds fewer layers, threads share them band by band under locks.
struct PosterBuffers {
    int width = 0, height = 0;  // output pixels
    int supersampling = 1;
    std::vector<std::unique_ptr<BufferLayer>> layers;  // at least one
    bool locked = false;                               // more threads than layers

    // Bands of rows of a layer, each with its lock per layer, when threads share layers.
    std::size_t bandSize = 1;  // entries per band
    std::size_t bandCount = 1;
    std::unique_ptr<std::mutex[]> bandLocks;

    // Allocates; throws std::bad_alloc.
    PosterBuffers(int width, int height, const PosterOptions& options, int threads = 1,
                  int layerCount = 1);

    static std::uint64_t memoryFor(int width, int height, const PosterOptions& options,
                                   int layerCount = 1);

    bool density() const { return layers.front()->density.has_value(); }
    // The layer thread t draws into.
    int layerOf(int thread) const { return thread % static_cast<int>(layers.size()); }
    std::mutex& bandLock(int layer, std::size_t band) {
        return bandLocks[static_cast<std::size_t>(layer) * bandCount + band];
    }

    // What all layers hold together, once every thread has finished. Density: the exact sums
    // and the sub-samples reached of an output pixel. Otherwise a sub-sample's entry: the
    // layers hold different orbits, so the highest orbit's is the largest.
    DensityBuffer::Totals totals(std::size_t pixel) const;
    std::uint16_t coverage(std::size_t pixel) const;
    std::uint32_t entry(std::size_t sample) const;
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

// Plotters of any orbits may draw into the same layer from different threads when the buffers
// are locked.
std::unique_ptr<OrbitPlotter> makePlotter(PosterBuffers& buffers, int orbit, int layer,
                                          PassObserver* next);

}  // namespace fraktale::poster
