// SPDX-License-Identifier: GPL-3.0-or-later
// The examples table: every example draws a picture that is clearly not empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "cli/picture_run.h"
#include "engine/examples.h"

namespace fraktale::cli {
namespace {

struct Extent {
    std::size_t painted = 0;
    int width = 0, height = 0;  // of the box around every painted pixel
};

Extent render(const RenderSettings& settings) {
    PictureRun run(settings);
    EXPECT_TRUE(run.run());
    const MemoryHost& host = run.host();
    const std::uint32_t background = host.background().argb();
    int left = host.width(), right = -1, top = host.height(), bottom = -1;
    for (int y = 0; y < host.height(); ++y) {
        for (int x = 0; x < host.width(); ++x) {
            if (host.pixelAt(x, y) != background) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return {.painted = host.paintedPixels(),
            .width = std::max(0, right - left + 1),
            .height = std::max(0, bottom - top + 1)};
}

RenderSettings exampleSettings(int number) {
    RenderSettings settings;
    applyExample(settings, example(number));
    settings.passLimit = 20000;
    settings.seed = 7;
    return settings;
}

// Spread over the picture, not a dot or a line: example 6 is a couple of dozen dots on
// spirals, the others are shapes of hundreds of pixels.
class EveryExample : public ::testing::TestWithParam<int> {};

TEST_P(EveryExample, DrawsSomething) {
    const Extent extent = render(exampleSettings(GetParam()));
    EXPECT_GE(extent.painted, 20u);
    EXPECT_GE(extent.width, 50);
    EXPECT_GE(extent.height, 50);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, EveryExample, ::testing::Range(1, kExampleCount + 1),
    [](const ::testing::TestParamInfo<int>& row) {
        return std::string(row.param < 10 ? "E0" : "E").append(std::to_string(row.param));
    });

// Example 11 prints its grid as "0.6 0.7 0.2 ..." and a decimal-comma window reads 6, 7, 2:
// those values draw the jet; taken as 0.6, 0.7, 0.2 the picture collapses.
TEST(Examples, ElevenReadsItsGridAsTheWindowDoes) {
    RenderSettings asPrinted = exampleSettings(11);
    const char* grid[] = {"0.6", "0.7", "0.2", "0.1", "0.5", "0.9", "0.8", "0.3", "0.4"};
    const Field fields[] = {Field::txt_1_1, Field::txt_2_1, Field::txt_3_1,
                            Field::txt_1_2, Field::txt_2_2, Field::txt_3_2,
                            Field::txt_1_3, Field::txt_2_3, Field::txt_3_3};
    for (int i = 0; i < 9; ++i) {
        asPrinted.text(fields[i]) = grid[i];
    }
    const Extent jet = render(exampleSettings(11));
    const Extent collapsed = render(asPrinted);
    EXPECT_GT(jet.height, 4 * std::max(collapsed.height, 1));
    EXPECT_GT(jet.painted, 4 * collapsed.painted);
}

}  // namespace
}  // namespace fraktale::cli
