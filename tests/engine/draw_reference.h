// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests expect of the random draws and the dice, written down apart from the engine.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <stdexcept>

namespace fraktale::testing_support {

// SplitMix64 as published (Steele, Lea, Flood 2014): the state grows by the golden gamma and
// each output is the mixed state. A uniform number takes the top 53 bits; a whole number
// 0..n-1 is the integer part of n times a uniform number. The tests predict the engine's draws
// with it; random_test checks it against the published outputs for state 0.
class SplitMixReference {
public:
    explicit SplitMixReference(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t next() {
        m_state += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = m_state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    int below(int n) { return static_cast<int>(n * uniform()); }
    std::uint64_t state() const { return m_state; }

private:
    std::uint64_t m_state;
};

// The first seed from which the reference's draws satisfy the wish. The wishes of the tests
// are met by one seed in a few hundred at most.
inline std::uint64_t seedWhere(const std::function<bool(SplitMixReference&)>& wish) {
    for (std::uint64_t seed = 1; seed < 1'000'000; ++seed) {
        SplitMixReference draws(seed);
        if (wish(draws)) {
            return seed;
        }
    }
    throw std::logic_error("no seed gives the wished draws");
}

// The faces of the three dice, row by row (rows 1..6, dice 1..3).
inline constexpr int kFaces[7][4] = {
    {0, 0, 0, 0}, {0, 1, 1, 2}, {0, 2, 3, 3}, {0, 5, 4, 4},
    {0, 6, 5, 6}, {0, 7, 8, 7}, {0, 9, 9, 8},
};

// The face that a draw of the integer part of 6 times a uniform number shows on a die.
inline int faceOf(int die, int draw) {
    return kFaces[draw + 1][die];
}

// A seed whose next three draws roll these faces on dice 1, 2 and 3.
inline std::uint64_t seedRolling(int w1, int w2, int w3) {
    return seedWhere([&](SplitMixReference& r) {
        return faceOf(1, r.below(6)) == w1 && faceOf(2, r.below(6)) == w2 &&
               faceOf(3, r.below(6)) == w3;
    });
}

// Pi to ten decimals, the formulas' own constant.
inline constexpr double P = 3.1415926535;

}  // namespace fraktale::testing_support
