// SPDX-License-Identifier: GPL-3.0-or-later
// Formula step: the rotation, the symmetry tables and every branch of the eleven formulas.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "draw_reference.h"
#include "engine_fixture.h"
#include "param_names.h"

namespace fraktale {
namespace {

using testing_support::ByName;
using testing_support::EngineTest;
using testing_support::P;
using testing_support::seedWhere;
using testing_support::SplitMixReference;

// --- Rotate_Indices ------------------------------------------------------------------------

struct RotationCase {
    const char* name;
    int Zykl;
    std::array<int, 3> before, after;
};

class Rotation : public EngineTest, public ::testing::WithParamInterface<RotationCase> {};

TEST_P(Rotation, AdvancesOrResets) {
    const RotationCase& c = GetParam();
    gen.Zykl = static_cast<std::uint8_t>(c.Zykl);
    gen.i1 = static_cast<std::int16_t>(c.before[0]);
    gen.i2 = static_cast<std::int16_t>(c.before[1]);
    gen.i3 = static_cast<std::int16_t>(c.before[2]);
    gen.Rotate_Indices();
    EXPECT_EQ((std::array<int, 3>{gen.i1, gen.i2, gen.i3}), c.after);
}

INSTANTIATE_TEST_SUITE_P(Indices, Rotation,
                         ::testing::Values(RotationCase{"OffFromUVW", 0, {1, 2, 3}, {1, 2, 3}},
                                           RotationCase{"OffFromVWU", 0, {2, 3, 1}, {1, 2, 3}},
                                           RotationCase{"OffFromWUV", 0, {3, 1, 2}, {1, 2, 3}},
                                           RotationCase{"OnFromUVW", 1, {1, 2, 3}, {2, 3, 1}},
                                           RotationCase{"OnFromVWU", 1, {2, 3, 1}, {3, 1, 2}},
                                           RotationCase{
                                               "OnFromWUVWrapsToOne", 1, {3, 1, 2}, {1, 2, 3}}),
                         ByName());

// --- Fill_Sym_Tables -----------------------------------------------------------------------

class SymTables : public EngineTest, public ::testing::WithParamInterface<int> {
protected:
    // Marks every entry, so that untouched ones show.
    void mark() {
        for (std::size_t i = 0; i < gen.cos_tab.size(); ++i) {
            gen.cos_tab[i] = 100.0 + static_cast<double>(i);
            gen.sin_tab[i] = -100.0 - static_cast<double>(i);
        }
    }
};

TEST_P(SymTables, FillEntriesBelowNAndLeaveTheRest) {
    const int n = GetParam();
    mark();
    gen.sym = static_cast<std::int16_t>(n);
    gen.Fill_Sym_Tables();
    for (int i = 0; i <= 100; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (i < n) {
            EXPECT_EQ(gen.cos_tab[at], std::cos(2 * P * i / n)) << "entry " << i;
            EXPECT_EQ(gen.sin_tab[at], std::sin(2 * P * i / n)) << "entry " << i;
        } else {
            EXPECT_EQ(gen.cos_tab[at], 100.0 + i) << "entry " << i;
            EXPECT_EQ(gen.sin_tab[at], -100.0 - i) << "entry " << i;
        }
    }
}

// A smaller symmetry after a larger one leaves the larger one's entries above it.
TEST_P(SymTables, ASmallerSymmetryKeepsTheLargerOnesEntries) {
    const int n = GetParam();
    mark();
    gen.sym = 9;
    gen.Fill_Sym_Tables();
    gen.sym = static_cast<std::int16_t>(n);
    gen.Fill_Sym_Tables();
    for (int i = 0; i < 9; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const int from = i < n ? n : 9;
        EXPECT_EQ(gen.cos_tab[at], std::cos(2 * P * i / from)) << "entry " << i;
        EXPECT_EQ(gen.sin_tab[at], std::sin(2 * P * i / from)) << "entry " << i;
    }
}

std::string symmetryName(const ::testing::TestParamInfo<int>& row) {
    return std::string("N").append(std::to_string(row.param));
}

INSTANTIATE_TEST_SUITE_P(Symmetries, SymTables, ::testing::Range(1, 10), symmetryName);

// --- The eleven formulas -------------------------------------------------------------------

// The coefficients formula 8 reads; the other formulas read none.
constexpr float m11 = 2, m12 = -3, m13 = 5, m10 = 7;
constexpr float m21 = -11, m22 = 13, m23 = 17, m20 = -19;

struct FormulaCase {
    std::string name;
    int Fktn;
    int form = 1;
    int sym = 3;
    int Zykl = 0;
    int i1Before = 1;  // with rotation on, the step advances this by one first
    std::array<int, 4> dice = {0, 2, 5, 7};
    std::array<float, 4> uvw = {};
    std::array<double, 3> point = {1, -2, 3};  // before the step
    float zz = 14;
    double leftoverC = 0, leftoverS = 0;  // formula 6: table entry n, left by earlier fills
    int k = 0;                            // formula 7: the drawn table index
    bool reflected = false;               // formulas 6 to 8: the drawn reflection
    std::array<double, 3> expected;
};

class Formula : public EngineTest, public ::testing::WithParamInterface<FormulaCase> {
protected:
    static int draws(const FormulaCase& c) {
        return c.Fktn == 7 ? 2 : (c.Fktn == 6 || c.Fktn == 8) ? 1 : 0;
    }

