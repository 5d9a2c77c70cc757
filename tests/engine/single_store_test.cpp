// SPDX-License-Identifier: GPL-3.0-or-later
// Stores into single precision: what fits is rounded once, what would round to infinity fails.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/single_store.h"

namespace fraktale {
namespace {

constexpr float kMax = std::numeric_limits<float>::max();  // 0x1.fffffep+127

struct StoreCase {
    const char* name;
    double value;
    bool fits;
    float stored;  // when it fits
};

class SingleStore : public ::testing::TestWithParam<StoreCase> {};

TEST_P(SingleStore, RoundsOnceOrFailsAndKeepsTheOldValue) {
    const StoreCase& c = GetParam();
    float target = 42;
    EXPECT_EQ(storeSingle(target, c.value), c.fits);
    EXPECT_EQ(target, c.fits ? c.stored : 42.0f);
}

// Halfway between the largest single and 2^128 (0x1.ffffffp+127) rounds to infinity: the first
// value that does not fit. Just below it rounds down to the largest single.
INSTANTIATE_TEST_SUITE_P(
    Values, SingleStore,
    ::testing::Values(
        StoreCase{"Largest", 0x1.fffffep+127, true, kMax},
        StoreCase{"JustBelowHalfway", 0x1.fffffefffffffp+127, true, kMax},
        StoreCase{"Halfway", 0x1.ffffffp+127, false, 0},
        StoreCase{"MinusJustBelowHalfway", -0x1.fffffefffffffp+127, true, -kMax},
        StoreCase{"MinusHalfway", -0x1.ffffffp+127, false, 0}, StoreCase{"Beyond", 1e39, false, 0},
        StoreCase{"Infinite", std::numeric_limits<double>::infinity(), false, 0},
        StoreCase{"MinusInfinite", -std::numeric_limits<double>::infinity(), false, 0},
        StoreCase{"NotANumber", std::nan(""), false, 0}, StoreCase{"RoundedOnce", 0.1, true, 0.1f},
        StoreCase{"TooSmallIsZero", 1e-50, true, 0}, StoreCase{"Zero", 0, true, 0}),
    [](const ::testing::TestParamInfo<StoreCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace fraktale
