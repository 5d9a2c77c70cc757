// SPDX-License-Identifier: GPL-3.0-or-later
// How a poster's passes and seed are shared among its orbits.
#pragma once

#include <cstdint>

namespace fraktale::poster {

// Orbit 0 uses the seed itself; orbit k >= 1 the k-th output of a SplitMix64 generator seeded
// with it. Every orbit so has its own random sequence, known without running the others.
std::uint64_t orbitSeed(std::uint64_t seed, int orbit);

// Orbit k of n runs passes / n passes, and the first passes mod n orbits one more.
std::uint64_t orbitPasses(std::uint64_t passes, int orbits, int orbit);

}  // namespace fraktale::poster
