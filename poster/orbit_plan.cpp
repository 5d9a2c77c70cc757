// SPDX-License-Identifier: GPL-3.0-or-later
// How a poster's passes and seed are shared among its orbits.
#include "orbit_plan.h"

namespace fraktale::poster {

std::uint64_t orbitSeed(std::uint64_t seed, int orbit) {
    if (orbit == 0) {
        return seed;
    }
    // SplitMix64's k-th output: its state has advanced k times by the golden-ratio increment.
    std::uint64_t z = seed + static_cast<std::uint64_t>(orbit) * 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t orbitPasses(std::uint64_t passes, int orbits, int orbit) {
    const auto n = static_cast<std::uint64_t>(orbits);
    const auto k = static_cast<std::uint64_t>(orbit);
    return passes / n + (k < passes % n ? 1 : 0);
}

}  // namespace fraktale::poster
