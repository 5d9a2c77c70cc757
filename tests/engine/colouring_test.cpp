// SPDX-License-Identifier: GPL-3.0-or-later
// Point colouring: the ten colour modes, the inner disk, the tie colours, fixed dice and the
// rings, with the random draws predicted apart from the engine.
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "draw_reference.h"
#include "engine/palette.h"
#include "engine_fixture.h"
#include "param_names.h"

namespace fraktale {
namespace {

using testing_support::ByName;
using testing_support::EngineTest;
using testing_support::faceOf;
using testing_support::seedWhere;
using testing_support::SplitMixReference;

// Scales 3 and 5: the inner disk reaches (3 + 5)/16 = 0.5, h = (3 + 5)/4 = 2, and the jitter is
// (3 + 5)·rnd/16 = rnd/2. Unequal scales show that both are summed.
constexpr double kXScala = 3, kYScala = 5;
constexpr double kInnerRadius = 0.5;
constexpr double kH = 2;

class Colouring : public EngineTest {
protected:
    Colouring() {
        gen.x_scala = kXScala;
        gen.y_scala = kYScala;
    }
    void setDice(std::array<int, 3> dice) {
        for (int die = 1; die <= 3; ++die) {
            gen.w[die] = static_cast<std::int16_t>(dice[static_cast<std::size_t>(die - 1)]);
        }
    }
    // A point at this distance from the origin, off both axes: 3t, 4t has distance 5t.
    void placeAt(double distance) {
        gen.x = 0.6 * distance;
        gen.y = -0.8 * distance;
    }
    std::uint64_t seed(std::uint64_t s) {
        gen.random() = Random::seeded(s);
        return s;
    }
    Rgb colour() const { return {gen.col_R, gen.col_G, gen.col_B}; }
    Rgb factors() const { return {gen.fak_R, gen.fak_G, gen.fak_B}; }
};

constexpr double jitterOf(double rnd) {
    return (kXScala + kYScala) * rnd / 16;
}

// A distance on the x axis whose widened radius is exactly the target, if there is one: the
// sum can skip a value when it rounds at a tie.
std::optional<double> exactDistance(double J, double target) {
    double x = target - J;
    for (int step = 0; step < 8; ++step) {
        if (x + J == target) {
            return x;
        }
        x = std::nextafter(x, x + J < target ? 1e9 : -1e9);
    }
    return std::nullopt;
}

// --- Colour modes --------------------------------------------------------------------------

struct ModeCase {
    const char* name;
    int mode;
    std::array<int, 3> dice;
    bool inner;
    Rgb factors;
    Rgb expected;
};

class ColourMode : public Colouring, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ColourMode, FactorsTimesTheDice) {
    const ModeCase& c = GetParam();
    gen.Farb_Typ = static_cast<std::uint8_t>(c.mode);
    setDice(c.dice);
    // At the centre the widened radius stays below half the disk; at 0.6 it is outside.
    placeAt(c.inner ? 0 : 0.6);
    const std::uint64_t s = seed(5);
    gen.Colour_Step();
    EXPECT_EQ(colour(), c.expected);
    EXPECT_EQ(factors(), c.factors);
    SplitMixReference draws(s);
    EXPECT_EQ(gen.jitter, jitterOf(draws.uniform()));
    EXPECT_EQ(gen.random().state(), draws.state());
}

// The menu lists the modes as 0, 1, 2, 3, 7, 4, 5, 6, 8, 9; the cases go by number.
// Dice 7, 5, 8 share no value: w1 + w2 = 12, w2 + w3 = 13, w3 + w1 = 15, all three 20,
// product 280. Dice 2, 9, 3: 11, 12, 5, 14, product 54.
INSTANTIATE_TEST_SUITE_P(
    Modes, ColourMode,
    ::testing::Values(
        // 0 "R=w1, G=w2, B=w3"
        ModeCase{"M0_Inner", 0, {7, 5, 8}, true, {9, 9, 9}, {63, 45, 72}},
        ModeCase{"M0_Outer", 0, {7, 5, 8}, false, {18, 18, 18}, {126, 90, 144}},
        ModeCase{"M0_Outer_Dice293", 0, {2, 9, 3}, false, {18, 18, 18}, {36, 162, 54}},
        // 1 "Würfel 1": blue only
        ModeCase{"M1_Inner", 1, {7, 5, 8}, true, {0, 0, 18}, {0, 0, 126}},
        ModeCase{"M1_Outer", 1, {7, 5, 8}, false, {0, 0, 27}, {0, 0, 189}},
        ModeCase{"M1_Outer_Dice293", 1, {2, 9, 3}, false, {0, 0, 27}, {0, 0, 54}},
        // 2 "Würfel 2": red only
        ModeCase{"M2_Inner", 2, {7, 5, 8}, true, {18, 0, 0}, {90, 0, 0}},
        ModeCase{"M2_Outer", 2, {7, 5, 8}, false, {27, 0, 0}, {135, 0, 0}},
        ModeCase{"M2_Outer_Dice293", 2, {2, 9, 3}, false, {27, 0, 0}, {243, 0, 0}},
        // 3 "Würfel 3": green only
        ModeCase{"M3_Inner", 3, {7, 5, 8}, true, {0, 18, 0}, {0, 144, 0}},
        ModeCase{"M3_Outer", 3, {7, 5, 8}, false, {0, 27, 0}, {0, 216, 0}},
        ModeCase{"M3_Outer_Dice293", 3, {2, 9, 3}, false, {0, 27, 0}, {0, 81, 0}},
        // 4 "w1 + w2"
        ModeCase{"M4_Inner", 4, {7, 5, 8}, true, {9, 0, 9}, {108, 0, 108}},
        ModeCase{"M4_Outer", 4, {7, 5, 8}, false, {12, 0, 12}, {144, 0, 144}},
        ModeCase{"M4_Outer_Dice293", 4, {2, 9, 3}, false, {12, 0, 12}, {132, 0, 132}},
        // 5 "w2 + w3"
        ModeCase{"M5_Inner", 5, {7, 5, 8}, true, {0, 9, 9}, {0, 117, 117}},
        ModeCase{"M5_Outer", 5, {7, 5, 8}, false, {0, 12, 12}, {0, 156, 156}},
        ModeCase{"M5_Outer_Dice293", 5, {2, 9, 3}, false, {0, 12, 12}, {0, 144, 144}},
        // 6 "w3 + w1"
        ModeCase{"M6_Inner", 6, {7, 5, 8}, true, {9, 0, 9}, {135, 0, 135}},
        ModeCase{"M6_Outer", 6, {7, 5, 8}, false, {12, 0, 12}, {180, 0, 180}},
        ModeCase{"M6_Outer_Dice293", 6, {2, 9, 3}, false, {12, 0, 12}, {60, 0, 60}},
        // 7 "w1 + w2 + w3"
        ModeCase{"M7_Inner", 7, {7, 5, 8}, true, {6, 6, 6}, {120, 120, 120}},
        ModeCase{"M7_Outer", 7, {7, 5, 8}, false, {9, 9, 9}, {180, 180, 180}},
        ModeCase{"M7_Outer_Dice293", 7, {2, 9, 3}, false, {9, 9, 9}, {126, 126, 126}},
        // 8 "w1 x w2 x w3": 9·280/81 = 31.1, 27·280/81 = 93.3, 27·54/81 = 18, 9·54/81 = 6
        ModeCase{"M8_Inner", 8, {7, 5, 8}, true, {9, 9, 9}, {31, 31, 31}},
        ModeCase{"M8_Outer", 8, {7, 5, 8}, false, {27, 27, 27}, {93, 93, 93}},
        ModeCase{"M8_Outer_Dice293", 8, {2, 9, 3}, false, {27, 27, 27}, {18, 18, 18}},
        ModeCase{"M8_Inner_Dice293", 8, {2, 9, 3}, true, {9, 9, 9}, {6, 6, 6}},
        // Any number above 9 is mode 0.
        ModeCase{"M10_AsMode0", 10, {7, 5, 8}, false, {18, 18, 18}, {126, 90, 144}},
        ModeCase{"M255_AsMode0", 255, {7, 5, 8}, true, {9, 9, 9}, {63, 45, 72}}),
    ByName());

class ModeAboveNine : public Colouring, public ::testing::WithParamInterface<int> {};

TEST_P(ModeAboveNine, IsStoredBackAsZero) {
    gen.Farb_Typ = static_cast<std::uint8_t>(GetParam());
    gen.Colour_Step();
    EXPECT_EQ(gen.Farb_Typ, GetParam() > 9 ? 0 : GetParam());
}

std::string modeName(const ::testing::TestParamInfo<int>& row) {
    return std::string("Mode").append(std::to_string(row.param));
}

INSTANTIATE_TEST_SUITE_P(Modes, ModeAboveNine, ::testing::Values(9, 10, 11, 200), modeName);

// Mode 9 draws red, green and blue after the jitter, each the integer part of 255·rnd, and
// leaves the factors as they were.
TEST_F(Colouring, RandomModeDrawsAfterTheJitter) {
    gen.Farb_Typ = 9;
    setDice({7, 5, 8});
    gen.fak_R = 1, gen.fak_G = 2, gen.fak_B = 3;
    for (const std::uint64_t s : {11u, 12u, 13u}) {
        seed(s);
        gen.Colour_Step();
        SplitMixReference draws(s);
        EXPECT_EQ(gen.jitter, jitterOf(draws.uniform()));
        const int r = draws.below(255), g = draws.below(255), b = draws.below(255);
        EXPECT_EQ(colour(), (Rgb{std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)}));
        EXPECT_EQ(factors(), (Rgb{1, 2, 3}));
        EXPECT_EQ(gen.random().state(), draws.state());
    }
}

