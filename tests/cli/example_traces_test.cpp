// SPDX-License-Identifier: GPL-3.0-or-later
// The eleven examples as the renderer runs them, each reduced to a fingerprint of its passes,
// its field texts and its picture; example 1's first passes worked out by hand.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "cli/picture_run.h"
#include "engine/examples.h"
#include "tests/engine/draw_reference.h"
#include "tests/engine/engine_fixture.h"
#include "tests/engine/trace_hash.h"

namespace fraktale::cli {
namespace {

using testing_support::faceOf;
using testing_support::HashingObserver;
using testing_support::hexHash;
using testing_support::P;
using testing_support::PassLog;
using testing_support::SplitMixReference;

RenderSettings exampleRun(int number, std::uint64_t passes) {
    RenderSettings settings;
    applyExample(settings, example(number));
    settings.passLimit = passes;
    settings.seed = 1000 + static_cast<std::uint64_t>(number);
    return settings;
}

struct ExampleTrace {
    const char* name;
    int number;
    std::uint64_t expected;
};

class ExampleTraces : public ::testing::TestWithParam<ExampleTrace> {};

TEST_P(ExampleTraces, MatchTheRecordedRuns) {
    const ExampleTrace& c = GetParam();
    PictureRun run(exampleRun(c.number, 3000));
    HashingObserver observer;
    run.setPassObserver(&observer);
    ASSERT_TRUE(run.run());
    EXPECT_EQ(observer.passes, 3000u);
    for (const FieldInfo& info : kFields) {
        for (const char ch : run.host().fieldText(info.field)) {
            observer.hash.add(static_cast<std::uint8_t>(ch));
        }
        observer.hash.add(std::uint8_t{0});
    }
    for (const std::uint32_t pixel : run.host().pixels()) {
        observer.hash.add(pixel);
    }
    EXPECT_EQ(hexHash(observer.hash.value()), hexHash(c.expected))
        << "resets " << observer.resets << ", painted " << run.host().paintedPixels();
}

// Recorded after example 1's first passes were checked by hand (below).
INSTANTIATE_TEST_SUITE_P(Examples, ExampleTraces,
                         ::testing::Values(ExampleTrace{"E01", 1, 0x95542010EF21E6E2ULL},
                                           ExampleTrace{"E02", 2, 0x1C16CCB6C6333C21ULL},
                                           ExampleTrace{"E03", 3, 0xC23ADA85CDA1CFD0ULL},
                                           ExampleTrace{"E04", 4, 0xB5D40F945BF60A60ULL},
                                           ExampleTrace{"E05", 5, 0x4D0A1AC6DA8E5D15ULL},
                                           ExampleTrace{"E06", 6, 0x71011AF161FDFE92ULL},
                                           ExampleTrace{"E07", 7, 0x74E41F9AA4B46417ULL},
                                           ExampleTrace{"E08", 8, 0xD05D22508CB8DBE5ULL},
                                           ExampleTrace{"E09", 9, 0x953E748E3DA51408ULL},
                                           ExampleTrace{"E10", 10, 0x56CC147E981C896DULL},
                                           ExampleTrace{"E11", 11, 0x302D578736EC08AAULL}),
                         [](const ::testing::TestParamInfo<ExampleTrace>& row) {
                             return std::string(row.param.name);
                         });

// Example 1: matrix form 2, formula 7, fixed dice, symmetry 3, scales 1, m11 = m22 = 5,
// m10 = 1, every other coefficient 0; start (0.01, 0.02, 0.03), colour mode 0.
TEST(ExampleOne, FirstPassesByHand) {
    PictureRun run(exampleRun(1, 3));
    PassLog log;
    run.setPassObserver(&log);
    ASSERT_TRUE(run.run());
    ASSERT_EQ(log.records.size(), 3u);
    SplitMixReference draws(1001);

    // Scales 1 and 1: the jitter is 2·rnd/16, the disk reaches 2/16.
    const auto colour = [&](double x, double y) {
        const double jitter = 2 * draws.uniform() / 16;
        const int k = std::sqrt(x * x + y * y) + jitter / 2 < 2.0 / 16 ? 9 : 18;
        // Fixed dice: three fresh faces, (k·f1, 0, k·f3).
        const int f1 = faceOf(1, draws.below(6));
        draws.below(6);
        const int f3 = faceOf(3, draws.below(6));
        return 0xFF000000u | std::uint32_t(k * f1) << 16 | std::uint32_t(k * f3);
    };
    // Formula 7 with n = 3 on (U, V): k, then the reflection.
    const auto formulaSeven = [&](double U, double V, double& x, double& y) {
        const int k = draws.below(3);
        const double c = std::cos(2 * P * k / 3), s = std::sin(2 * P * k / 3);
        const bool reflected = draws.below(2) == 1;
        x = static_cast<float>(c * U - s * V / 3);
        y = static_cast<float>((reflected ? -1 : 1) * (s * U + c * V / 3));
    };
    const double x0 = 0.01f, y0 = 0.02f;

    // Pass 1: the start point; dice 1, 2, 3 and zz = 0 give u = 5·1·x/9, v = 5·2·y/9.
    EXPECT_EQ(log.records[0].px, x0);
    EXPECT_EQ(log.records[0].py, y0);
    EXPECT_EQ(log.records[0].argb, colour(x0, y0));
    double x1 = 0, y1 = 0;
    formulaSeven(static_cast<float>(5.0 * 1 * x0 / 9), static_cast<float>(5.0 * 2 * y0 / 9), x1,
                 y1);
    draws.next(), draws.next(), draws.next();  // the roll; fixed dice make it 1, 1, 1, zz 1

    // Pass 2: u = (5·x + 1·1)/9, v = 5·y/9.
    EXPECT_EQ(log.records[1].px, x1);
    EXPECT_EQ(log.records[1].py, y1);
    EXPECT_EQ(log.records[1].argb, colour(x1, y1));
    double x2 = 0, y2 = 0;
    formulaSeven(static_cast<float>((5.0 * 1 * x1 + 1.0 * 1) / 9),
                 static_cast<float>(5.0 * 1 * y1 / 9), x2, y2);
    draws.next(), draws.next(), draws.next();

    EXPECT_EQ(log.records[2].px, x2);
    EXPECT_EQ(log.records[2].py, y2);
    EXPECT_EQ(log.records[2].argb, colour(x2, y2));
}

}  // namespace
}  // namespace fraktale::cli
