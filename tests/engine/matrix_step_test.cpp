// SPDX-License-Identifier: GPL-3.0-or-later
// Matrix step: every row of the six forms against a transcription of the forms' table.
#include <array>
#include <string>

#include "engine_fixture.h"
#include "param_names.h"

namespace fraktale {
namespace {

using testing_support::EngineTest;

// The forms as their table reads: each output row is three terms, term c of row r weighted by
// coefficient m_rc, one die and one coordinate. Forms 1 to 5 add m_r0 times the dice sum and
// divide the whole by 9; form 6 takes the first term only, divides it by 9 and adds m_r0.
enum Coord { X, Y, Z };
struct Term {
    int die;
    Coord coord;
};
using Row = std::array<Term, 3>;

constexpr std::array<std::array<Row, 3>, 7> kForms{{
    {},
    // 1: the dice rotate through the rows.
    {{{{{1, X}, {2, Y}, {3, Z}}}, {{{2, X}, {3, Y}, {1, Z}}}, {{{3, X}, {1, Y}, {2, Z}}}}},
    // 2: every row uses w1, w2, w3 in column order.
    {{{{{1, X}, {2, Y}, {3, Z}}}, {{{1, X}, {2, Y}, {3, Z}}}, {{{1, X}, {2, Y}, {3, Z}}}}},
    // 3: dice as in form 1, each row on one coordinate.
    {{{{{1, X}, {2, X}, {3, X}}}, {{{2, Y}, {3, Y}, {1, Y}}}, {{{3, Z}, {1, Z}, {2, Z}}}}},
    // 4: dice as in form 2, each row on one coordinate.
    {{{{{1, X}, {2, X}, {3, X}}}, {{{1, Y}, {2, Y}, {3, Y}}}, {{{1, Z}, {2, Z}, {3, Z}}}}},
    // 5: one die per row.
    {{{{{1, X}, {1, X}, {1, X}}}, {{{2, Y}, {2, Y}, {2, Y}}}, {{{3, Z}, {3, Z}, {3, Z}}}}},
    // 6: the first term of each row only.
    {{{{{1, X}}}, {{{2, Y}}}, {{{3, Z}}}}},
}};

// Whole numbers and halves throughout, so every sum below is exact in double precision and
// the only rounding is the store to single precision, as in the rule.
struct Inputs {
    const char* name;
    std::array<int, 4> dice;  // used 1..3
    float zz;
    std::array<double, 3> point;
    std::array<std::array<float, 4>, 4> m;  // m[r][c]: r = 1..3 output, c = 0 a-value, 1..3
};

constexpr Inputs kMixed{
    .name = "Mixed",
    .dice = {0, 2, 5, 7},
    .zz = 14,
    .point = {3, -11, 13},
    .m = {{{}, {29, 2, -3, 5}, {-31, 7, -11, 13}, {37, -17, 19, 23}}},
};
constexpr Inputs kHalves{
    .name = "Halves",
    .dice = {0, 9, 4, 3},
    .zz = 16,
    .point = {-0.5, 2.5, 6},
    .m = {{{}, {-1.5, 0.5, 4, -2.5}, {2, -3.5, 1.5, 6}, {-4.5, 8, -0.5, 3}}},
};
constexpr Inputs kFixedDice{
    .name = "FixedDice",
    .dice = {0, 1, 1, 1},
    .zz = 1,
    .point = {7, 5, -3},
    .m = {{{}, {-1, 6, 1, 8}, {0, 7, 5, 3}, {1, 2, 9, 4}}},
};

float expectedOutput(int form, int row, const Inputs& in) {
    const Row& terms = kForms[form][row - 1];
    if (form == 6) {
        const Term t = terms[0];
        return static_cast<float>(in.m[row][1] * in.dice[t.die] * in.point[t.coord] / 9 +
                                  in.m[row][0]);
    }
    double sum = 0;
    for (int c = 1; c <= 3; ++c) {
        const Term t = terms[c - 1];
        sum += in.m[row][c] * in.dice[t.die] * in.point[t.coord];
    }
    sum += in.m[row][0] * in.zz;
    return static_cast<float>(sum / 9);
}

struct FormCase {
    int form;
    const Inputs* inputs;
};

class MatrixFixture : public EngineTest {
protected:
    void set(const Inputs& in) {
        for (int die = 1; die <= 3; ++die) {
            gen.w[die] = static_cast<std::int16_t>(in.dice[die]);
        }
        gen.zz = in.zz;
        gen.x = in.point[X];
        gen.y = in.point[Y];
        gen.z = in.point[Z];
        float* const m[4][4] = {{},
                                {&gen.m10, &gen.m11, &gen.m12, &gen.m13},
                                {&gen.m20, &gen.m21, &gen.m22, &gen.m23},
                                {&gen.m30, &gen.m31, &gen.m32, &gen.m33}};
        for (int r = 1; r <= 3; ++r) {
            for (int c = 0; c <= 3; ++c) {
                *m[r][c] = in.m[r][c];
            }
        }
    }
};

class MatrixForm : public MatrixFixture, public ::testing::WithParamInterface<FormCase> {};

TEST_P(MatrixForm, EveryRowFollowsTheTable) {
    const FormCase& c = GetParam();
    set(*c.inputs);
    gen.Matrix_Nr = static_cast<std::int16_t>(c.form);
    ASSERT_TRUE(gen.Matrix_Step());
    EXPECT_EQ(gen.uvw[1], expectedOutput(c.form, 1, *c.inputs)) << "u";
    EXPECT_EQ(gen.uvw[2], expectedOutput(c.form, 2, *c.inputs)) << "v";
    EXPECT_EQ(gen.uvw[3], expectedOutput(c.form, 3, *c.inputs)) << "w";
}

std::vector<FormCase> formCases() {
    std::vector<FormCase> cases;
    for (int form = 1; form <= 6; ++form) {
        for (const Inputs* in : {&kMixed, &kHalves, &kFixedDice}) {
            cases.push_back({form, in});
        }
    }
    return cases;
}

std::string formCaseName(const ::testing::TestParamInfo<FormCase>& row) {
    return "Form" + std::to_string(row.param.form) + "_" + row.param.inputs->name;
}

INSTANTIATE_TEST_SUITE_P(Forms, MatrixForm, ::testing::ValuesIn(formCases()), formCaseName);

// A few rows worked by hand from the table, as a check on the transcription above.
struct HandCase {
    const char* name;
    int form;
    std::array<float, 4> expected;  // used 1..3
};

class MatrixByHand : public MatrixFixture, public ::testing::WithParamInterface<HandCase> {};

constexpr float ninth(double sum) {
    return static_cast<float>(sum / 9);
}

// With kMixed: dice 2, 5, 7, zz 14, point (3, -11, 13).
TEST_P(MatrixByHand, MixedInputs) {
    set(kMixed);
    gen.Matrix_Nr = static_cast<std::int16_t>(GetParam().form);
    ASSERT_TRUE(gen.Matrix_Step());
    EXPECT_EQ(gen.uvw[1], GetParam().expected[1]);
    EXPECT_EQ(gen.uvw[2], GetParam().expected[2]);
    EXPECT_EQ(gen.uvw[3], GetParam().expected[3]);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, MatrixByHand,
    ::testing::Values(
        // u = (2·2·3 + (-3)·5·(-11) + 5·7·13 + 29·14) / 9 = (12 + 165 + 455 + 406) / 9
        // v = (7·5·3 + (-11)·7·(-11) + 13·2·13 + (-31)·14) / 9 = (105 + 847 + 338 - 434) / 9
        // w = (-17·7·3 + 19·2·(-11) + 23·5·13 + 37·14) / 9 = (-357 - 418 + 1495 + 518) / 9
        HandCase{"Form1", 1, {0, ninth(1038), ninth(856), ninth(1238)}},
        // u as form 1; v = (7·2·3 + (-11)·5·(-11) + 13·7·13 - 434) / 9 = (42 + 605 + 1183 - 434)
        // w = (-17·2·3 + 19·5·(-11) + 23·7·13 + 518) / 9 = (-102 - 1045 + 2093 + 518) / 9
        HandCase{"Form2", 2, {0, ninth(1038), ninth(1396), ninth(1464)}},
        // u = (2·2 + (-3)·5 + 5·7)·3 + 406 = 72 + 406; v = (7·5 + (-11)·7 + 13·2)·(-11) - 434
        // = 176 - 434; w = (-17·7 + 19·2 + 23·5)·13 + 518 = 442 + 518
        HandCase{"Form3", 3, {0, ninth(478), ninth(-258), ninth(960)}},
        // u as form 3; v = (7·2 + (-11)·5 + 13·7)·(-11) - 434 = -550 - 434;
        // w = (-17·2 + 19·5 + 23·7)·13 + 518 = 2886 + 518
        HandCase{"Form4", 4, {0, ninth(478), ninth(-984), ninth(3404)}},
        // u = (2 - 3 + 5)·2·3 + 406 = 430; v = (7 - 11 + 13)·5·(-11) - 434 = -929;
        // w = (-17 + 19 + 23)·7·13 + 518 = 2793
        HandCase{"Form5", 5, {0, ninth(430), ninth(-929), ninth(2793)}},
        // u = 2·2·3/9 + 29; v = 7·5·(-11)/9 - 31; w = -17·7·13/9 + 37: no dice sum, no ninth
        // of the a-value.
        HandCase{"Form6",
                 6,
                 {0, static_cast<float>(12.0 / 9 + 29), static_cast<float>(-385.0 / 9 - 31),
                  static_cast<float>(-1547.0 / 9 + 37)}}),
    testing_support::ByName());

// The worked example: the coefficients after Init_State, dice 1, 2, 3 and zz = 6 take the start
// point to u = (0.006 + 0.004 + 0.072 - 6)/9, v = (0.014 + 0.03 + 0.009)/9, w = (0.006 +
// 0.018 + 0.024 + 6)/9.
TEST_F(EngineTest, MatrixStepOfTheStartPoint) {
    gen.zz = 6;
    ASSERT_TRUE(gen.Matrix_Step());
    EXPECT_NEAR(gen.uvw[1], -0.6575556, 1e-6);
    EXPECT_NEAR(gen.uvw[2], 0.0058889, 1e-6);
    EXPECT_NEAR(gen.uvw[3], 0.672, 1e-6);
}

// An output that does not fit single precision ends the step: it and the later ones keep what
// they held, the earlier ones are stored.
struct OverflowCase {
    int form;
    int output;  // 1..3
};

class MatrixOverflow : public EngineTest, public ::testing::WithParamInterface<OverflowCase> {};

TEST_P(MatrixOverflow, KeepsTheFailedOutputAndTheLaterOnes) {
    const OverflowCase& c = GetParam();
    gen.clearCoefficients();
    gen.m10 = gen.m20 = gen.m30 = 0;
    float* const firstColumn[4] = {nullptr, &gen.m11, &gen.m21, &gen.m31};
    *firstColumn[c.output] = 3e38f;  // times a die of 9 and a coordinate of 10, over 9: 3e39
    gen.w = {0, 9, 9, 9};
    gen.zz = 27;
    gen.x = gen.y = gen.z = 10;
    gen.uvw = {0, 11, 22, 33};
    gen.Matrix_Nr = static_cast<std::int16_t>(c.form);
    EXPECT_FALSE(gen.Matrix_Step());
    const float kept[4] = {0, 11, 22, 33};
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(gen.uvw[k], k < c.output ? 0.0f : kept[k]) << "output " << k;
    }
}

std::vector<OverflowCase> overflowCases() {
    std::vector<OverflowCase> cases;
    for (int form = 1; form <= 6; ++form) {
        for (int output = 1; output <= 3; ++output) {
            cases.push_back({form, output});
        }
    }
    return cases;
}

std::string overflowCaseName(const ::testing::TestParamInfo<OverflowCase>& row) {
    return "Form" + std::to_string(row.param.form) + "_" + "uvw"[row.param.output - 1];
}

INSTANTIATE_TEST_SUITE_P(Forms, MatrixOverflow, ::testing::ValuesIn(overflowCases()),
                         overflowCaseName);

// The menus offer only 1..6; any other number leaves u, v, w as they are.
class MatrixOtherNumber : public EngineTest, public ::testing::WithParamInterface<int> {};

TEST_P(MatrixOtherNumber, LeavesTheOutputs) {
    gen.uvw = {0, 11, 22, 33};
    gen.zz = 6;
    gen.Matrix_Nr = static_cast<std::int16_t>(GetParam());
    EXPECT_TRUE(gen.Matrix_Step());
    EXPECT_EQ(gen.uvw, (std::array<float, 4>{0, 11, 22, 33}));
}

std::string otherNumberName(const ::testing::TestParamInfo<int>& row) {
    return row.param < 0 ? std::string("Minus1") : "Form" + std::to_string(row.param);
}

INSTANTIATE_TEST_SUITE_P(Numbers, MatrixOtherNumber, ::testing::Values(0, 7, -1), otherNumberName);

}  // namespace
}  // namespace fraktale