// --- The inner disk ------------------------------------------------------------------------

// Inner when the distance plus half the jitter is below (x_scala + y_scala)/16. With a jitter
// J of about 0.1: at 0.5 - 0.75 J the point is inner (it would not be with the whole jitter),
// at 0.5 - 0.4 J it is outer (it would be inner with a third of the jitter).
struct InnerCase {
    const char* name;
    double jitterShare;  // the distance is 0.5 - share·J
    bool inner;
};

class InnerDisk : public Colouring, public ::testing::WithParamInterface<InnerCase> {};

TEST_P(InnerDisk, IsWidenedByHalfTheJitter) {
    const InnerCase& c = GetParam();
    const std::uint64_t s = seed(seedWhere([](SplitMixReference& r) {
        const double rnd = r.uniform();
        return rnd > 0.19 && rnd < 0.21;
    }));
    const double J = jitterOf(SplitMixReference(s).uniform());
    placeAt(kInnerRadius - c.jitterShare * J);
    gen.Farb_Typ = 0;
    setDice({7, 5, 8});
    gen.Colour_Step();
    EXPECT_EQ(gen.jitter, J);
    EXPECT_EQ(factors(), c.inner ? (Rgb{9, 9, 9}) : (Rgb{18, 18, 18}));
}

INSTANTIATE_TEST_SUITE_P(Disk, InnerDisk,
                         ::testing::Values(InnerCase{"InsideByAQuarterJitter", 0.75, true},
                                           InnerCase{"OutsideByATenthJitter", 0.4, false},
                                           InnerCase{"FarOut", -3, false}),
                         ByName());

