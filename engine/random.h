// SPDX-License-Identifier: GPL-3.0-or-later
// Uniform random numbers for the engine: SplitMix64, either following the clock or seeded.
#pragma once

#include <cstdint>

namespace fraktale {

// The window's generator starts from the clock and jumps to a fresh clock seed whenever the
// program asks for it; a seeded generator (renderer, tests) ignores those requests, so a run
// from a given seed is the same sequence on every machine. Both draw with SplitMix64 inline:
// the run loop draws about six numbers per pass and cannot afford an indirect call for each.
class Random {
public:
    static Random fromClock();
    static Random seeded(std::uint64_t seed) { return Random(seed, false); }

    // Uniform in [0, 1), 53 random bits.
    double uniform() noexcept { return static_cast<double>(nextBits()) * 0x1.0p-53; }

    // A whole number 0..n-1, always drawn as the integer part of n times uniform(). Scaling by
    // 2^-53 is exact, so one multiplication by n * 2^-53 rounds exactly as n times uniform().
    int below(int n) noexcept {
        return static_cast<int>(static_cast<double>(nextBits()) * (n * 0x1.0p-53));
    }

    // Moves on as far as n draws would, without working out their numbers: the state steps by
    // the same constant in every draw.
    void skip(unsigned n) noexcept { m_state += n * kStep; }

    void reseedFromClock();
    bool followsClock() const noexcept { return m_followsClock; }
    std::uint64_t state() const noexcept { return m_state; }

private:
    static constexpr std::uint64_t kStep = 0x9E3779B97F4A7C15ULL;

    // The next 53 random bits of SplitMix64.
    std::uint64_t nextBits() noexcept {
        m_state += kStep;
        std::uint64_t z = m_state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        return z >> 11;
    }

    Random(std::uint64_t seed, bool followsClock) : m_state(seed), m_followsClock(followsClock) {}

    std::uint64_t m_state;
    bool m_followsClock;
};

std::uint64_t clockSeed();

}  // namespace fraktale
