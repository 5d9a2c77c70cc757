// SPDX-License-Identifier: GPL-3.0-or-later
// The picture's pixels as the run loop plots into them, and what was drawn since a clear.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "viewport.h"

namespace fraktale {

// Which tiles of a picture were drawn on since it was last cleared. Clearing then fills only
// those tiles: everything else still has the background colour. A diverging orbit clears the
// picture in every pass, so clearing must cost what was drawn, not what the picture measures
// (1 GiB at 16384 x 16384 pixels).
class TouchedTiles {
public:
    static constexpr int kTileShift = 5;  // tiles of 32 x 32 pixels, 4 KiB each
    static constexpr int kTileSide = 1 << kTileShift;

    TouchedTiles() = default;
    TouchedTiles(int width, int height);

    // The bytes the bookkeeping takes for a picture of that size.
    static std::uint64_t memoryFor(int width, int height);

    // The hot path: one lookup, and one more store the first time a tile is drawn on.
    void mark(Pixel p) noexcept {
        const std::size_t tile = static_cast<std::size_t>(p.y >> kTileShift) * m_columns +
                                 static_cast<std::size_t>(p.x >> kTileShift);
        if (m_touched[tile] == 0) {
            m_touched[tile] = 1;
            m_list[m_count++] = static_cast<std::uint32_t>(tile);
        }
    }

    // The pixels, of the size given at construction, must hold the background colour wherever
    // no tile is marked. Fills the marked tiles with it and forgets them.
    void clear(std::uint32_t* pixels, std::int64_t stride, int width, int height,
               std::uint32_t argb) noexcept;
    // The whole picture was filled: no tile holds a drawing any more.
    void forgetAll() noexcept;

    std::size_t touchedCount() const noexcept { return m_count; }

private:
    std::size_t m_columns = 0;
    std::vector<std::uint8_t> m_touched;  // per tile: drawn on since the last clear
    std::vector<std::uint32_t> m_list;    // the first m_count entries: the tiles drawn on
    std::size_t m_count = 0;
};

// A 32-bit RGB pixel buffer that the host owns and the run loop plots into. Every pixel set
// through it is marked in the host's touched tiles, when the host keeps them.
struct PixelCanvas {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    std::int64_t stride = 0;  // in pixels
    TouchedTiles* touched = nullptr;

    void set(Pixel p, std::uint32_t argb) const noexcept {
        pixels[p.y * stride + p.x] = argb;
        if (touched) {
            touched->mark(p);
        }
    }
};

}  // namespace fraktale
