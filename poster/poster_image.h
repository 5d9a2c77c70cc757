// SPDX-License-Identifier: GPL-3.0-or-later
// A finished poster's pixels, and how they come from the buffers the orbits drew into.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/palette.h"
#include "poster_buffers.h"
#include "poster_job.h"

namespace fraktale::poster {

struct PosterImage {
    int width = 0, height = 0;
    int depth = kDefaultDepth;
    bool alpha = false;  // transparent where nothing was drawn; else every alpha is full
    // Depth 8: 0xAARRGGBB per pixel, row after row.
    std::vector<std::uint32_t> argb;
    // Depth 16: red, green, blue and alpha per pixel, row after row.
    std::vector<std::uint16_t> rgba16;

    static std::uint64_t memoryFor(int width, int height, int depth);
};

// Filters the layers' sub-samples down with a box filter, applies the density brightness and
// lays the result over the background, or leaves it transparent. Rows are shared among the given
// number of threads; every pixel comes out the same however many there are.
PosterImage finishPoster(const PosterBuffers& buffers, const PosterOptions& options, Rgb background,
                         int threads);

}  // namespace fraktale::poster