// Exactly on the edge the test fails: outside.
TEST_F(Colouring, OnTheDisksEdgeIsOutside) {
    const std::uint64_t s = seed(seedWhere([](SplitMixReference& r) {
        const double rnd = r.uniform();
        return rnd > 0.19 && rnd < 0.21 && exactDistance(jitterOf(rnd) / 2, kInnerRadius);
    }));
    const double J = jitterOf(SplitMixReference(s).uniform());
    gen.x = *exactDistance(J / 2, kInnerRadius);
    gen.y = 0;
    setDice({7, 5, 8});
    gen.Colour_Step();
    EXPECT_EQ(factors(), (Rgb{18, 18, 18}));
}

// --- Ties ----------------------------------------------------------------------------------

struct TieCase {
    const char* name;
    int mode;
    std::array<int, 3> dice;
    Rgb expected;
};

class Tie : public Colouring, public ::testing::WithParamInterface<TieCase> {};

TEST_P(Tie, OverridesTheModesColour) {
    const TieCase& c = GetParam();
    gen.Farb_Typ = static_cast<std::uint8_t>(c.mode);
    setDice(c.dice);
    placeAt(0.6);
    gen.Colour_Step();
    EXPECT_EQ(colour(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Ties, Tie,
                         ::testing::Values(TieCase{"Ones_W1W2", 0, {1, 1, 4}, {255, 0, 0}},
                                           TieCase{"Twos_W1W3", 0, {2, 4, 2}, {170, 85, 0}},
                                           TieCase{"Threes_W2W3", 0, {5, 3, 3}, {170, 0, 85}},
                                           TieCase{"Fours_W2W3", 0, {6, 4, 4}, {85, 170, 0}},
                                           TieCase{"Fives_W1W2", 0, {5, 5, 7}, {85, 85, 85}},
                                           TieCase{"Sixes_W1W3", 0, {6, 9, 6}, {85, 0, 170}},
                                           TieCase{"Sevens_W1W3", 0, {7, 1, 7}, {0, 255, 0}},
                                           TieCase{"Eights_W2W3", 0, {9, 8, 8}, {0, 170, 85}},
                                           TieCase{"Nines_W1W2", 0, {9, 9, 2}, {0, 0, 255}},
                                           // Ties win in every mode.
                                           TieCase{"Nines_Mode8", 8, {9, 9, 8}, {0, 0, 255}},
                                           TieCase{"Threes_Mode2", 2, {2, 3, 3}, {170, 0, 85}},
                                           TieCase{"Ones_Mode9", 9, {1, 1, 3}, {255, 0, 0}},
                                           // No two dice alike: the mode's colour stays.
                                           TieCase{"NoTie_Mode2", 2, {2, 5, 3}, {135, 0, 0}},
                                           TieCase{
                                               "NoTie_InitialDice", 0, {1, 2, 3}, {18, 36, 54}}),
                         ByName());

// --- Fixed dice ----------------------------------------------------------------------------

// With Eigen, three fresh faces are drawn after the jitter (and after mode 9's three colours):
// the factors become (9, 0, 9) inside, (18, 0, 18) outside, and the colour factor times face.
struct FixedCase {
    const char* name;
    int mode;
    std::array<int, 3> dice;
    bool inner;
};

class FixedDice : public Colouring, public ::testing::WithParamInterface<FixedCase> {};

TEST_P(FixedDice, ColourFromFreshFaces) {
    const FixedCase& c = GetParam();
    gen.Eigen = 1;
    gen.Farb_Typ = static_cast<std::uint8_t>(c.mode);
    setDice(c.dice);
    placeAt(c.inner ? 0 : 0.6);
    const int before = c.mode == 9 ? 4 : 1;  // draws ahead of the faces
    // Rows 4, 1, 5: faces 6 (die 2 would show 5), 1, 7 (die 2 would show 8).
    const std::uint64_t s = seed(seedWhere([&](SplitMixReference& r) {
        for (int i = 0; i < before; ++i) {
            r.next();
        }
        return r.below(6) == 3 && r.below(6) == 0 && r.below(6) == 4;
    }));
    gen.Colour_Step();
    const std::uint8_t k = c.inner ? 9 : 18;
    EXPECT_EQ(factors(), (Rgb{k, 0, k}));
    EXPECT_EQ(colour(), (Rgb{std::uint8_t(k * faceOf(1, 3)), 0, std::uint8_t(k * faceOf(3, 4))}));
    SplitMixReference draws(s);
    for (int i = 0; i < before + 3; ++i) {
        draws.next();
    }
    EXPECT_EQ(gen.random().state(), draws.state());
}

INSTANTIATE_TEST_SUITE_P(Eigen, FixedDice,
                         ::testing::Values(FixedCase{"Mode0_Inner", 0, {7, 5, 8}, true},
                                           FixedCase{"Mode0_Outer", 0, {7, 5, 8}, false},
                                           FixedCase{"Mode8_Inner", 8, {2, 9, 3}, true},
                                           FixedCase{"Mode9_Outer", 9, {7, 5, 8}, false},
                                           FixedCase{"OverridesTheTie", 0, {1, 1, 1}, false},
                                           FixedCase{"Mode3_OverridesTheTie", 3, {9, 9, 2}, true}),
                         ByName());

// Rows 4, 1, 5 outside: faces 6 and 7 on dice 1 and 3, the colour (18·6, 0, 18·7).
TEST_F(Colouring, FixedDiceFacesByHand) {
    gen.Eigen = 1;
    placeAt(0.6);
    seed(seedWhere([](SplitMixReference& r) {
        r.next();
        return r.below(6) == 3 && r.below(6) == 0 && r.below(6) == 4;
    }));
    gen.Colour_Step();
    EXPECT_EQ(colour(), (Rgb{108, 0, 126}));
}

// --- Rings ---------------------------------------------------------------------------------

// r = distance + J with J = (x_scala + y_scala)·rnd/16; ten tests r < f·h for f = 1, 0.9, ...,
// 0.1 in this order, the last passing one giving the ring; none passing keeps the ring.
struct RingCase {
    const char* name;
    double rOverH;  // where the widened radius lies, in units of h
    bool exact;     // exactly there, rather than about there
    int before;
    int expected;
};

class Rings : public Colouring, public ::testing::WithParamInterface<RingCase> {};

TEST_P(Rings, TheLastPassingTestWins) {
    const RingCase& c = GetParam();
    const double target = c.rOverH * kH;
    const std::uint64_t s = seed(seedWhere([&](SplitMixReference& r) {
        const double rnd = r.uniform();
        return rnd > 0.09 && rnd < 0.11 && (!c.exact || exactDistance(jitterOf(rnd), target));
    }));
    const double J = jitterOf(SplitMixReference(s).uniform());  // about 0.05
    if (c.exact) {
        gen.x = *exactDistance(J, target);  // on the x axis the distance is |x|
        gen.y = 0;
    } else {
        placeAt(target - J);
    }
    gen.Ring = c.before;
    gen.Ring_Colour();
    EXPECT_EQ(gen.jitter, J);
    EXPECT_EQ(gen.Ring, c.expected);
    SplitMixReference draws(s);
    draws.next();
    EXPECT_EQ(gen.random().state(), draws.state());
}

INSTANTIATE_TEST_SUITE_P(
    Bands, Rings,
    ::testing::Values(RingCase{"Ring1", 0.95, false, 4, 1}, RingCase{"Ring2", 0.85, false, 4, 2},
                      RingCase{"Ring3", 0.75, false, 4, 3}, RingCase{"Ring4", 0.65, false, 1, 4},
                      RingCase{"Ring5", 0.55, false, 4, 5}, RingCase{"Ring6", 0.45, false, 4, 6},
                      RingCase{"Ring7", 0.35, false, 4, 7}, RingCase{"Ring8", 0.25, false, 4, 8},
                      RingCase{"Ring9", 0.15, false, 4, 9}, RingCase{"Ring10", 0.05, false, 4, 10},
                      // On a boundary the test fails: r = 0.9 h is ring 1, r = 0.1 h ring 9.
                      RingCase{"AtNineTenthsIsRing1", 0.9, true, 4, 1},
                      RingCase{"AtHalfIsRing5", 0.5, true, 4, 5},
                      RingCase{"AtOneTenthIsRing9", 0.1, true, 4, 9},
                      // At h and beyond no test passes: the ring of the previous point stays.
                      RingCase{"AtHKeepsTheRing", 1.0, true, 7, 7},
                      RingCase{"BeyondHKeepsTheRing", 1.3, false, 3, 3},
                      RingCase{"BeyondHKeepsRing10", 2.0, false, 10, 10}),
    ByName());

// The worked example: scales 1 and 1 (h = 0.5), a point at 0.3 with a jitter of about 0.01
// gives r = 0.31, inside 0.7 h = 0.35 but not 0.6 h = 0.3: ring 4.
TEST_F(Colouring, RingOfTheWorkedExample) {
    gen.x_scala = gen.y_scala = 1;
    seed(seedWhere([](SplitMixReference& r) {
        const double rnd = r.uniform();
        return rnd > 0.075 && rnd < 0.085;
    }));
    gen.x = 0.3;
    gen.y = 0;
    gen.Ring_Colour();
    EXPECT_NEAR(gen.jitter, 0.01, 0.001);
    EXPECT_EQ(gen.Ring, 4);
}

// --- The palette ---------------------------------------------------------------------------

struct PaletteCase {
    const char* name;
    std::size_t index;
    Rgb colour;
};

class Palette : public ::testing::TestWithParam<PaletteCase> {};

TEST_P(Palette, HoldsTheSixteenColours) {
    EXPECT_EQ(kPalette.at(GetParam().index), GetParam().colour);
}

INSTANTIATE_TEST_SUITE_P(
    Colours, Palette,
    ::testing::Values(PaletteCase{"P0", 0, {0, 0, 0}}, PaletteCase{"P1", 1, {0, 0, 128}},
                      PaletteCase{"P2", 2, {0, 128, 0}}, PaletteCase{"P3", 3, {0, 128, 128}},
                      PaletteCase{"P4", 4, {128, 0, 0}}, PaletteCase{"P5", 5, {128, 0, 128}},
                      PaletteCase{"P6", 6, {128, 128, 0}}, PaletteCase{"P7", 7, {192, 192, 192}},
                      PaletteCase{"P8", 8, {128, 128, 128}}, PaletteCase{"P9", 9, {0, 0, 255}},
                      PaletteCase{"P10", 10, {0, 255, 0}}, PaletteCase{"P11", 11, {0, 255, 255}},
                      PaletteCase{"P12", 12, {255, 0, 0}}, PaletteCase{"P13", 13, {255, 0, 255}},
                      PaletteCase{"P14", 14, {255, 255, 0}},
                      PaletteCase{"P15", 15, {255, 255, 255}}),
    ByName());

// A 32-bit RGB pixel: full alpha, then red, green, blue.
TEST(PaletteLayout, ArgbHasFullAlphaThenRedGreenBlue) {
    EXPECT_EQ((Rgb{0x12, 0x34, 0x56}.argb()), 0xFF123456u);
    EXPECT_EQ((Rgb{}.argb()), 0xFF000000u);
}

}  // namespace
}  // namespace fraktale
