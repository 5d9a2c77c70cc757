// SPDX-License-Identifier: GPL-3.0-or-later
// Density accumulation: per output pixel the hits and the sums of their colours, 32 bits each.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>

#include "zeroed_array.h"

namespace fraktale::poster {

// Sums are order-free: threads add with relaxed atomics (or plainly when one thread draws
// alone), so the totals are the same whatever the threads' interleaving. A 32-bit counter that
// wraps around records the lost 2^32 in a small table, under a lock: that happens once in 16
// million hits of one pixel at most, and keeps every total exact. Halving a pixel's counters
// when they would overflow, the usual remedy, would make the result depend on when the other
// threads' hits came in.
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
    template <bool Shared>
    void add(std::size_t pixel, std::uint32_t rgb, std::uint16_t subSample) {
        std::uint32_t* cell = m_cells[pixel].counts.data();
        addTo<Shared>(cell[kHits], 1, pixel, kHits);
        addTo<Shared>(cell[kRed], (rgb >> 16) & 0xFF, pixel, kRed);
        addTo<Shared>(cell[kGreen], (rgb >> 8) & 0xFF, pixel, kGreen);
        addTo<Shared>(cell[kBlue], rgb & 0xFF, pixel, kBlue);
        if (m_coverage.size() != 0) {
            std::uint16_t& mask = m_coverage[pixel];
            // Once set a bit stays set: after the first hits a plain read is all it costs.
            if ((mask & subSample) == 0) {
                if constexpr (Shared) {
                    std::atomic_ref<std::uint16_t>(mask).fetch_or(subSample,
                                                                  std::memory_order_relaxed);
                } else {
                    mask = static_cast<std::uint16_t>(mask | subSample);
                }
            }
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

    template <bool Shared>
    void addTo(std::uint32_t& counter, std::uint32_t value, std::size_t pixel, Channel channel) {
        std::uint32_t before;
        if constexpr (Shared) {
            if (value == 0) {
                return;  // saves a locked instruction for every dark channel
            }
            before =
                std::atomic_ref<std::uint32_t>(counter).fetch_add(value, std::memory_order_relaxed);
        } else {
            before = counter;
            counter = before + value;
        }
        // Exactly one addition sees each wrap of the counter, whichever thread makes it.
        if (static_cast<std::uint32_t>(before + value) < before) [[unlikely]] {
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
