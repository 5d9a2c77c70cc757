// SPDX-License-Identifier: GPL-3.0-or-later
// Which compiled variant of the run loop the runs use: the start-up choice and the tests' choice.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

#include "loop_variants.h"

namespace fraktale {
namespace {

using testing_support::UsingLoopVariant;

// CTest runs this once more with the switch set to "1" and to "0" (CMakeLists.txt).
TEST(LoopVariantChoice, AtStartUpTheSwitchForcesTheBaselineElseTheFastestThatRuns) {
    const char* value = std::getenv("FRAKTALE_BASISCODE");
    const std::string_view text = value != nullptr ? value : "";
    const bool forced = !text.empty() && text != "0";
    const LoopVariant fastest =
        loopVariantRuns(LoopVariant::X86_64_V3) ? LoopVariant::X86_64_V3 : LoopVariant::Baseline;
    EXPECT_EQ(loopVariant(), forced ? LoopVariant::Baseline : fastest) << "switch: " << text;
}

TEST(LoopVariantChoice, TheBaselineRunsEverywhere) {
    UsingLoopVariant variant;
    EXPECT_TRUE(loopVariantRuns(LoopVariant::Baseline));
    EXPECT_TRUE(variant.use(LoopVariant::Baseline));
    EXPECT_EQ(loopVariant(), LoopVariant::Baseline);
}

TEST(LoopVariantChoice, AVariantThatCannotRunChangesNothing) {
    UsingLoopVariant variant;
    ASSERT_TRUE(variant.use(LoopVariant::Baseline));
    const auto unknown = static_cast<LoopVariant>(kLoopVariants.size());
    EXPECT_FALSE(loopVariantRuns(unknown));
    EXPECT_FALSE(variant.use(unknown));
    EXPECT_EQ(loopVariant(), LoopVariant::Baseline);
    // On a processor without it the same holds for the wider variant.
    EXPECT_EQ(variant.use(LoopVariant::X86_64_V3), loopVariantRuns(LoopVariant::X86_64_V3));
    EXPECT_EQ(loopVariant(), loopVariantRuns(LoopVariant::X86_64_V3) ? LoopVariant::X86_64_V3
                                                                     : LoopVariant::Baseline);
}

}  // namespace
}  // namespace fraktale
