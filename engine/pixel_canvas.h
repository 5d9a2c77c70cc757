// SPDX-License-Identifier: GPL-3.0-or-later
// The picture's pixels as the run loop plots into them, and what was drawn since a clear.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "viewport.h"

namespace fraktale {

// Which tiles of a picture were drawn on since it was last cleared. Clearing then fills only
// those tiles: everything else still has the background colour. A diverging orbit clears the
// picture in every pass, so clearing must cost what was drawn, not what the picture measures
// (1 GiB at 16384 x 16384 pixels). Such an orbit draws a pixel or two between clears, so the
// first few pixels are kept as well: while there are no more, only they are filled, not the
// 32 rows of their tiles.
class TouchedTiles {
public:
    static constexpr int kTileShift = 5;  // tiles of 32 x 32 pixels, 4 KiB each
    static constexpr int kTileSide = 1 << kTileShift;

    TouchedTiles() = default;
    TouchedTiles(int width, int height);

    // The bytes the bookkeeping takes for a picture of that size.
    static std::uint64_t memoryFor(int width, int height);

    static constexpr std::size_t kFewPixels = 8;

    // The hot path: one lookup, one store of the pixel (past the few, into the last slot, which
    // costs no branch), and one more store the first time a tile is drawn on.
    void mark(Pixel p) noexcept {
        m_few[std::min(m_marks, kFewPixels)] = p;
        ++m_marks;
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
    std::array<Pixel, kFewPixels + 1> m_few{};  // the first pixels marked since the last clear
    std::size_t m_marks = 0;                    // pixels marked since the last clear
};

// A 32-bit RGB pixel buffer that the host owns and the run loop plots into. Every pixel set
// through it is marked in the host's touched tiles, when the host keeps them.
struct PixelCanvas {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    std::int64_t stride = 0;  // in pixels
    TouchedTiles* touched = nullptr;

    std::uint32_t* at(Pixel p) const noexcept { return pixels + p.y * stride + p.x; }
    void mark(Pixel p) const noexcept {
        if (touched) {
            touched->mark(p);
        }
    }
    void set(Pixel p, std::uint32_t argb) const noexcept {
        *at(p) = argb;
        mark(p);
    }

    // Pictures beyond this many pixels no longer fit the cache: their writes are delayed.
    static constexpr std::int64_t kDelayWritesAbove = std::int64_t{1} << 20;
    bool delaysWrites() const noexcept {
        return std::int64_t{width} * std::int64_t{height} > kDelayWritesAbove;
    }
};

// Writes pixels kDelay writes late. A pixel of a large picture is rarely in the cache; its line
// is fetched when the write is queued, so the run loop goes on while it arrives. The writes
// keep their order, and flush() writes the queued ones: the run loop calls it before anyone
// else can look at the picture (the pump, a clear, the end of the run).
class DelayedPixels {
public:
    static constexpr unsigned kDelay = 16;

    DelayedPixels() { m_slots.fill({&m_sink, 0}); }
    DelayedPixels(const DelayedPixels&) = delete;
    DelayedPixels& operator=(const DelayedPixels&) = delete;

    // Writes the oldest queued pixel (or into the sink) and queues this one; no branch.
    void put(std::uint32_t* at, std::uint32_t argb) noexcept {
        __builtin_prefetch(at, 1);
        Slot& slot = m_slots[m_next];
        *slot.at = slot.argb;
        slot = {at, argb};
        m_next = (m_next + 1) % kDelay;
        ++m_queued;
    }

    // Writes the queued pixels, oldest first: the newest slots, as many as were queued since the
    // last flush. A diverging orbit flushes before every clear, after a pass or two.
    void flush() noexcept {
        const std::size_t queued = std::min<std::size_t>(m_queued, kDelay);
        for (std::size_t i = kDelay - queued; i < kDelay; ++i) {
            Slot& slot = m_slots[(m_next + i) % kDelay];
            *slot.at = slot.argb;
            slot = {&m_sink, 0};
        }
        m_queued = 0;
    }

private:
    struct Slot {
        std::uint32_t* at;
        std::uint32_t argb;
    };
    std::uint32_t m_sink = 0;  // where empty slots write
    std::array<Slot, kDelay> m_slots;
    unsigned m_next = 0;
    std::size_t m_queued = 0;  // puts since the last flush (not a pixel's type: no aliasing)
};

}  // namespace fraktale
