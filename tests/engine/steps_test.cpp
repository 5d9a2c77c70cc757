// SPDX-License-Identifier: GPL-3.0-or-later
// Matrix step, formula step and point colouring on hand-set states.
#include <cmath>

#include "engine_fixture.h"

namespace fraktale {
namespace {

using testing_support::EngineTest;

// Helpers that write the generator's fields directly, so each step runs on a hand-set state
// without Load or Start; they fill indices 1 to 3 and leave index 0 alone.
class StepTest : public EngineTest {
protected:
    void setDice(int w1, int w2, int w3) {
        gen.w[1] = static_cast<std::int16_t>(w1);
        gen.w[2] = static_cast<std::int16_t>(w2);
        gen.w[3] = static_cast<std::int16_t>(w3);
    }
    void setUvw(float u, float v, float w) {
        gen.uvw[1] = u;
        gen.uvw[2] = v;
        gen.uvw[3] = w;
    }
    void setPoint(double x, double y, double z) {
        gen.x = x;
        gen.y = y;
        gen.z = z;
    }
    // The formula step's random draws, predicted from a copy of the generator.
    double nextUniform() const {
        // The Random is copied out of the generator, so the draw advances only the probe and
        // Formula_Step later finds the same value; the const_cast is needed only because this
        // helper is const.
        Random probe = const_cast<Generator&>(gen).random();
        return probe.uniform();
    }
};

// --- Matrix step ---------------------------------------------------------------------------

TEST_F(StepTest, FormOneMapsTheStartPointWithTheInitialCoefficients) {
    // The last terms of the expectations below, -6, 0 and +6, are zz = 6 times -1, 0 and 1, and
    // every output is divided by 9.
    setDice(1, 2, 3);
    gen.zz = 6;
    setPoint(0.01, 0.02, 0.03);
    ASSERT_TRUE(gen.Matrix_Step());
    EXPECT_NEAR(gen.uvw[1], (0.006 + 0.004 + 0.072 - 6) / 9, 1e-6);
    EXPECT_NEAR(gen.uvw[2], (0.014 + 0.03 + 0.009 + 0) / 9, 1e-6);
    EXPECT_NEAR(gen.uvw[3], (0.006 + 0.018 + 0.024 + 6) / 9, 1e-6);
    // Worked numbers: (0.082 - 6) / 9 = -5.918 / 9 = -0.657556, and (0.048 + 6) / 9 = 6.048 / 9 =
    // 0.672.
    EXPECT_NEAR(gen.uvw[1], -0.657556, 1e-6);
    EXPECT_NEAR(gen.uvw[3], 0.672, 1e-6);
}

// With every die showing 1, forms 1 and 2 must give the same outputs; the last check works out to
// (0.42 - 0.13 + 2.32 - 1) / 9 = 1.61 / 9, about 0.178889.
TEST_F(StepTest, FixedDiceMakeFormsOneAndTwoAlike) {
    setDice(1, 1, 1);
    gen.zz = 1;
    setPoint(0.7, -1.3, 2.9);
    gen.Matrix_Nr = 1;
    ASSERT_TRUE(gen.Matrix_Step());
    // The copy is needed because the second Matrix_Step overwrites uvw in place.
    const auto formOne = gen.uvw;
    gen.Matrix_Nr = 2;
    ASSERT_TRUE(gen.Matrix_Step());
    EXPECT_EQ(gen.uvw, formOne);
    EXPECT_FLOAT_EQ(gen.uvw[1], (0.6 * 0.7 + 0.1 * -1.3 + 0.8 * 2.9 - 1) / 9);
}

// With every weight cleared, the point (3, 4, 5) cannot contribute, and form 6 must hand back the
// a-values exactly, with no division by 9.
TEST_F(StepTest, FormSixWithZeroCoefficientsGivesTheAValues) {
    gen.clearCoefficients();
    gen.m10 = 1.5f;
    gen.m20 = -2;
    gen.m30 = 7;
    gen.Matrix_Nr = 6;
    setPoint(3, 4, 5);
    ASSERT_TRUE(gen.Matrix_Step());
    EXPECT_EQ(gen.uvw[1], 1.5f);
    EXPECT_EQ(gen.uvw[2], -2.0f);
    EXPECT_EQ(gen.uvw[3], 7.0f);
}

TEST_F(StepTest, ADiceSumOfZeroDropsTheAValues) {
    gen.clearCoefficients();
    gen.zz = 0;  // as in the very first pass after the program starts
    // Each of forms 1 to 5 must give 0 for u and w once zz is 0; form 6 is left out.
    for (std::int16_t form = 1; form <= 5; ++form) {
        gen.Matrix_Nr = form;
        ASSERT_TRUE(gen.Matrix_Step());
        EXPECT_EQ(gen.uvw[1], 0.0f) << "form " << form;
        EXPECT_EQ(gen.uvw[3], 0.0f) << "form " << form;
    }
}

// The outputs are preset to 11, 22 and 33 as markers. m33 = 1e30 times z = 1e10 gives about 1e40,
// which is past float range, so the step fails while computing w.
TEST_F(StepTest, OverflowKeepsTheOutputsFromTheFailedOneOn) {
    setUvw(11, 22, 33);
    gen.m33 = 1e30f;
    setDice(1, 2, 3);
    gen.zz = 6;
    setPoint(1, 1, 1e10);
    EXPECT_FALSE(gen.Matrix_Step());
    EXPECT_NE(gen.uvw[1], 11.0f);  // u and v were stored before w overflowed
    EXPECT_NE(gen.uvw[2], 22.0f);
    EXPECT_EQ(gen.uvw[3], 33.0f);
}

// --- Formula step --------------------------------------------------------------------------

TEST_F(StepTest, RotationAdvancesBeforeUse) {
    // Zykl is 0 here, so formula 1 copies u, v and w straight into x, y and z.
    setUvw(1, 2, 3);
    gen.Fktn = 1;
    ASSERT_TRUE(gen.Formula_Step());
    EXPECT_EQ(std::tuple(gen.x, gen.y, gen.z), std::tuple(1.0, 2.0, 3.0));  // rotation off

    // With Zykl on, each call moves the rotation on before using it. The first rotated step
    // therefore already gives (2, 3, 1), and the third is back at (1, 2, 3).
    gen.Zykl = 1;
    const double expected[3][3] = {{2, 3, 1}, {3, 1, 2}, {1, 2, 3}};
    for (const auto& point : expected) {
        ASSERT_TRUE(gen.Formula_Step());
        EXPECT_EQ(std::tuple(gen.x, gen.y, gen.z), std::tuple(point[0], point[1], point[2]));
    }
}

// uvw is never set here, so the point comes from the dice alone: x = (2 + 3) / 9, y = -(3 + 4) /
// 9, z = (2 + 4) / 9. x_next holds x rounded to float.
TEST_F(StepTest, FormulaNineUsesTheDiceOnly) {
    setDice(2, 3, 4);
    gen.Fktn = 9;
    ASSERT_TRUE(gen.Formula_Step());
    EXPECT_DOUBLE_EQ(gen.x, 5.0 / 9);
    EXPECT_DOUBLE_EQ(gen.y, -7.0 / 9);
    EXPECT_DOUBLE_EQ(gen.z, 6.0 / 9);
    EXPECT_EQ(gen.x_next, static_cast<float>(5.0 / 9));
}

// For symmetry 1 and 2 the point must be the origin whatever u, v and w hold.
TEST_F(StepTest, FormulaElevenCollapsesForSymmetryOneAndTwo) {
    setUvw(3, -4, 5);
    gen.Fktn = 11;
    for (std::int16_t n : {1, 2}) {
        gen.sym = n;
        ASSERT_TRUE(gen.Formula_Step());
        EXPECT_EQ(std::tuple(gen.x, gen.y, gen.z), std::tuple(0.0, 0.0, 0.0)) << n;
    }
}

TEST_F(StepTest, FormulaElevenScalesOnlyLargePositiveValues) {
    setDice(1, 1, 1);
    gen.Fktn = 11;
    gen.sym = 3;  // one repetition: f = c3 - b, g = b - a, h = a - c3
    // u = 1500 is large and positive, so it enters as 1.5. This gives x = sin(g) * h / 3 with g =
    // -1.5 and h = 1.5.
    setUvw(1500, 0, 0);
    ASSERT_TRUE(gen.Formula_Step());
    // a enters as 1.5: f = 0, g = -1.5, h = 1.5.
    EXPECT_DOUBLE_EQ(gen.x, std::sin(-1.5) * 1.5 / 3);
    // A negative u of the same size is not scaled: g = 1500 and h = -1500.
    setUvw(-1500, 0, 0);
    ASSERT_TRUE(gen.Formula_Step());
    EXPECT_DOUBLE_EQ(gen.x, std::sin(1500.0) * -1500 / 3);
}

// Formula 6 with symmetry 3 reads table entry 3. On a fresh generator that entry holds zeros, so
// only the dice products remain.
TEST_F(StepTest, FormulaSixReadsTheEntryPastTheFilledOnes) {
    setDice(2, 3, 4);
    setUvw(9, 18, 27);
    gen.Fktn = 6;
    gen.sym = 3;
    // A fresh program: entry 3 was never filled, c = s = 0.
    const bool flipped = static_cast<int>(2 * nextUniform()) == 1;
    ASSERT_TRUE(gen.Formula_Step());
    // Worked numbers: x = 4 * 27 / 9 = 12, y = ±2 * 9 / 9 = ±2, z = 3 * 18 / 9 = 6.
    EXPECT_DOUBLE_EQ(gen.x, 4 * 27 / 9.0);
    EXPECT_DOUBLE_EQ(gen.y, (flipped ? -1 : 1) * 2 * 9 / 9.0);
    EXPECT_DOUBLE_EQ(gen.z, 3 * 18 / 9.0);

    // After a fill for n = 6 entry 3 holds cos(pi) = -1, which n = 3 then reads.
    gen.sym = 6;
    ASSERT_TRUE(gen.Formula_Step());
    gen.sym = 3;
    ASSERT_TRUE(gen.Formula_Step());
    EXPECT_NEAR(gen.cos_tab[3], -1, 1e-15);
    // With c = -1 from the filled table, x = (-9 + 108) / 9 = 11.
    EXPECT_NEAR(gen.x, (-9 + 4 * 27) / 9.0, 1e-9);
}

// Symmetry 1 uses entry 0, where cos is 1 and sin is 0, so x = u and z = -v on every pass. Only
// y's magnitude is checked, because its sign is drawn.
TEST_F(StepTest, FormulaSevenWithSymmetryOneUsesEntryZero) {
    setUvw(2, 5, 7);
    gen.Fktn = 7;
    gen.sym = 1;
    for (int pass = 0; pass < 20; ++pass) {
        ASSERT_TRUE(gen.Formula_Step());
        EXPECT_EQ(gen.x, 2.0);
        EXPECT_EQ(std::fabs(gen.y), 5.0);  // reflected at random
        EXPECT_EQ(gen.z, -5.0);
    }
}

// The probe draws in the same order as the step, the table index first and then the reflection, so
// each pass's k and flip are known ahead of time.
TEST_F(StepTest, FormulaSevenDividesOnlyTheSecondProduct) {
    setUvw(8, 12, 0);
    gen.Fktn = 7;
    gen.sym = 4;
    for (int pass = 0; pass < 40; ++pass) {
        Random probe = gen.random();
        const int k = probe.below(4);
        const bool flipped = probe.below(2) == 1;
        ASSERT_TRUE(gen.Formula_Step());
        // Quarter turns: (c, s) = (1, 0), (0, 1), (-1, 0), (0, -1), up to P's rounding.
        const double c[] = {1, 0, -1, 0}, s[] = {0, 1, 0, -1};
        EXPECT_NEAR(gen.x, c[k] * 8 - s[k] * 12 / 4.0, 1e-8);
        EXPECT_NEAR(gen.y, (flipped ? -1 : 1) * (s[k] * 8 + c[k] * 12 / 4.0), 1e-8);
        EXPECT_NEAR(gen.z, s[k] * 8 - c[k] * 12 / 4.0, 1e-8);
    }
}

// Both 3e38 values are close to the float limit, and the step must fail. The unchanged random
// state shows that no reflection was drawn before the failure.
TEST_F(StepTest, FormulaEightFailsBeforeItsReflectionDraw) {
    gen.Fktn = 8;
    gen.Matrix_Nr = 2;
    gen.sym = 1;
    setUvw(3e38f, 1, 1);
    setPoint(3e38, 0, 0);
    gen.m11 = 1;
    const std::uint64_t before = gen.random().state();
    EXPECT_FALSE(gen.Formula_Step());
    EXPECT_EQ(gen.random().state(), before);
}

// Symmetry 9 fills nine entries in steps of 40 degrees, so entry 2 is 80 degrees. The dice of 9
// and outputs near the float maximum make the store of the next point overflow.
TEST_F(StepTest, FormulaSixFailsAtTheNextPointAfterItsDraw) {
    gen.Fktn = 6;
    gen.sym = 9;
    ASSERT_TRUE(gen.Formula_Step());  // fills entries 0..8
    gen.sym = 2;                      // reads entry 2: cos and sin of 80 degrees
    setDice(9, 9, 9);
    setUvw(3.4e38f, 3.4e38f, 3.4e38f);
    const std::uint64_t before = gen.random().state();
    EXPECT_FALSE(gen.Formula_Step());
    // The expected state is rebuilt by seeding a probe with the saved state and taking exactly one
    // uniform draw.
    Random probe = Random::seeded(before);
    probe.uniform();  // the reflection was drawn before the store failed
    EXPECT_EQ(gen.random().state(), probe.state());
}

// --- Colouring -----------------------------------------------------------------------------

struct ColourCase {
    int mode;
    int w1, w2, w3;
    bool inner;
    Rgb expected;
};

class ColourStep : public StepTest, public ::testing::WithParamInterface<ColourCase> {};

// Each row sets the mode, the dice and whether the point lies inside, then compares the three
// colour bytes.
TEST_P(ColourStep, MixesByModeAndTies) {
    const ColourCase& c = GetParam();
    gen.x_scala = gen.y_scala = 1;
    gen.Farb_Typ = static_cast<std::uint8_t>(c.mode);
    setDice(c.w1, c.w2, c.w3);
    // Within an eighth of the width the inner test always holds; at 0.4 it never does.
    setPoint(c.inner ? 0 : 0.4, 0, 0);
    gen.Colour_Step();
    EXPECT_EQ((Rgb{gen.col_R, gen.col_G, gen.col_B}), c.expected);
}

// Worked example: mode 0 with dice 7, 5, 8 outside gives 18 times each die (126, 90, 144). Inside
// halves that to (63, 45, 72), and mode 10 matches mode 0.
INSTANTIATE_TEST_SUITE_P(
    Modes, ColourStep,
    ::testing::Values(
        ColourCase{0, 9, 9, 8, false, {0, 0, 255}}, ColourCase{0, 7, 5, 8, false, {126, 90, 144}},
        ColourCase{0, 7, 5, 8, true, {63, 45, 72}}, ColourCase{8, 9, 9, 8, false, {0, 0, 255}},
        ColourCase{8, 7, 9, 8, false, {168, 168, 168}}, ColourCase{2, 2, 5, 3, false, {135, 0, 0}},
        ColourCase{2, 2, 3, 3, false, {170, 0, 85}}, ColourCase{1, 7, 5, 8, true, {0, 0, 126}},
        ColourCase{3, 7, 5, 8, false, {0, 216, 0}}, ColourCase{4, 7, 5, 8, false, {144, 0, 144}},
        ColourCase{5, 7, 5, 8, true, {0, 117, 117}}, ColourCase{6, 7, 5, 8, false, {180, 0, 180}},
        ColourCase{7, 7, 5, 8, true, {120, 120, 120}},
        ColourCase{10, 7, 5, 8, false, {126, 90, 144}},  // treated as mode 0
        ColourCase{0, 2, 4, 2, false, {170, 85, 0}}, ColourCase{0, 6, 1, 6, false, {85, 0, 170}}),
    [](const ::testing::TestParamInfo<ColourCase>& row) {
        // The name joins the mode, the three dice and the inner flag, which keeps every row's test
        // name distinct.
        const ColourCase& c = row.param;
        return "Mode" + std::to_string(c.mode) + "_Dice" + std::to_string(c.w1) +
               std::to_string(c.w2) + std::to_string(c.w3) + (c.inner ? "_Inner" : "_Outer");
    });

// Colour_Step writes the out-of-menu mode back as 0, not only colouring by it.
TEST_F(StepTest, ModeTenIsStoredBackAsZero) {
    gen.Farb_Typ = 10;
    gen.Colour_Step();
    EXPECT_EQ(gen.Farb_Typ, 0);
}

// Mode 9 first draws the jitter and then three values below 255 for red, green and blue, in that
// order. The factors must end at 27 each.
TEST_F(StepTest, RandomModeDrawsAfterTheJitterAndKeepsTheFactors) {
    gen.Farb_Typ = 9;
    setDice(7, 5, 8);
    Random probe = gen.random();
    probe.uniform();  // the jitter
    const Rgb expected{static_cast<std::uint8_t>(probe.below(255)),
                       static_cast<std::uint8_t>(probe.below(255)),
                       static_cast<std::uint8_t>(probe.below(255))};
    gen.Colour_Step();
    EXPECT_EQ((Rgb{gen.col_R, gen.col_G, gen.col_B}), expected);
    EXPECT_EQ(std::tuple(gen.fak_R, gen.fak_G, gen.fak_B), std::tuple(27, 27, 27));
}

// With Eigen on, each mode draws fresh faces from the Wuerfel table after the jitter. An outer
// point must show 18 times the faces of dice 1 and 3, with green 0.
TEST_F(StepTest, FixedDiceColourWithFreshFacesInEveryMode) {
    gen.Eigen = 1;
    gen.x_scala = gen.y_scala = 1;
    setDice(1, 1, 1);
    for (std::uint8_t mode = 0; mode <= 9; ++mode) {
        gen.Farb_Typ = mode;
        Random probe = gen.random();
        probe.uniform();
        if (mode == 9) {
            // Mode 9 draws its three colour values before the faces.
            probe.uniform(), probe.uniform(), probe.uniform();
        }
        const int f1 = gen.Wuerfel[probe.below(6) + 1][1];
        // Die 2's face is drawn to keep the sequence in step, but green is expected to be 0.
        probe.below(6);
        const int f3 = gen.Wuerfel[probe.below(6) + 1][3];
        setPoint(0.4, 0, 0);  // outer
        gen.Colour_Step();
        EXPECT_EQ((Rgb{gen.col_R, gen.col_G, gen.col_B}),
                  (Rgb{std::uint8_t(18 * f1), 0, std::uint8_t(18 * f3)}))
            << int(mode);
    }
}

TEST_F(StepTest, RingOfTheWorkedExample) {
    gen.x_scala = gen.y_scala = 1;  // h = 0.5
    // Find a draw that gives a jitter near 0.01 (rnd near 0.08).
    for (std::uint64_t seed = 0;; ++seed) {
        Random probe = Random::seeded(seed);
        const double rnd = probe.uniform();
        if (rnd > 0.075 && rnd < 0.085) {
            gen.random() = Random::seeded(seed);
            break;
        }
    }
    // With h = 0.5 and this jitter, the point at x = 0.3 must fall in ring 4.
    setPoint(0.3, 0, 0);
    gen.Ring_Colour();
    EXPECT_NEAR(gen.jitter, 0.01, 0.001);
    EXPECT_EQ(gen.Ring, 4);

    setPoint(0, 0.6, 0);  // beyond h: the ring stays
    gen.Ring = 7;
    gen.Ring_Colour();
    EXPECT_EQ(gen.Ring, 7);

    setPoint(0, 0, 0);
    gen.Ring_Colour();
    EXPECT_GE(gen.Ring, 8);  // jitter < 0.125 keeps the centre within 0.3 h
}

}  // namespace
}  // namespace fraktale
