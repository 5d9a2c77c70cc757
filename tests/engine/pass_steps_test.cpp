// SPDX-License-Identifier: GPL-3.0-or-later
// The steps of a pass that draw, flip or re-seed: the far-away tests, the roll of the dice,
// fixed dice, sign alternation, the recovery block and the colour a point is plotted in.
#include <array>
#include <string>
#include <tuple>

#include "draw_reference.h"
#include "engine/palette.h"
#include "engine_fixture.h"
#include "param_names.h"

namespace fraktale {
namespace {

using testing_support::ByName;
using testing_support::EngineTest;
using testing_support::faceOf;
using testing_support::PassLog;
using testing_support::seedRolling;
using testing_support::seedWhere;
using testing_support::SplitMixReference;

// --- Rolling the dice ----------------------------------------------------------------------

struct RollCase {
    const char* name;
    std::array<int, 3> dice;  // the faces the seed rolls
    bool Eigen;
};

class Roll : public EngineTest, public ::testing::WithParamInterface<RollCase> {};

// w(k) = Wuerfel(r + 1, k) with r the integer part of 6·rnd, dice 1, 2, 3 in this order; zz is
// their sum. Fixed dice roll all the same and then set every die and zz to 1.
TEST_P(Roll, ThreeDrawsThenFixedDice) {
    const RollCase& c = GetParam();
    const std::uint64_t seed = seedRolling(c.dice[0], c.dice[1], c.dice[2]);
    gen.random() = Random::seeded(seed);
    gen.Eigen = c.Eigen ? 1 : 0;
    gen.Roll_Dice();
    const std::array<int, 3> expected = c.Eigen ? std::array<int, 3>{1, 1, 1} : c.dice;
    EXPECT_EQ((std::array<int, 3>{gen.w[1], gen.w[2], gen.w[3]}), expected);
    EXPECT_EQ(gen.zz, c.Eigen ? 1.0f : static_cast<float>(c.dice[0] + c.dice[1] + c.dice[2]));
    SplitMixReference draws(seed);
    EXPECT_EQ(faceOf(1, draws.below(6)), c.dice[0]);  // the seed does roll these faces
    draws.next(), draws.next();
    EXPECT_EQ(gen.random().state(), draws.state());
}

INSTANTIATE_TEST_SUITE_P(Dice, Roll,
                         ::testing::Values(RollCase{"Faces758", {7, 5, 8}, false},
                                           RollCase{"Faces112", {1, 1, 2}, false},
                                           RollCase{"Faces998", {9, 9, 8}, false},
                                           RollCase{"Faces534", {5, 3, 4}, false},
                                           RollCase{"Faces646", {6, 4, 6}, false},
                                           RollCase{"Fixed_AfterRolling758", {7, 5, 8}, true},
                                           RollCase{"Fixed_AfterRolling998", {9, 9, 8}, true}),
                         ByName());

// --- Sign alternation ----------------------------------------------------------------------

// The table of the rules: the die whose value is the exponent of each coefficient, for matrix
// forms 1 and 3 and for the other forms.
struct Pairing {
    const char* coefficient;
    float GeneratorState::*member;
    int formsOneAndThree, otherForms;
};

constexpr std::array<Pairing, 9> kPairings{{
    {"m11", &GeneratorState::m11, 1, 1},
    {"m12", &GeneratorState::m12, 2, 2},
    {"m13", &GeneratorState::m13, 3, 3},
    {"m21", &GeneratorState::m21, 2, 1},
    {"m22", &GeneratorState::m22, 3, 2},
    {"m23", &GeneratorState::m23, 1, 3},
    {"m31", &GeneratorState::m31, 3, 1},
    {"m32", &GeneratorState::m32, 1, 2},
    {"m33", &GeneratorState::m33, 2, 3},
}};

struct SignCase {
    std::string name;
    int form;
    std::array<int, 3> dice;  // rolled
    bool Eigen = false;
    bool Wechsel = true;
};

class SignAlternation : public EngineTest, public ::testing::WithParamInterface<SignCase> {};

TEST_P(SignAlternation, FlipsByTheParityOfTheDice) {
    const SignCase& c = GetParam();
    gen.Matrix_Nr = static_cast<std::int16_t>(c.form);
    gen.Eigen = c.Eigen ? 1 : 0;
    gen.Wechsel = c.Wechsel ? 1 : 0;
    // Distinct magnitudes, so that a coefficient flipped in another's place shows.
    for (std::size_t i = 0; i < kPairings.size(); ++i) {
        gen.*kPairings[i].member = static_cast<float>(i + 1);
    }
    gen.m10 = -10, gen.m20 = 11, gen.m30 = 12;
    gen.random() = Random::seeded(seedRolling(c.dice[0], c.dice[1], c.dice[2]));
    gen.Roll_Dice();

    const std::array<int, 4> w = c.Eigen ? std::array<int, 4>{0, 1, 1, 1}
                                         : std::array<int, 4>{0, c.dice[0], c.dice[1], c.dice[2]};
    const int zz = c.Eigen ? 1 : w[1] + w[2] + w[3];
    const auto sign = [&](int power) { return c.Wechsel && power % 2 == 1 ? -1.0f : 1.0f; };
    for (std::size_t i = 0; i < kPairings.size(); ++i) {
        const Pairing& p = kPairings[i];
        const int die = c.form == 1 || c.form == 3 ? p.formsOneAndThree : p.otherForms;
        EXPECT_EQ(gen.*p.member, sign(w[die]) * static_cast<float>(i + 1)) << p.coefficient;
    }
    EXPECT_EQ(gen.m10, sign(zz) * -10) << "m10";
    EXPECT_EQ(gen.m20, sign(zz) * 11) << "m20";
    EXPECT_EQ(gen.m30, sign(zz) * 12) << "m30";
}

std::vector<SignCase> signCases() {
    struct Dice {
        const char* name;
        std::array<int, 3> faces;
    };
    // One odd die at each place (zz odd), two odd (zz even), none (zz even), all odd (zz odd).
    const Dice dice[] = {{"OddW1", {5, 4, 2}},   {"OddW2", {2, 5, 4}},   {"OddW3", {2, 4, 7}},
                         {"OddW1W2", {1, 3, 2}}, {"AllEven", {2, 4, 6}}, {"AllOdd", {9, 9, 7}}};
    std::vector<SignCase> cases;
    for (int form = 1; form <= 6; ++form) {
        for (const Dice& d : dice) {
            cases.push_back({"Form" + std::to_string(form) + "_" + d.name, form, d.faces});
        }
        // Fixed dice: every die 1 and zz 1, so every coefficient and every a-value flips.
        cases.push_back({"Form" + std::to_string(form) + "_FixedDice", form, {2, 4, 6}, true});
    }
    cases.push_back({"Off_NothingFlips", 1, {5, 3, 7}, false, false});
    cases.push_back({"Off_FixedDiceFlipNothing", 2, {5, 3, 7}, true, false});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Coefficients, SignAlternation, ::testing::ValuesIn(signCases()), ByName());

// --- Far-away points -----------------------------------------------------------------------

// The pass maps the point to itself (form 6, formula 1; with the dice 1, 2, 3 that Init_State
// leaves: 9·1·x/9, 4.5·2·y/9, 3·3·z/9), so after one pass the point is the one plotted, z too.
struct FarCase {
    const char* name;
    const char* xStart;
    const char* xOffset;
    const char* yStart;
    const char* yOffset;
    int reseeds;            // how many times three whole numbers 0..8 replace the point
    int secondDrawIs = -1;  // wished value of the second draw, -1 for any
};

class FarAway : public EngineTest, public ::testing::WithParamInterface<FarCase> {
protected:
    FarAway() {
        gen.setPassObserver(&log);
        gen.Matrix_Nr = 6;
        gen.Fktn = 1;
        setGrid({"9", "4,5", "3", "0", "0", "0", "0", "0", "0", "0", "0", "0"});
        setFields({{Field::txt_z_Start, "0,5"}});
        setScales("4000000");
    }
    PassLog log;
};

TEST_P(FarAway, IsReplacedByWholeNumbersBeforePlotting) {
    const FarCase& c = GetParam();
    setFields({{Field::txt_x_Start, c.xStart},
               {Field::txt_x_offset, c.xOffset},
               {Field::txt_y_Start, c.yStart},
               {Field::txt_y_offset, c.yOffset}});
    const std::uint64_t seed = seedWhere([&](SplitMixReference& r) {
        r.next();
        return c.secondDrawIs < 0 || r.below(9) == c.secondDrawIs;
    });
    gen.random() = Random::seeded(seed);
    gen.Run_Start(1);
    ASSERT_EQ(log.records.size(), 1u);

    SplitMixReference draws(seed);
    const auto number = [](const char* text) {
        return readDouble(text, NumberFormat::german()).value();
    };
    std::array<double, 3> point = {number(c.xStart), number(c.yStart), 0.5};
    for (int i = 0; i < c.reseeds; ++i) {
        for (double& coordinate : point) {
            coordinate = draws.below(9);
        }
    }
    EXPECT_EQ(log.records[0].px, point[0] + number(c.xOffset));
    EXPECT_EQ(log.records[0].py, point[1] + number(c.yOffset));
    EXPECT_EQ(gen.z, point[2]);
    // Then the colour's jitter and the roll of the dice.
    draws.next();
    EXPECT_EQ(gen.w[1], faceOf(1, draws.below(6)));
    EXPECT_EQ(gen.w[2], faceOf(2, draws.below(6)));
    EXPECT_EQ(gen.w[3], faceOf(3, draws.below(6)));
    EXPECT_EQ(gen.random().state(), draws.state());
    EXPECT_EQ(host.clearCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Tests, FarAway,
    ::testing::Values(
        FarCase{"Near", "0,5", "0", "-0,5", "0", 0},
        // Exactly the limit is still plotted as it is.
        FarCase{"XAtTheLimit", "0", "1000000", "0,5", "0", 0},
        FarCase{"XAtMinusTheLimit", "0", "-1000000", "0,5", "0", 0},
        FarCase{"YAtTheLimit", "0,5", "0", "0", "1000000", 0},
        FarCase{"YAtMinusTheLimit", "0,5", "0", "0", "-1000000", 0},
        FarCase{"XBeyond", "0,5", "1000000", "0,5", "0", 1},
        FarCase{"XBelow", "-0,5", "-1000000", "0,5", "0", 1},
        FarCase{"YBeyond", "0,5", "0", "0,5", "1000000", 1},
        FarCase{"YBelow", "0,5", "0", "-0,5", "-1000000", 1},
        // The y test reads the y that the x test drew: with an offset of 2000000 it is still
        // beyond, and six numbers are drawn.
        FarCase{"BothBeyond_SixDraws", "0", "2000000", "0", "2000000", 2},
        FarCase{"XBeyondYBelow_SixDraws", "0", "2000000", "0", "-2000000", 2},
        FarCase{"XBeyondThenYTestOnANewYAboveZero", "0,5", "1000000", "0,5", "1000000", 2, 3},
        FarCase{"XBeyondThenYTestOnANewYOfZero", "0,5", "1000000", "0,5", "1000000", 1, 0}),
    ByName());

// A point exactly at the limit lands on the surface (scales 4000000: 1000000 is three quarters
// across, pixel 450 of 600; y = 0 is row 266 of 533).
TEST_F(EngineTest, APointAtTheLimitLeavesAMark) {
    setFields({{Field::txt_x_Start, "0"}, {Field::txt_y_Start, "0"}});
    setFields({{Field::txt_x_offset, "1000000"}});
    setScales("4000000");
    PassLog log;
    gen.setPassObserver(&log);
    gen.Run_Start(1);
    ASSERT_EQ(log.records.size(), 1u);
    EXPECT_EQ(log.records[0].px, 1000000.0);
    EXPECT_EQ(host.pixelAt(450, 266), log.records[0].argb);
    EXPECT_EQ(host.paintedPixels(), 1u);
}

// --- The recovery block --------------------------------------------------------------------

class Recovery : public EngineTest {
protected:
    Recovery() { gen.setPassObserver(&log); }
    PassLog log;
};

// Form 1, formula 1, from (9, 18, 10), with dice 1, 2, 3 and zz = 0 in the first pass:
// u = 1·1·9/9 = 1, v = 1·2·9/9 = 2, w = 3e38·2·10/9 does not fit. The block resets the point
// and clears; the formula step still runs, on u, v and the w that was there before.
TEST_F(Recovery, AfterAMatrixFailureTheFormulaStepSetsThePoint) {
    setGrid({"1", "1", "0", "0", "0", "0", "0", "0", "3e38", "0", "0", "0"});
    setFields({{Field::txt_x_Start, "9"}, {Field::txt_y_Start, "18"}, {Field::txt_z_Start, "10"}});
    gen.uvw[3] = 7;
    gen.Run_Start(1);
    ASSERT_EQ(log.records.size(), 1u);
    EXPECT_TRUE(log.records[0].reset);
    EXPECT_EQ(log.records[0].px, 9.0);
    EXPECT_EQ(host.clearCount(), 1);
    EXPECT_EQ(gen.uvw, (std::array<float, 4>{0, 1, 2, 7}));
    EXPECT_EQ(std::tuple(gen.x, gen.y, gen.z), std::tuple(1.0, 2.0, 7.0));
    EXPECT_EQ(std::tuple(gen.x_next, gen.y_next, gen.z_next), std::tuple(1.0f, 2.0f, 7.0f));
}

// Form 6 with a-values of 3e38: u = v = w = 3e38, and formula 10's U + V does not fit. The
// reset point (0.01, 0.02, 0.03) survives, not the start values, and the next pass plots it.
TEST_F(Recovery, AfterAFormulaFailureTheResetPointSurvives) {
    gen.Matrix_Nr = 6;
    gen.Fktn = 10;
    setGrid({"0", "0", "0", "0", "0", "0", "0", "0", "0", "3e38", "3e38", "3e38"});
    setFields({{Field::txt_x_Start, "5"}, {Field::txt_y_Start, "6"}, {Field::txt_z_Start, "7"}});
    setScales("1");
    host.onPump([&](const RunProgress& progress) {
        if (progress.passes == 1) {
            // Between the passes: the state the failed pass left.
            EXPECT_EQ(std::tuple(gen.x, gen.y, gen.z), std::tuple(0.01, 0.02, 0.03));
            EXPECT_EQ(std::tuple(gen.x_next, gen.y_next, gen.z_next),
                      std::tuple(0.01f, 0.02f, 0.03f));
        }
    });
    gen.Run_Start(2);
    ASSERT_EQ(log.records.size(), 2u);
    EXPECT_TRUE(log.records[0].reset);
    EXPECT_EQ(log.records[0].px, 5.0);
    EXPECT_EQ(log.records[1].px, double(0.01f));
    EXPECT_EQ(log.records[1].py, double(0.02f));
    EXPECT_GE(host.clearCount(), 1);
}

// The pass goes on after the block: the dice are rolled with the same draws as in any pass.
TEST_F(Recovery, ThePassGoesOnWithTheRoll) {
    setGrid({"1", "1", "0", "0", "0", "0", "0", "0", "3e38", "0", "0", "0"});
    setFields({{Field::txt_x_Start, "9"}, {Field::txt_y_Start, "18"}, {Field::txt_z_Start, "10"}});
    gen.random() = Random::seeded(77);
    gen.Run_Start(1);
    SplitMixReference draws(77);
    draws.next();  // the colour's jitter
    EXPECT_EQ(gen.w[1], faceOf(1, draws.below(6)));
    EXPECT_EQ(gen.w[2], faceOf(2, draws.below(6)));
    EXPECT_EQ(gen.w[3], faceOf(3, draws.below(6)));
    EXPECT_TRUE(log.records.at(0).reset);
}

// Only a failure resets: the same start without the huge coefficient runs clean.
TEST_F(Recovery, NoFailureNoReset) {
    setGrid({"1", "1", "0", "0", "0", "0", "0", "0", "3", "0", "0", "0"});
    setFields({{Field::txt_x_Start, "9"}, {Field::txt_y_Start, "18"}, {Field::txt_z_Start, "10"}});
    gen.Run_Start(1);
    EXPECT_FALSE(log.records.at(0).reset);
    EXPECT_EQ(host.clearCount(), 0);
    EXPECT_EQ(gen.z, double(static_cast<float>((3.0 * 2 * 10) / 9)));  // w = m33·w2·z/9
}

// --- The colour a point is plotted in ------------------------------------------------------

class PlotColour : public EngineTest {
protected:
    PlotColour() { gen.setPassObserver(&log); }
    PassLog log;
};

// Ring colouring plots in palette colour Ring: at the centre with scales 10 (h = 5) and a
// jitter below 0.5 the ring is 10, green; beyond h the ring of Init_State, 4, stays: dark red.
TEST_F(PlotColour, RingsPlotInThePalette) {
    gen.Farbe = 1;
    setScales("10");
    setFields({{Field::txt_x_Start, "0"}, {Field::txt_y_Start, "0"}});
    gen.random() =
        Random::seeded(seedWhere([](SplitMixReference& r) { return r.uniform() < 0.3; }));
    gen.Run_Start(1);
    EXPECT_EQ(gen.Ring, 10);
    EXPECT_EQ(log.records.at(0).argb, 0xFF00FF00u);

    log.records.clear();
    setFields({{Field::txt_x_Start, "6"}});
    gen.Ring = 4;
    gen.Run_Start(1);
    EXPECT_EQ(log.records.at(0).argb, 0xFF800000u);
}

// The dice colouring plots (col_R, col_G, col_B): at the centre, mode 0, dice 1, 2, 3 inside
// the disk: (9, 18, 27).
TEST_F(PlotColour, DiceColourPlotsItsRgb) {
    setScales("10");
    setFields({{Field::txt_x_Start, "0"}, {Field::txt_y_Start, "0"}});
    gen.Run_Start(1);
    EXPECT_EQ(log.records.at(0).argb, 0xFF09121Bu);
}

// The disk is measured from the point's own origin, while the point is plotted with the
// offsets: (0, 0) with an x offset of 3 and scales 20 (disk radius 2.5) is inside, at 3.
TEST_F(PlotColour, TheDiskIsCentredOnTheOffsets) {
    setScales("20");
    setFields({{Field::txt_x_Start, "0"}, {Field::txt_y_Start, "0"}, {Field::txt_x_offset, "3"}});
    gen.Run_Start(1);
    EXPECT_EQ(log.records.at(0).px, 3.0);
    EXPECT_EQ(log.records.at(0).argb, 0xFF09121Bu);
}

// The same for the rings: (0, 0) is ring 10 (r < 0.1 h = 1 with a jitter below 1), at 3.
TEST_F(PlotColour, TheRingsAreCentredOnTheOffsets) {
    gen.Farbe = 1;
    setScales("20");
    setFields({{Field::txt_x_Start, "0"}, {Field::txt_y_Start, "0"}, {Field::txt_x_offset, "3"}});
    gen.random() =
        Random::seeded(seedWhere([](SplitMixReference& r) { return r.uniform() < 0.3; }));
    gen.Run_Start(1);
    EXPECT_EQ(log.records.at(0).px, 3.0);
    EXPECT_EQ(gen.Ring, 10);
}

}  // namespace
}  // namespace fraktale
