// SPDX-License-Identifier: GPL-3.0-or-later
// How a poster's seed and passes are shared among its orbits.
#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <vector>

#include "poster/orbit_plan.h"
#include "poster/poster_job.h"

namespace fraktale::poster {
namespace {

// Orbit 0 must take the job's seed unchanged, at the extremes 0 and all ones as well, so a poster
// of one orbit draws from the same seed as the window's single orbit run with that seed.
TEST(OrbitPlan, OrbitZeroKeepsTheSeed) {
    for (const std::uint64_t seed : {0ull, 1ull, 1234567ull, 0xFFFFFFFFFFFFFFFFull}) {
        EXPECT_EQ(orbitSeed(seed, 0), seed);
    }
}

// The published SplitMix64 sequences: seed 1234567 gives 6457827717110365317,
// 3203168211198807973, 9817491932198370423, 4593380528125082431, 16408922859458223821; seed 0
// begins with 0xE220A8397B1DCDAF, 0x6E789E6AA1B965F4.
TEST(OrbitPlan, OrbitKTakesTheKthOutputOfSplitMix64) {
    const std::vector<std::uint64_t> outputs = {6457827717110365317ull, 3203168211198807973ull,
                                                9817491932198370423ull, 4593380528125082431ull,
                                                16408922859458223821ull};
    // The outputs list is 0-based and orbit k reads its k-th value, so orbit k compares with
    // outputs[k - 1]. The streamed k names the orbit that failed.
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(orbitSeed(1234567, k), outputs[k - 1]) << k;
    }
    EXPECT_EQ(orbitSeed(0, 1), 0xE220A8397B1DCDAFull);
    EXPECT_EQ(orbitSeed(0, 2), 0x6E789E6AA1B965F4ull);
}

// One parameter row: the job's total passes, the number of orbits, and the passes each orbit
// should get, in orbit order.
struct Split {
    std::uint64_t passes;
    int orbits;
    std::vector<std::uint64_t> each;
};

class PassSplit : public ::testing::TestWithParam<Split> {};

TEST_P(PassSplit, FirstOrbitsTakeTheRemainder) {
    const Split& split = GetParam();
    std::vector<std::uint64_t> got;
    // Worked case: 10 passes over 3 orbits gives 3 each with remainder 1, so orbit 0 takes 4 and
    // orbits 1 and 2 take 3, which is {4, 3, 3}.
    for (int k = 0; k < split.orbits; ++k) {
        got.push_back(orbitPasses(split.passes, split.orbits, k));
    }
    EXPECT_EQ(got, split.each);
    // The sum starts from a 64-bit zero, so std::accumulate adds in 64 bits. An int start would
    // truncate the 1'000'000'000'001 row. Equal sums mean no pass is lost or counted twice.
    EXPECT_EQ(std::accumulate(got.begin(), got.end(), std::uint64_t{0}), split.passes);
}

// The rows cover remainders 0, 1 and 2, more orbits than passes (2 in 5 leaves the last three
// orbits at 0), zero passes, a single orbit, and a total beyond 32 bits.
INSTANTIATE_TEST_SUITE_P(
    OrbitPlan, PassSplit,
    ::testing::Values(Split{10, 3, {4, 3, 3}}, Split{11, 3, {4, 4, 3}}, Split{12, 3, {4, 4, 4}},
                      Split{2, 5, {1, 1, 0, 0, 0}}, Split{0, 2, {0, 0}}, Split{7, 1, {7}},
                      Split{1'000'000'000'001, 2, {500'000'000'001, 500'000'000'000}}),
    [](const auto& param) {
        // Test names such as "10_in_3" must be unique within the suite, and every row here has a
        // different passes and orbits pair.
        return std::to_string(param.param.passes) + "_in_" + std::to_string(param.param.orbits);
    });

TEST(PosterMode, ManyOrbitsDensityOrSupersampling) {
    // Default options are not poster mode, and transparency alone does not switch it on. Any one
    // of more than one orbit, supersampling above 1 or density does.
    EXPECT_FALSE(isPosterMode({}));
    EXPECT_FALSE(isPosterMode({.transparent = true}));
    EXPECT_TRUE(isPosterMode({.orbits = 2}));
    EXPECT_TRUE(isPosterMode({.supersampling = 2}));
    EXPECT_TRUE(isPosterMode({.density = true}));
}

}  // namespace
}  // namespace fraktale::poster
