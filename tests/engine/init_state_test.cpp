// SPDX-License-Identifier: GPL-3.0-or-later
// The load work and Init_State: the dice table, every variable's value after Init_State, and
// what Init_State leaves alone.
#include <array>
#include <string>
#include <tuple>

#include "draw_reference.h"
#include "engine_fixture.h"

namespace fraktale {
namespace {

using testing_support::EngineTest;
using testing_support::kFaces;

TEST_F(EngineTest, LoadFillsTheDiceTable) {
    for (int row = 0; row <= 6; ++row) {
        for (int die = 0; die <= 3; ++die) {
            EXPECT_EQ(gen.Wuerfel[std::size_t(row)][std::size_t(die)], kFaces[row][die])
                << "row " << row << ", die " << die;
        }
    }
}

// Everything Init_State sets, from a state where every variable holds something else.
class InitState : public EngineTest {
protected:
    // Every variable gets a value that differs from what Init_State stores, so each later check
    // proves a store and not a leftover; Init_State runs last, so the tests see only its result.
    InitState() {
        gen.x_scala = gen.y_scala = 7;
        gen.Zykl = gen.Eigen = gen.Wechsel = gen.Farbe = 1;
        gen.i1 = 3, gen.i2 = 1, gen.i3 = 2;
        gen.x_offset = gen.y_offset = 5;
        gen.Ring = 9;
        gen.Farb_Typ = 7;
        gen.col_R = gen.col_G = gen.col_B = 1;
        gen.fak_R = gen.fak_G = gen.fak_B = 2;
        gen.x = gen.y = gen.z = 4;
        gen.x_next = gen.y_next = gen.z_next = 4;
        gen.sym = 8;
        // The dice 9, 9, 8 differ from the 1, 2, 3 that Init_State must write back.
        gen.w = {0, 9, 9, 8};
        // This zeroes only the nine coefficients, so the a-values m10, m20 and m30 are set to 6 by
        // hand on the next line.
        gen.clearCoefficients();
        gen.m10 = gen.m20 = gen.m30 = 6;
        gen.Matrix_Nr = 5;
        gen.Fktn = 9;
        // The texts "5" and "9" let the tests see Init_State rewrite both fields to "1" along with
        // the numbers.
        host.setFieldText(Field::txt_Matrix, "5");
        host.setFieldText(Field::txt_Fktn, "9");
        // Left alone by Init_State.
        gen.zz = 21;
        gen.uvw = {0, 1, 2, 3};
        gen.jitter = 0.5;
        gen.halt = true;
        gen.cos_tab[4] = 0.25;
        gen.sin_tab[7] = -0.75;
        host.setFieldText(Field::txt_1_1, "42");
        host.setFieldText(Field::txt_x_scala, "3");
        gen.Init_State();
    }
};

TEST_F(InitState, SetsTheSwitchesModesAndColours) {
    EXPECT_EQ(gen.Zykl, 0);
    EXPECT_EQ(gen.Eigen, 0);
    EXPECT_EQ(gen.Wechsel, 0);
    EXPECT_EQ(gen.Farbe, 0);
    EXPECT_EQ(gen.Farb_Typ, 0);
    // The indices start as the permutation 3, 1, 2, so only a full reset gives 1, 2, 3.
    EXPECT_EQ((std::array<int, 3>{gen.i1, gen.i2, gen.i3}), (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(gen.Ring, 4);
    EXPECT_EQ((std::array<int, 3>{gen.col_R, gen.col_G, gen.col_B}),
              (std::array<int, 3>{255, 255, 255}));
    EXPECT_EQ((std::array<int, 3>{gen.fak_R, gen.fak_G, gen.fak_B}),
              (std::array<int, 3>{27, 27, 27}));
    EXPECT_EQ(gen.Matrix_Nr, 1);
    EXPECT_EQ(gen.Fktn, 1);
    EXPECT_EQ(text(Field::txt_Matrix), "1");
    EXPECT_EQ(text(Field::txt_Fktn), "1");
}

TEST_F(InitState, SetsThePointTheViewAndTheDice) {
    EXPECT_EQ(gen.x_scala, 1000000);
    EXPECT_EQ(gen.y_scala, 1000000);
    // The viewport's left and top are minus half of the 1000000 width and height, so the view is
    // centred on the origin with both offsets 0.
    EXPECT_EQ(host.viewport().left, -500000);
    EXPECT_EQ(host.viewport().top, -500000);
    EXPECT_EQ(host.viewport().width, 1000000);
    EXPECT_EQ(host.viewport().height, 1000000);
    // The generator's own viewport has to match the host's width as well.
    EXPECT_EQ(gen.viewport().width, 1000000);
    EXPECT_EQ(gen.x_offset, 0);
    EXPECT_EQ(gen.y_offset, 0);
    EXPECT_EQ(gen.x, 0.01);
    EXPECT_EQ(gen.y, 0.02);
    EXPECT_EQ(gen.z, 0.03);
    // The next point is compared with float literals, so it holds the single-precision rounding of
    // 0.01, which is not equal to the double 0.01.
    EXPECT_EQ(gen.x_next, 0.01f);
    EXPECT_EQ(gen.y_next, 0.02f);
    EXPECT_EQ(gen.z_next, 0.03f);
    EXPECT_EQ(gen.sym, 3);
    EXPECT_EQ(gen.w, (std::array<std::int16_t, 4>{0, 1, 2, 3}));
}

// m10 = -1, m20 = 0, m30 = 1; m11 = 0.6, m21 = 0.7, m31 = 0.2, m12 = 0.1, m22 = 0.5,
// m32 = 0.9, m13 = 0.8, m23 = 0.3, m33 = 0.4, each in single precision.
TEST_F(InitState, SetsTheCoefficients) {
    // Exact comparisons work because each coefficient is stored as the single-precision value of
    // its literal.
    EXPECT_EQ(gen.m10, -1.0f);
    EXPECT_EQ(gen.m20, 0.0f);
    EXPECT_EQ(gen.m30, 1.0f);
    EXPECT_EQ(gen.m11, 0.6f);
    EXPECT_EQ(gen.m21, 0.7f);
    EXPECT_EQ(gen.m31, 0.2f);
    EXPECT_EQ(gen.m12, 0.1f);
    EXPECT_EQ(gen.m22, 0.5f);
    EXPECT_EQ(gen.m32, 0.9f);
    EXPECT_EQ(gen.m13, 0.8f);
    EXPECT_EQ(gen.m23, 0.3f);
    EXPECT_EQ(gen.m33, 0.4f);
}

TEST_F(InitState, LeavesTheRest) {
    EXPECT_EQ(gen.zz, 21.0f);
    EXPECT_EQ(gen.uvw, (std::array<float, 4>{0, 1, 2, 3}));
    EXPECT_EQ(gen.jitter, 0.5);
    EXPECT_TRUE(gen.halt);
    EXPECT_EQ(gen.cos_tab[4], 0.25);
    EXPECT_EQ(gen.sin_tab[7], -0.75);
    EXPECT_EQ(text(Field::txt_1_1), "42");
    EXPECT_EQ(text(Field::txt_x_scala), "3");
}

// Init_State reseeds a generator that follows the clock, and tells the host that the state was
// reset, so that the window can bring its menus and switches in line.
class ResetCountingHost : public MemoryHost {
public:
    // Counts the calls, so the test can require that exactly one reset notice follows one
    // Init_State.
    void stateReset() override { ++resets; }
    int resets = 0;
};

TEST(InitStateHost, IsToldAndTheClockGeneratorReseeded) {
    ResetCountingHost host;
    // The generator is seeded from the clock, so a changed state after Init_State shows a reseed
    // and not a reused seed.
    Generator gen(host, Random::fromClock());
    const std::uint64_t before = gen.random().state();
    gen.Init_State();
    EXPECT_EQ(host.resets, 1);
    EXPECT_NE(gen.random().state(), before);
}

// The buttons' helpers: the nine coefficients to 0 (the a-values stay), the start point.
TEST_F(EngineTest, ClearingTheCoefficientsKeepsTheAValues) {
    // Non-zero a-values show that clearing leaves them in place.
    gen.m10 = 4, gen.m20 = 5, gen.m30 = 6;
    gen.clearCoefficients();
    for (const float m :
         {gen.m11, gen.m12, gen.m13, gen.m21, gen.m22, gen.m23, gen.m31, gen.m32, gen.m33}) {
        EXPECT_EQ(m, 0.0f);
    }
    EXPECT_EQ(std::tuple(gen.m10, gen.m20, gen.m30), std::tuple(4.0f, 5.0f, 6.0f));
}

TEST_F(EngineTest, ResettingTheStartPointSetsTheNextPointToo) {
    // A 9 in each field makes any field that is not reset stand out.
    gen.x = gen.y = gen.z = 9;
    gen.x_next = gen.y_next = gen.z_next = 9;
    gen.resetStartPoint();
    // The start point is held in double precision and the next point in single, as in Init_State.
    EXPECT_EQ(std::tuple(gen.x, gen.y, gen.z), std::tuple(0.01, 0.02, 0.03));
    EXPECT_EQ(std::tuple(gen.x_next, gen.y_next, gen.z_next), std::tuple(0.01f, 0.02f, 0.03f));
}

}  // namespace
}  // namespace fraktale
