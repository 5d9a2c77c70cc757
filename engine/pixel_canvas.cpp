// SPDX-License-Identifier: GPL-3.0-or-later
// Clearing what was drawn: only the pixels or tiles drawn on since the last clear are filled.
#include "pixel_canvas.h"

#include <algorithm>

namespace fraktale {

namespace {

// Rounds up to whole tiles and counts a negative size as zero: 100 pixels give (100 + 31) >> 5 = 4
// tiles, 0 gives 0.
std::size_t tilesAlong(int pixels) {
    return (static_cast<std::size_t>(std::max(pixels, 0)) + TouchedTiles::kTileSide - 1) >>
           TouchedTiles::kTileShift;
}

}  // namespace

// m_list gets one slot per tile, and mark() lists a tile only while its flag is 0, so the list
// never overflows.
TouchedTiles::TouchedTiles(int width, int height)
    : m_columns(tilesAlong(width)),
      m_touched(m_columns * tilesAlong(height), 0),
      m_list(m_touched.size()) {}

// One flag byte plus one list entry per tile: 16384 x 16384 pixels give 512 x 512 tiles, 262144 x
// 5 = 1310720 bytes.
std::uint64_t TouchedTiles::memoryFor(int width, int height) {
    return static_cast<std::uint64_t>(tilesAlong(width) * tilesAlong(height)) *
           (sizeof(std::uint8_t) + sizeof(std::uint32_t));
}

void TouchedTiles::clear(std::uint32_t* pixels, std::int64_t stride, int width, int height,
                         std::uint32_t argb) noexcept {
    // With at most kFewPixels marks, every marked pixel sits in m_few, so filling those pixels is
    // enough.
    if (m_marks <= kFewPixels) {
        for (std::size_t i = 0; i < m_marks; ++i) {
            pixels[m_few[i].y * stride + m_few[i].x] = argb;
        }
        forgetAll();
        return;
    }
    for (std::size_t i = 0; i < m_count; ++i) {
        const std::size_t tile = m_list[i];
        m_touched[tile] = 0;
        const int left = static_cast<int>(tile % m_columns) << kTileShift;
        const int top = static_cast<int>(tile / m_columns) << kTileShift;
        // The last tile column or row may be partial: at width 100, tile column 3 fills x 96 to
        // 99.
        const int right = std::min(left + kTileSide, width);
        const int bottom = std::min(top + kTileSide, height);
        for (int y = top; y < bottom; ++y) {
            std::uint32_t* row = pixels + y * stride;
            std::fill(row + left, row + right, argb);
        }
    }
    m_count = 0;
    m_marks = 0;
}

void TouchedTiles::forgetAll() noexcept {
    for (std::size_t i = 0; i < m_count; ++i) {
        m_touched[m_list[i]] = 0;
    }
    m_count = 0;
    m_marks = 0;
}

}  // namespace fraktale
