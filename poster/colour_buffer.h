// SPDX-License-Identifier: GPL-3.0-or-later
// The last colour of every sub-sample, tagged with the orbit that drew it.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "zeroed_array.h"

namespace fraktale::poster {

// Without density a sub-sample keeps the colour of the highest-numbered orbit that reached it,
// and within that orbit of its latest pass. Each entry holds the orbit's number plus one in its
// top byte (0: never reached) and the colour below it, so that a compare-and-swap decides for
// any interleaving of threads what the order of orbits would have decided.
class ColourBuffer {
public:
    ColourBuffer(int width, int height);  // in sub-samples

    static std::uint64_t memoryFor(int width, int height);

    template <bool Shared>
    void plot(std::size_t sample, std::uint32_t rgb, std::uint32_t orbitTag) {
        const std::uint32_t wanted = orbitTag << 24 | (rgb & 0xFFFFFF);
        std::uint32_t& entry = m_entries[sample];
        if constexpr (Shared) {
            std::atomic_ref<std::uint32_t> shared(entry);
            std::uint32_t now = shared.load(std::memory_order_relaxed);
            // Only this thread writes this orbit's tag, so an equal tag is an earlier pass of
            // the same orbit and gives way.
            while (now >> 24 <= orbitTag && now != wanted &&
                   !shared.compare_exchange_weak(now, wanted, std::memory_order_relaxed)) {
            }
        } else if (entry >> 24 <= orbitTag) {
            entry = wanted;
        }
    }

    // 0 when no orbit reached the sub-sample, else 0xTTRRGGBB with T the orbit's number + 1.
    std::uint32_t entry(std::size_t sample) const { return m_entries[sample]; }

private:
    ZeroedArray<std::uint32_t> m_entries;
};

// The tag of orbit k.
constexpr std::uint32_t orbitTag(int orbit) {
    return static_cast<std::uint32_t>(orbit) + 1;
}

}  // namespace fraktale::poster
