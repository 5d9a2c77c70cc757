// SPDX-License-Identifier: GPL-3.0-or-later
// Clock seeding for the window's random generator.
#include "random.h"

#include <chrono>

namespace fraktale {

// Wall-clock nanoseconds XOR the steady-clock count shifted left 21 bits, so two seeds can differ
// even where the wall clock repeats.
std::uint64_t clockSeed() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto steady = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
               std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()) ^
           (static_cast<std::uint64_t>(steady.count()) << 21);
}

Random Random::fromClock() {
    return Random(clockSeed(), true);
}

// A seeded generator keeps its state here, so its sequence stays reproducible.
void Random::reseedFromClock() {
    if (m_followsClock) {
        m_state = clockSeed();
    }
}

}  // namespace fraktale