    // Sets the state of the case and a seed whose draws give its table index and reflection;
    // returns the seed.
    std::uint64_t prepare(const FormulaCase& c) {
        gen.Fktn = static_cast<std::int16_t>(c.Fktn);
        gen.Matrix_Nr = static_cast<std::int16_t>(c.form);
        gen.sym = static_cast<std::int16_t>(c.sym);
        gen.Zykl = static_cast<std::uint8_t>(c.Zykl);
        const std::int16_t rotation[4][3] = {{}, {1, 2, 3}, {2, 3, 1}, {3, 1, 2}};
        gen.i1 = rotation[c.i1Before][0];
        gen.i2 = rotation[c.i1Before][1];
        gen.i3 = rotation[c.i1Before][2];
        for (int die = 1; die <= 3; ++die) {
            gen.w[die] = static_cast<std::int16_t>(c.dice[die]);
        }
        gen.uvw = c.uvw;
        gen.x = c.point[0];
        gen.y = c.point[1];
        gen.z = c.point[2];
        gen.zz = c.zz;
        gen.m11 = m11, gen.m12 = m12, gen.m13 = m13, gen.m10 = m10;
        gen.m21 = m21, gen.m22 = m22, gen.m23 = m23, gen.m20 = m20;
        gen.m31 = 23, gen.m32 = 29, gen.m33 = 31, gen.m30 = 37;  // read by no formula
        gen.cos_tab[static_cast<std::size_t>(c.sym)] = c.leftoverC;
        gen.sin_tab[static_cast<std::size_t>(c.sym)] = c.leftoverS;
        const std::uint64_t seed = seedWhere([&](SplitMixReference& r) {
            if (c.Fktn == 7 && r.below(c.sym) != c.k) {
                return false;
            }
            return draws(c) == 0 || (r.below(2) == 1) == c.reflected;
        });
        gen.random() = Random::seeded(seed);
        return seed;
    }
};

TEST_P(Formula, GivesTheRulesPoint) {
    const FormulaCase& c = GetParam();
    const std::uint64_t seed = prepare(c);
    ASSERT_TRUE(gen.Formula_Step());
    EXPECT_DOUBLE_EQ(gen.x, c.expected[0]);
    EXPECT_DOUBLE_EQ(gen.y, c.expected[1]);
    EXPECT_DOUBLE_EQ(gen.z, c.expected[2]);
    EXPECT_EQ(gen.x_next, static_cast<float>(gen.x));
    EXPECT_EQ(gen.y_next, static_cast<float>(gen.y));
    EXPECT_EQ(gen.z_next, static_cast<float>(gen.z));
    SplitMixReference after(seed);
    for (int i = 0; i < draws(c); ++i) {
        after.next();
    }
    EXPECT_EQ(gen.random().state(), after.state()) << "draws";
}

// Values stored in single precision, as the matrix step leaves them.
constexpr double f(float value) {
    return value;
}

// A value rounded once to single precision, as a store into a single-precision variable does.
constexpr double single(double value) {
    return static_cast<float>(value);
}

std::vector<FormulaCase> formulaCases() {
    std::vector<FormulaCase> cases;
    const auto add = [&](FormulaCase c) { cases.push_back(std::move(c)); };

    // 1: the outputs as they are, in rotated order when rotation is on.
    const std::array<float, 4> ints = {0, 3, -5, 12};
    add({.name = "F1_RotationOff", .Fktn = 1, .i1Before = 2, .uvw = ints, .expected = {3, -5, 12}});
    add({.name = "F1_RotatedVWU",
         .Fktn = 1,
         .Zykl = 1,
         .i1Before = 1,
         .uvw = ints,
         .expected = {-5, 12, 3}});
    add({.name = "F1_RotatedWUV",
         .Fktn = 1,
         .Zykl = 1,
         .i1Before = 2,
         .uvw = ints,
         .expected = {12, 3, -5}});
    add({.name = "F1_RotationWraps",
         .Fktn = 1,
         .Zykl = 1,
         .i1Before = 3,
         .uvw = ints,
         .expected = {3, -5, 12}});
    // Numbers the menu does not offer are formula 1.
    add({.name = "Other0_AsFormula1", .Fktn = 0, .uvw = ints, .expected = {3, -5, 12}});
    add({.name = "Other12_AsFormula1", .Fktn = 12, .uvw = ints, .expected = {3, -5, 12}});

    // 2: U - V, V - W, W - U.
    add({.name = "F2_RotationOff", .Fktn = 2, .uvw = ints, .expected = {8, -17, 9}});
    // (U, V, W) = (-5, 12, 3)
    add({.name = "F2_RotatedVWU",
         .Fktn = 2,
         .Zykl = 1,
         .i1Before = 1,
         .uvw = ints,
         .expected = {-17, 9, 8}});

    // 3: cos U / w1, sin V / w2, tan W / w3, the dice never rotated.
    const std::array<float, 4> small = {0, 0.5f, -1.25f, 0.75f};
    add({.name = "F3_RotationOff",
         .Fktn = 3,
         .uvw = small,
         .expected = {std::cos(0.5) / 2, std::sin(-1.25) / 5, std::tan(0.75) / 7}});
    add({.name = "F3_RotatedUsesTheDiceInOrder",
         .Fktn = 3,
         .Zykl = 1,
         .i1Before = 1,
         .uvw = small,
         .expected = {std::cos(-1.25) / 2, std::sin(0.75) / 5, std::tan(0.5) / 7}});

    // 4: U cos(2P U / n), V sin(2P V / n), W tan(2P W) / n: the tangent's argument undivided.
    const std::array<float, 4> tenths = {0, 0.3f, -0.7f, 0.2f};
    const double a = f(0.3f), b = f(-0.7f), c = f(0.2f);
    add({.name = "F4_N3",
         .Fktn = 4,
         .sym = 3,
         .uvw = tenths,
         .expected = {a * std::cos(2 * P * a / 3), b * std::sin(2 * P * b / 3),
                      c * std::tan(2 * P * c) / 3}});
    add({.name = "F4_N5_RotatedVWU",
         .Fktn = 4,
         .sym = 5,
         .Zykl = 1,
         .i1Before = 1,
         .uvw = tenths,
         .expected = {b * std::cos(2 * P * b / 5), c * std::sin(2 * P * c / 5),
                      a * std::tan(2 * P * a) / 5}});

    // 5: U + cos(2P U / n), V + sin(2P V / n), W + tan(2P W) / n.
    add({.name = "F5_N3",
         .Fktn = 5,
         .sym = 3,
         .uvw = tenths,
         .expected = {a + std::cos(2 * P * a / 3), b + std::sin(2 * P * b / 3),
                      c + std::tan(2 * P * c) / 3}});
    add({.name = "F5_N7_RotatedWUV",
         .Fktn = 5,
         .sym = 7,
         .Zykl = 1,
         .i1Before = 2,
         .uvw = tenths,
         .expected = {c + std::cos(2 * P * c / 7), a + std::sin(2 * P * a / 7),
                      b + std::tan(2 * P * b) / 7}});

    // 6, with c = 0.75 and s = -0.25 left in entry n. Rows branch (forms 1, 3, 5):
    // x = (cU + sV + w(i3) W)/9, y = (sV + cW + w(i1) U)/9, z = (cW + sU + w(i2) V)/9; the other
    // forms: x = z = (cU + sV + w(i3) W)/9, y = (sU + cV + w(i3) W)/9. Dice 2, 5, 7.
    // Unrotated (U, V, W) = (4, -8, 12), w(i) = (2, 5, 7):
    //   rows:  x = (3 + 2 + 84)/9 = 89/9, y = (2 + 9 + 8)/9 = 19/9, z = (9 - 1 - 40)/9 = -32/9
    //   other: x = z = 89/9, y = (-1 - 6 + 84)/9 = 77/9
    // Rotated once (U, V, W) = (-8, 12, 4), w(i) = (5, 7, 2):
    //   rows:  x = (-6 - 3 + 8)/9 = -1/9, y = (-3 + 3 - 40)/9 = -40/9, z = (3 + 2 + 84)/9 = 89/9
    //   other: x = z = -1/9, y = (2 + 9 + 8)/9 = 19/9
    const std::array<float, 4> six = {0, 4, -8, 12};
    for (int form = 1; form <= 6; ++form) {
        const bool rows = form % 2 == 1;
        const bool reflected = form >= 4;
        const double sign = reflected ? -1 : 1;
        add({.name = "F6_Form" + std::to_string(form) + (reflected ? "_Reflected" : ""),
             .Fktn = 6,
             .form = form,
             .sym = 4,
             .uvw = six,
             .leftoverC = 0.75,
             .leftoverS = -0.25,
             .reflected = reflected,
             .expected = rows ? std::array<double, 3>{89.0 / 9, sign * 19 / 9, -32.0 / 9}
                              : std::array<double, 3>{89.0 / 9, sign * 77 / 9, 89.0 / 9}});
        add({.name = "F6_Form" + std::to_string(form) + "_RotatedVWU",
             .Fktn = 6,
             .form = form,
             .sym = 2,
             .Zykl = 1,
             .i1Before = 1,
             .uvw = six,
             .leftoverC = 0.75,
             .leftoverS = -0.25,
             .expected = rows ? std::array<double, 3>{-1.0 / 9, -40.0 / 9, 89.0 / 9}
                              : std::array<double, 3>{-1.0 / 9, 19.0 / 9, -1.0 / 9}});
    }

    // 7: k drawn from 0..n-1, then x = cU - sV/n, y = sU + cV/n, z = sU - cV/n with c, s the
    // table's entry k, cos and sin of 2P k/n; only the second product is divided by n.
    const std::array<float, 4> seven = {0, 8, -12, 20};
    struct Draw {
        int n, k;
        bool reflected;
        int i1Before;
    };
    for (const Draw d :
         {Draw{4, 0, false, 0}, Draw{4, 1, true, 0}, Draw{4, 2, false, 0}, Draw{4, 3, false, 0},
          Draw{1, 0, true, 0}, Draw{9, 8, false, 0}, Draw{5, 2, true, 1}, Draw{3, 1, false, 2}}) {
        const double C = std::cos(2 * P * d.k / d.n), S = std::sin(2 * P * d.k / d.n);
        const int at[3][3] = {{1, 2, 3}, {2, 3, 1}, {3, 1, 2}};
        const double U = seven[static_cast<std::size_t>(at[d.i1Before][0])];
        const double V = seven[static_cast<std::size_t>(at[d.i1Before][1])];
        const double sign = d.reflected ? -1 : 1;
        add({.name = "F7_N" + std::to_string(d.n) + "_K" + std::to_string(d.k) +
                     (d.reflected ? "_Reflected" : "") +
                     (d.i1Before == 0   ? ""
                      : d.i1Before == 1 ? "_RotatedVWU"
                                        : "_RotatedWUV"),
             .Fktn = 7,
             .sym = d.n,
             .Zykl = d.i1Before == 0 ? 0 : 1,
             .i1Before = d.i1Before == 0 ? 1 : d.i1Before,
             .uvw = seven,
             .k = d.k,
             .reflected = d.reflected,
             .expected = {C * U - S * V / d.n, sign * (S * U + C * V / d.n), S * U - C * V / d.n}});
    }
    // By hand, n = 4: entry 1 is a quarter turn, c ~ 0, s ~ 1: x ~ -(-12)/4 = 3, y ~ 8 (then
    // reflected), z ~ 8; entry 2 is a half turn: x ~ -8, y ~ -12/4 = -3, z ~ 3.

    // 8: e and d in single precision with the point before the step (1, -2, 3), zz = 14, the
    // coefficients above; the new point is (e, d, -d), then the reflection. Rows branch:
    //   e = (m11 U x + m12 U y + m13 U z + m10 zz)/n, d = (m21 V x + m22 V y + m23 V z + m20 zz)/n
    // other forms:
    //   e = (m11 U x + m12 V y + m13 W z + m10 zz)/n, d = (m21 U x + m22 V y + m23 W z + m20 zz)/n
    // Unrotated (U, V, W) = (4, -5, 6), n = 3:
    //   rows:  e = (8 + 24 + 60 + 98)/3 = 190/3, d = (55 + 130 - 255 - 266)/3 = -112
    //   other: e = (8 - 30 + 90 + 98)/3 = 166/3, d = (-44 + 130 + 306 - 266)/3 = 42
    // Rotated once (U, V, W) = (-5, 6, 4):
    //   rows:  e = (-10 - 30 - 75 + 98)/3 = -17/3, d = (-66 - 156 + 306 - 266)/3 = -182/3
    //   other: e = (-10 + 36 + 60 + 98)/3 = 184/3, d = (55 - 156 + 204 - 266)/3 = -163/3
    const std::array<float, 4> eight = {0, 4, -5, 6};
    for (int form = 1; form <= 6; ++form) {
        const bool rows = form % 2 == 1;
        const bool reflected = form <= 2;
        const double sign = reflected ? -1 : 1;
        const double e = rows ? single(190.0 / 3) : single(166.0 / 3);
        const double d = rows ? -112.0 : 42.0;
        add({.name = "F8_Form" + std::to_string(form) + (reflected ? "_Reflected" : ""),
             .Fktn = 8,
             .form = form,
             .uvw = eight,
             .reflected = reflected,
             .expected = {e, sign * d, -d}});
        const double er = rows ? single(-17.0 / 3) : single(184.0 / 3);
        const double dr = rows ? single(-182.0 / 3) : single(-163.0 / 3);
        add({.name = "F8_Form" + std::to_string(form) + "_RotatedVWU",
             .Fktn = 8,
             .form = form,
             .Zykl = 1,
             .i1Before = 1,
             .uvw = eight,
             .expected = {er, dr, -dr}});
    }
    // n = 7 divides by 7: rows e = 190/7, d = -336/7 = -48.
    add({.name = "F8_N7",
         .Fktn = 8,
         .sym = 7,
         .uvw = eight,
         .expected = {single(190.0 / 7), -48, 48}});

    // 9: A = (w(i1) + w(i2)) (-1)^w(i1), B = (w(i2) + w(i3)) (-1)^w(i2),
    // C = (w(i3) + w(i1)) (-1)^w(i3), each over 9.
    add({.name = "F9_Dice234",
         .Fktn = 9,
         .dice = {0, 2, 3, 4},
         .expected = {5.0 / 9, -7.0 / 9, 6.0 / 9}});
    add({.name = "F9_Dice783",
         .Fktn = 9,
         .dice = {0, 7, 8, 3},
         .expected = {-15.0 / 9, 11.0 / 9, -10.0 / 9}});
    // w(i) = (5, 7, 2): A = 12 (-1)^5, B = 9 (-1)^7, C = 7 (-1)^2
    add({.name = "F9_Dice257_RotatedVWU",
         .Fktn = 9,
         .Zykl = 1,
         .i1Before = 1,
         .dice = {0, 2, 5, 7},
         .expected = {-12.0 / 9, -9.0 / 9, 7.0 / 9}});
    // w(i) = (6, 9, 4): A = 15 (-1)^6, B = 13 (-1)^9, C = 10 (-1)^4
    add({.name = "F9_Dice946_RotatedWUV",
         .Fktn = 9,
         .Zykl = 1,
         .i1Before = 2,
         .dice = {0, 9, 4, 6},
         .expected = {15.0 / 9, -13.0 / 9, 10.0 / 9}});

    // 10: A = (U + V)(-1)^w(i1), B = (V + W)(-1)^w(i2), C = (W + U)(-1)^w(i3), each over 9.
    const std::array<float, 4> quarters = {0, 1.5f, -4, 2.25f};
    // (U, V, W) = (1.5, -4, 2.25), w(i) = (2, 5, 8)
    add({.name = "F10_Dice258",
         .Fktn = 10,
         .dice = {0, 2, 5, 8},
         .uvw = quarters,
         .expected = {-2.5 / 9, 1.75 / 9, 3.75 / 9}});
    // (U, V, W) = (-4, 2.25, 1.5), w(i) = (4, 3, 7)
    add({.name = "F10_Dice743_RotatedVWU",
         .Fktn = 10,
         .Zykl = 1,
         .i1Before = 1,
         .dice = {0, 7, 4, 3},
         .uvw = quarters,
         .expected = {-1.75 / 9, -3.75 / 9, 2.5 / 9}});
    // A, B, C are singles: 1 + 2^-30 is held as 1.
    add({.name = "F10_SumsHeldInSinglePrecision",
         .Fktn = 10,
         .dice = {0, 2, 4, 2},
         .uvw = {0, 1, 0x1.0p-30f, 0},
         .expected = {1.0 / 9, 0x1.0p-30 / 9, 1.0 / 9}});

    // 11: a, b, c3 = U, V, W, those above 1000 divided by 1000; n - 2 times
    // f = w(i1) c3 - w(i2) b, g = w(i2) b - w(i3) a, h = w(i3) a - w(i1) c3, then a, b, c3 = f, g,
    // h; x = sin(f + g)(f - g)/n, y = cos(f - g)(f + g)/n, z = sin(h + g) cos(g - h)/n. Dice 2,
    // 5, 7.
    const std::array<float, 4> eleven = {0, 1, -2, 3};
    // Once: f = 2·3 - 5·(-2) = 16, g = 5·(-2) - 7·1 = -17, h = 7·1 - 2·3 = 1.
    add({.name = "F11_N3_OneRepetition",
         .Fktn = 11,
         .sym = 3,
         .uvw = eleven,
         .expected = {std::sin(-1.0) * 33 / 3, std::cos(33.0) * -1 / 3,
                      std::sin(-16.0) * std::cos(-18.0) / 3}});
    // Twice: from (16, -17, 1): f = 2·1 + 5·17 = 87, g = -85 - 112 = -197, h = 112 - 2 = 110.
    add({.name = "F11_N4_TwoRepetitions",
         .Fktn = 11,
         .sym = 4,
         .uvw = eleven,
         .expected = {std::sin(-110.0) * 284 / 4, std::cos(284.0) * -110 / 4,
                      std::sin(-87.0) * std::cos(-307.0) / 4}});
    // Three times: from (87, -197, 110): f = 220 + 985 = 1205, g = -985 - 609 = -1594,
    // h = 609 - 220 = 389.
    add({.name = "F11_N5_ThreeRepetitions",
         .Fktn = 11,
         .sym = 5,
         .uvw = eleven,
         .expected = {std::sin(-389.0) * 2799 / 5, std::cos(2799.0) * -389 / 5,
                      std::sin(-1205.0) * std::cos(-1983.0) / 5}});
    // Rotated: (a, b, c3) = (-2, 3, 1), w(i) = (5, 7, 2): f = 5 - 21 = -16, g = 21 + 4 = 25,
    // h = -4 - 5 = -9.
    add({.name = "F11_N3_RotatedVWU",
         .Fktn = 11,
         .sym = 3,
         .Zykl = 1,
         .i1Before = 1,
         .uvw = eleven,
         .expected = {std::sin(9.0) * -41 / 3, std::cos(-41.0) * 9 / 3,
                      std::sin(16.0) * std::cos(34.0) / 3}});
    // n = 1 and 2 repeat nothing: f = g = h = 0.
    add({.name = "F11_N1_Collapses", .Fktn = 11, .sym = 1, .uvw = eleven, .expected = {0, 0, 0}});
    add({.name = "F11_N2_Collapses", .Fktn = 11, .sym = 2, .uvw = eleven, .expected = {0, 0, 0}});
    // 1500 enters as 1.5, -1500 as it is, 2000 as 2: f = 4 + 7500 = 7504,
    // g = -7500 - 10.5 = -7510.5, h = 10.5 - 4 = 6.5.
    add({.name = "F11_LargePositiveValuesScaled",
         .Fktn = 11,
         .sym = 3,
         .uvw = {0, 1500, -1500, 2000},
         .expected = {std::sin(-6.5) * 15014.5 / 3, std::cos(15014.5) * -6.5 / 3,
                      std::sin(-7504.0) * std::cos(-7517.0) / 3}});
    // 1000 itself stays, 1125 enters as 1.125: f = -6 - 5.625 = -11.625,
    // g = 5.625 - 7000 = -6994.375, h = 7000 + 6 = 7006.
    add({.name = "F11_ThousandItselfStays",
         .Fktn = 11,
         .sym = 3,
         .uvw = {0, 1000, 1125, -3},
         .expected = {std::sin(-7006.0) * 6982.75 / 3, std::cos(6982.75) * -7006 / 3,
                      std::sin(11.625) * std::cos(-14000.375) / 3}});
    // Each of a, b, c3 alone: 1000 itself stays, 1001 enters as s, the single nearest 1.001.
    // a alone: f = 0, g = -7a, h = 7a (held in single precision), so z = sin 0 · ... = 0.
    const double s = single(1001 / 1000.0);
    add({.name = "F11_UOfThousandStays",
         .Fktn = 11,
         .uvw = {0, 1000, 0, 0},
         .expected = {std::sin(-7000.0) * 7000 / 3, std::cos(7000.0) * -7000 / 3, 0}});
    const double g7 = single(-7 * s);
    add({.name = "F11_UJustAboveThousandScaled",
         .Fktn = 11,
         .uvw = {0, 1001, 0, 0},
         .expected = {std::sin(g7) * -g7 / 3, std::cos(-g7) * g7 / 3, 0}});
    // b alone: f = -5b, g = 5b, h = 0, so x = sin 0 · ... = 0 and y = cos(-10b) · 0 = 0.
    add({.name = "F11_VOfThousandStays",
         .Fktn = 11,
         .uvw = {0, 0, 1000, 0},
         .expected = {0, 0, std::sin(5000.0) * std::cos(5000.0) / 3}});
    const double g5 = single(5 * s);
    add({.name = "F11_VJustAboveThousandScaled",
         .Fktn = 11,
         .uvw = {0, 0, 1001, 0},
         .expected = {0, 0, std::sin(g5) * std::cos(g5) / 3}});
    // c3 alone: f = 2 c3, g = 0, h = -2 c3.
    add({.name = "F11_WOfThousandStays",
         .Fktn = 11,
         .uvw = {0, 0, 0, 1000},
         .expected = {std::sin(2000.0) * 2000 / 3, std::cos(2000.0) * 2000 / 3,
                      std::sin(-2000.0) * std::cos(2000.0) / 3}});
    // 1001 enters as the single nearest 1.001: a = b = 0, so f = 2 c3, g = 0, h = -2 c3.
    const double c3 = s;
    add({.name = "F11_WJustAboveThousandScaled",
         .Fktn = 11,
         .sym = 3,
         .uvw = {0, 0, 0, 1001},
         .expected = {std::sin(2 * c3) * (2 * c3) / 3, std::cos(2 * c3) * (2 * c3) / 3,
                      std::sin(-2 * c3) * std::cos(2 * c3) / 3}});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Formulas, Formula, ::testing::ValuesIn(formulaCases()), ByName());

// --- Formula 6's leftovers as earlier fills leave them -------------------------------------

class FormulaSixLeftovers : public EngineTest {
protected:
    FormulaSixLeftovers() {
        gen.Fktn = 6;
        gen.w = {0, 2, 3, 4};
        gen.uvw = {0, 9, 18, 27};
        gen.random() = Random::seeded(seedWhere([](SplitMixReference& r) {
            return r.below(2) == 0 && r.below(2) == 0 && r.below(2) == 0;
        }));
    }
};

// A fresh program never filled entry 3: c = s = 0, and the point is (w(i3) W, w(i1) U,
// w(i2) V)/9 = (4·27, 2·9, 3·18)/9.
TEST_F(FormulaSixLeftovers, AFreshProgramHasZeroes) {
    gen.sym = 3;
    ASSERT_TRUE(gen.Formula_Step());
    EXPECT_EQ(gen.x, 12.0);
    EXPECT_EQ(gen.y, 2.0);
    EXPECT_EQ(gen.z, 6.0);
}

// After a symmetry of 6, entry 3 holds cos and sin of 2P·3/6, about -1 and 0, which n = 3
// then reads: x = (-9 + 4·27)/9 = 11.
TEST_F(FormulaSixLeftovers, ALargerSymmetryLeavesItsEntries) {
    gen.sym = 6;
    ASSERT_TRUE(gen.Formula_Step());
    gen.sym = 3;
    ASSERT_TRUE(gen.Formula_Step());
    const double c = std::cos(2 * P * 3 / 6), s = std::sin(2 * P * 3 / 6);
    EXPECT_DOUBLE_EQ(gen.x, (c * 9 + s * 18 + 4 * 27) / 9);
    EXPECT_DOUBLE_EQ(gen.y, (s * 18 + c * 27 + 2 * 9) / 9);
    EXPECT_DOUBLE_EQ(gen.z, (c * 27 + s * 9 + 3 * 18) / 9);
    EXPECT_NEAR(gen.x, 11, 1e-9);
}

// --- Failures ------------------------------------------------------------------------------

// A value that does not fit single precision abandons the step: the next point stays.
struct FailCase {
    const char* name;
    int Fktn;
    int sym;
    std::array<float, 4> uvw;
};

class FormulaFailure : public EngineTest, public ::testing::WithParamInterface<FailCase> {};

TEST_P(FormulaFailure, LeavesTheNextPoint) {
    const FailCase& c = GetParam();
    gen.Fktn = static_cast<std::int16_t>(c.Fktn);
    gen.sym = static_cast<std::int16_t>(c.sym);
    gen.Matrix_Nr = 2;
    gen.w = {0, 9, 9, 9};
    gen.uvw = c.uvw;
    gen.x = 3e38;
    gen.m11 = 1;
    // Formula 6 reads entry n: (U + V + 9 W)/9 = 11/9 of 3e38 is beyond single precision.
    gen.cos_tab[static_cast<std::size_t>(c.sym)] = 1;
    gen.sin_tab[static_cast<std::size_t>(c.sym)] = 1;
    gen.x_next = 1.5f;
    gen.y_next = 2.5f;
    gen.z_next = 3.5f;
    EXPECT_FALSE(gen.Formula_Step());
    EXPECT_EQ(gen.x_next, 1.5f);
    EXPECT_EQ(gen.y_next, 2.5f);
    EXPECT_EQ(gen.z_next, 3.5f);
}

constexpr float kBig = 3e38f;

INSTANTIATE_TEST_SUITE_P(
    Formulas, FormulaFailure,
    ::testing::Values(
        FailCase{"F6_NextPoint", 6, 3, {0, kBig, kBig, kBig}},
        // e = m11 U x / n = 3e38 · 3e38.
        FailCase{"F8_E", 8, 1, {0, kBig, 1, 1}},
        // A = U + V = 6e38, B = V + W, C = W + U.
        FailCase{"F10_A", 10, 3, {0, kBig, kBig, 0}}, FailCase{"F10_B", 10, 3, {0, 0, kBig, kBig}},
        FailCase{"F10_C", 10, 3, {0, kBig, 0, kBig}},
        // f = 9 c3 - 9 b = -2.7e39; g = 9 b - 9 a = 2.7e39 (negative values are not scaled).
        FailCase{"F11_F", 11, 3, {0, 0, 0, -kBig}}, FailCase{"F11_G", 11, 3, {0, -kBig, 0, 0}}),
    ByName());

}  // namespace
}  // namespace fraktale
