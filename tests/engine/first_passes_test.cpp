// SPDX-License-Identifier: GPL-3.0-or-later
// The first passes of two runs of the reference trace table, worked out step by step from the
// rules with the draws predicted apart from the engine: the table records correct runs.
#include <array>
#include <cmath>

#include "draw_reference.h"
#include "engine/palette.h"
#include "engine_fixture.h"
#include "trace_runs.h"

namespace fraktale {
namespace {

using testing_support::faceOf;
using testing_support::P;
using testing_support::PassLog;
using testing_support::SplitMixReference;
using testing_support::tableSettings;
using testing_support::TraceRun;

// The start point as Start reads it: each field text rounded to single precision.
const double x0 = 0.01f, y0 = 0.02f, z0 = 0.03f;

// Scales 10 and 10: the jitter is 20·rnd/16, the disk reaches 20/16, h = 20/4.
double jitterOf(double rnd) {
    return 20 * rnd / 16;
}

std::uint32_t argb(int r, int g, int b) {
    return 0xFF000000u | std::uint32_t(r) << 16 | std::uint32_t(g) << 8 | std::uint32_t(b);
}

// Mode 0 by hand: 9 or 18 times each die, unless two dice share a value.
std::uint32_t modeZero(double x, double y, double jitter, std::array<int, 4> w) {
    struct Tie {
        int a, b, value;
        std::uint32_t colour;
    };
    const Tie ties[] = {
        {1, 2, 1, argb(255, 0, 0)},  {1, 3, 2, argb(170, 85, 0)}, {2, 3, 3, argb(170, 0, 85)},
        {2, 3, 4, argb(85, 170, 0)}, {1, 2, 5, argb(85, 85, 85)}, {1, 3, 6, argb(85, 0, 170)},
        {1, 3, 7, argb(0, 255, 0)},  {2, 3, 8, argb(0, 170, 85)}, {1, 2, 9, argb(0, 0, 255)}};
    for (const Tie& t : ties) {
        if (w[t.a] == t.value && w[t.b] == t.value) {
            return t.colour;
        }
    }
    const int f = std::sqrt(x * x + y * y) + jitter / 2 < 20.0 / 16 ? 9 : 18;
    return argb(f * w[1], f * w[2], f * w[3]);
}

// Rings by hand: r = distance + jitter against 1, 0.9, ... 0.1 times h = 5.
int ring(double x, double y, double jitter, int before) {
    const double r = std::sqrt(x * x + y * y) + jitter;
    int passed = 0;
    for (int tenth = 10; tenth >= 1; --tenth) {
        passed += r < tenth / 10.0 * 5 ? 1 : 0;
    }
    return passed == 0 ? before : passed;
}

std::array<int, 4> roll(SplitMixReference& draws) {
    std::array<int, 4> w{};
    for (int die = 1; die <= 3; ++die) {
        w[static_cast<std::size_t>(die)] = faceOf(die, draws.below(6));
    }
    return w;
}

// Formula 1, matrix form 1, all switches off. The grid: m11 = 6, m12 = 1, m13 = 8, m10 = -1;
// m21 = 7, m22 = 5, m23 = 3, m20 = 0; m31 = 2, m32 = 9, m33 = 4, m30 = 1.
TEST(FirstPasses, FormulaOneFormOneSwitchesOff) {
    const auto settings = tableSettings(1, 1, false);
    TraceRun run(settings);
    PassLog log;
    run.run(3, log);
    ASSERT_EQ(log.records.size(), 3u);
    SplitMixReference draws(settings.seed);

    // Pass 1 plots the start point inside the disk, dice 1, 2, 3: (9, 18, 27).
    const double j1 = jitterOf(draws.uniform());
    EXPECT_EQ(log.records[0].px, x0);
    EXPECT_EQ(log.records[0].py, y0);
    EXPECT_EQ(log.records[0].argb, modeZero(x0, y0, j1, {0, 1, 2, 3}));
    EXPECT_EQ(log.records[0].argb, argb(9, 18, 27));
    // Form 1 with dice 1, 2, 3 and zz = 0 (no roll yet); formula 1 keeps u, v, w.
    const double x1 =
        static_cast<float>((6.0 * 1 * x0 + 1.0 * 2 * y0 + 8.0 * 3 * z0 - 1.0 * 0) / 9);
    const double y1 =
        static_cast<float>((7.0 * 2 * x0 + 5.0 * 3 * y0 + 3.0 * 1 * z0 + 0.0 * 0) / 9);
    const double z1 =
        static_cast<float>((2.0 * 3 * x0 + 9.0 * 1 * y0 + 4.0 * 2 * z0 + 1.0 * 0) / 9);
    const std::array<int, 4> w = roll(draws);
    const double zz = w[1] + w[2] + w[3];

    const double j2 = jitterOf(draws.uniform());
    EXPECT_EQ(log.records[1].px, x1);
    EXPECT_EQ(log.records[1].py, y1);
    EXPECT_EQ(log.records[1].argb, modeZero(x1, y1, j2, w));
    const double x2 =
        static_cast<float>((6.0 * w[1] * x1 + 1.0 * w[2] * y1 + 8.0 * w[3] * z1 + -1.0 * zz) / 9);
    const double y2 =
        static_cast<float>((7.0 * w[2] * x1 + 5.0 * w[3] * y1 + 3.0 * w[1] * z1 + 0.0 * zz) / 9);
    const std::array<int, 4> w2 = roll(draws);

    const double j3 = jitterOf(draws.uniform());
    EXPECT_EQ(log.records[2].px, x2);
    EXPECT_EQ(log.records[2].py, y2);
    EXPECT_EQ(log.records[2].argb, modeZero(x2, y2, j3, w2));
    for (const auto& record : log.records) {
        EXPECT_FALSE(record.reset);
    }
}

// Formula 7, matrix form 2, with rings, fixed dice, sign alternation and rotation on.
TEST(FirstPasses, FormulaSevenFormTwoSwitchesOn) {
    const auto settings = tableSettings(7, 2, true);
    TraceRun run(settings);
    PassLog log;
    run.run(3, log);
    ASSERT_EQ(log.records.size(), 3u);
    SplitMixReference draws(settings.seed);
    const auto palette = [](int index) { return kPalette.at(std::size_t(index)).argb(); };

    // Pass 1: the ring of the start point (Init_State left ring 4).
    const int ring1 = ring(x0, y0, jitterOf(draws.uniform()), 4);
    EXPECT_EQ(log.records[0].px, x0);
    EXPECT_EQ(log.records[0].argb, palette(ring1));
    // Form 2, dice 1, 2, 3, zz = 0; u is not needed before the next pass.
    const double v = static_cast<float>((7.0 * 1 * x0 + 5.0 * 2 * y0 + 3.0 * 3 * z0) / 9);
    const double w = static_cast<float>((2.0 * 1 * x0 + 9.0 * 2 * y0 + 4.0 * 3 * z0) / 9);
    // Rotation on: (v, w, u). Formula 7 with n = 5: k, then the reflection.
    const int k1 = draws.below(5);
    const double c1 = std::cos(2 * P * k1 / 5), s1 = std::sin(2 * P * k1 / 5);
    const bool flip1 = draws.below(2) == 1;
    const double x1 = static_cast<float>(c1 * v - s1 * w / 5);
    const double y1 = static_cast<float>((flip1 ? -1 : 1) * (s1 * v + c1 * w / 5));
    const double z1 = static_cast<float>(s1 * v - c1 * w / 5);
    // The roll draws three numbers; fixed dice make every die and zz 1, so sign alternation
    // flips all nine coefficients and the three a-values: the grid is negated.
    roll(draws);

    EXPECT_EQ(log.records[1].px, x1);
    EXPECT_EQ(log.records[1].py, y1);
    const int ring2 = ring(x1, y1, jitterOf(draws.uniform()), ring1);
    EXPECT_EQ(log.records[1].argb, palette(ring2));
    // Form 2 with dice 1, 1, 1, zz = 1 and the negated grid.
    const double u2 = static_cast<float>((-6.0 * x1 + -1.0 * y1 + -8.0 * z1 + 1.0) / 9);
    const double w2 = static_cast<float>((-2.0 * x1 + -9.0 * y1 + -4.0 * z1 + -1.0) / 9);
    // Rotation: (w, u, v).
    const int k2 = draws.below(5);
    const double c2 = std::cos(2 * P * k2 / 5), s2 = std::sin(2 * P * k2 / 5);
    const bool flip2 = draws.below(2) == 1;
    const double x2 = static_cast<float>(c2 * w2 - s2 * u2 / 5);
    const double y2 = static_cast<float>((flip2 ? -1 : 1) * (s2 * w2 + c2 * u2 / 5));
    roll(draws);

    EXPECT_EQ(log.records[2].px, x2);
    EXPECT_EQ(log.records[2].py, y2);
    EXPECT_EQ(log.records[2].argb, palette(ring(x2, y2, jitterOf(draws.uniform()), ring2)));
    // The third pass draws its table index, its reflection and its roll: 1 + 2 + 3 per pass.
    for (int i = 0; i < 5; ++i) {
        draws.next();
    }
    EXPECT_EQ(run.gen.random().state(), draws.state());
}

// Offsets of 2000000 and -1500000: x is far away, the x test draws three whole numbers, and
// the new y is still far below, so the y test draws three more; the point is the second three.
TEST(FirstPasses, LargeOffsetsDrawSixNumbers) {
    const auto settings = testing_support::largeOffsetSettings();
    TraceRun run(settings);
    PassLog log;
    run.run(2, log);
    ASSERT_EQ(log.records.size(), 2u);
    SplitMixReference draws(settings.seed);
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < 3; ++i) {
            draws.next();
        }
        const double x = draws.below(9), y = draws.below(9);
        draws.next();
        EXPECT_EQ(log.records[std::size_t(pass)].px, x + 2000000) << "pass " << pass + 1;
        EXPECT_EQ(log.records[std::size_t(pass)].py, y - 1500000) << "pass " << pass + 1;
        // The jitter, formula 7's index and reflection, the roll.
        for (int i = 0; i < 1 + 2 + 3; ++i) {
            draws.next();
        }
    }
    EXPECT_EQ(run.gen.random().state(), draws.state());
}

// m33 = 1e30 and z = 1: the first pass maps z to w = (2·3·x + 9·1·y + 1e30·2·1 + 0)/9, about
// 2.2e29, which fits; the second pass multiplies that by 1e30 and the store of w fails.
TEST(FirstPasses, RecoveryInTheSecondPass) {
    TraceRun run(testing_support::recoverySettings());
    PassLog log;
    run.run(2, log);
    ASSERT_EQ(log.records.size(), 2u);
    EXPECT_FALSE(log.records[0].reset);
    EXPECT_TRUE(log.records[1].reset);
    EXPECT_EQ(run.host.clearCount(), 1);
}

}  // namespace
}  // namespace fraktale
