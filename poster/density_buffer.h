// SPDX-License-Identifier: GPL-3.0-or-later
// Density accumulation: per output pixel the hits and the sums of their colours, 32 bits each.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>

#include "zeroed_array.h"

namespace fraktale::poster {

// Sums are order-free: the threads' batches of passes may come in any order and the totals are
// the same. Callers make sure one thread at a time adds to a pixel (a buffer of its own, or
// PosterBuffers' band locks).
// A 32-bit counter that wraps around records the lost 2^32 in a small table: that happens once
// in 16 million hits of one pixel at most, and keeps every total exact. Halving a pixel's
// counters when they would overflow, the usual remedy, would make the result depend on when
// the other threads' hits came in.
class DensityBuffer {
public:
    enum Channel : std::size_t { kHits, kRed, kGreen, kBlue };

    struct Totals {
        std::uint64_t hits = 0, red = 0, green = 0, blue = 0;
        friend bool operator==(const Totals&, const Totals&) = default;
    };

    // coverage: keep which sub-samples of each pixel were reached (supersampling 2 to 4).
    DensityBuffer(int width, int height, bool coverage);

    // Bytes for a buffer of that size.
    static std::uint64_t memoryFor(int width, int height, bool coverage);

    // One hit on an output pixel, with its colour as 0x..RRGGBB and the bit of its sub-sample.
    void add(std::size_t pixel, std::uint32_t rgb, std::uint16_t subSample) {
        std::uint32_t* cell = m_cells[pixel].counts.data();
        addTo(cell[kHits], 1, pixel, kHits);
        addTo(cell[kRed], (rgb >> 16) & 0xFF, pixel, kRed);
        addTo(cell[kGreen], (rgb >> 8) & 0xFF, pixel, kGreen);
        addTo(cell[kBlue], rgb & 0xFF, pixel, kBlue);
        if (m_coverage.size() != 0) {
            m_coverage[pixel] = static_cast<std::uint16_t>(m_coverage[pixel] | subSample);
        }
    }

    // Exact totals once every thread has finished.
    Totals totals(std::size_t pixel) const;
    // The sub-samples reached, one bit each; without coverage, all bits of a pixel with hits.
    std::uint16_t coverage(std::size_t pixel) const;
    bool keepsCoverage() const { return m_coverage.size() != 0; }
    std::size_t pixels() const { return m_cells.size(); }

private:
    struct alignas(16) Cell {
        std::array<std::uint32_t, 4> counts;  // hits, red, green, blue
    };

    void addTo(std::uint32_t& counter, std::uint32_t value, std::size_t pixel, Channel channel) {
        const std::uint32_t before = counter;
        counter = before + value;
        if (counter < before) [[unlikely]] {
            recordWrap(pixel, channel);
        }
    }
    void recordWrap(std::size_t pixel, Channel channel);

    ZeroedArray<Cell> m_cells;
    ZeroedArray<std::uint16_t> m_coverage;
    std::mutex m_wrapsLock;
    std::map<std::size_t, std::array<std::uint64_t, 4>> m_wraps;  // by pixel, per channel
};

}  // namespace fraktale::poster
