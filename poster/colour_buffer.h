// SPDX-License-Identifier: GPL-3.0-or-later
// The last colour of every sub-sample, tagged with the orbit that drew it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zeroed_array.h"

namespace fraktale::poster {

// Without density a sub-sample keeps the colour of the highest-numbered orbit that reached it,
// and within that orbit of its latest pass. Each entry holds the orbit's number plus one in its
// top byte (0: never reached) and the colour below it, so that whichever thread's batch comes
// later, the higher orbit stays. Callers make sure one thread at a time plots to an entry (a
// buffer of its own, or PosterBuffers' band locks).
class ColourBuffer {
public:
    ColourBuffer(int width, int height);  // in sub-samples

    static std::uint64_t memoryFor(int width, int height);

    void plot(std::size_t sample, std::uint32_t rgb, std::uint32_t orbitTag) {
        std::uint32_t& entry = m_entries[sample];
        if (entry >> 24 <= orbitTag) {
            entry = orbitTag << 24 | (rgb & 0xFFFFFF);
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
