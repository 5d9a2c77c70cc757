// SPDX-License-Identifier: GPL-3.0-or-later
// The random generator: SplitMix64 values, skipped draws, clock reseeds, whole numbers below n.
#include <gtest/gtest.h>

#include "engine/random.h"

namespace fraktale {
namespace {

TEST(Random, SeededDrawsFollowSplitMix64) {
    // The first three SplitMix64 outputs from state 0.
    const std::uint64_t outputs[] = {0xE220A8397B1DCDAFULL, 0x6E789E6AA1B965F4ULL,
                                     0x06C45D188009454FULL};
    Random random = Random::seeded(0);
    for (const std::uint64_t output : outputs) {
        EXPECT_EQ(random.uniform(), static_cast<double>(output >> 11) * 0x1.0p-53);
    }
}

// Skipping draws lands where drawing them would: the numbers after it are the same.
TEST(Random, SkippingLandsWhereDrawingWould) {
    for (const unsigned n : {0u, 1u, 3u}) {
        Random drawn = Random::seeded(11);
        Random skipped = Random::seeded(11);
        for (unsigned i = 0; i < n; ++i) {
            drawn.below(6);
        }
        skipped.skip(n);
        EXPECT_EQ(skipped.state(), drawn.state()) << n;
        EXPECT_EQ(skipped.uniform(), drawn.uniform()) << n;
    }
}

TEST(Random, SeededIgnoresClockReseeds) {
    Random a = Random::seeded(7);
    Random b = Random::seeded(7);
    a.reseedFromClock();
    EXPECT_FALSE(a.followsClock());
    EXPECT_EQ(a.uniform(), b.uniform());
}

TEST(Random, ClockGeneratorMovesToANewSeed) {
    Random random = Random::fromClock();
    const std::uint64_t before = random.state();
    random.reseedFromClock();
    EXPECT_TRUE(random.followsClock());
    EXPECT_NE(random.state(), before);
}

TEST(Random, WholeNumbersStayBelowN) {
    Random random = Random::seeded(3);
    int seen[9] = {};
    for (int i = 0; i < 20000; ++i) {
        const int k = random.below(9);
        ASSERT_GE(k, 0);
        ASSERT_LT(k, 9);
        ++seen[k];
    }
    for (const int count : seen) {
        EXPECT_GT(count, 1800);  // every value turns up about 2222 times
    }
}

}  // namespace
}  // namespace fraktale
