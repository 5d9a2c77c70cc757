// SPDX-License-Identifier: GPL-3.0-or-later
// The start values: what Init_State sets, the window's texts at program start and the texts
// "Parameter reset" writes.
#include <string>
#include <vector>

#include "engine/coefficients.h"
#include "engine/settings.h"
#include "engine_fixture.h"

namespace fraktale {
namespace {

using testing_support::EngineTest;

class InitStateValues : public EngineTest {};

// Every variable Init_State sets, after a state that differs in all of them.
TEST_F(InitStateValues, SetsTheStartValuesOfEveryVariable) {
    // s is a reference to gen, so the writes below land on the state Init_State resets, and the
    // checks afterwards read the reset values back through the same name.
    GeneratorState& s = gen;
    // Every value set here differs from its start value, so a variable that Init_State leaves
    // alone fails its check below instead of passing by chance.
    s.x_scala = s.y_scala = 7;
    s.Zykl = s.Eigen = s.Wechsel = s.Farbe = 1;
    s.i1 = 3;
    s.i2 = 1;
    s.i3 = 2;
    s.x_offset = s.y_offset = 5;
    s.Ring = 9;
    s.Farb_Typ = 8;
    s.col_R = s.col_G = s.col_B = 1;
    s.fak_R = s.fak_G = s.fak_B = 2;
    s.x = s.y = s.z = 4;
    s.x_next = s.y_next = s.z_next = 4;
    s.sym = 8;
    // Only w[1] to w[3] are checked later, so w[0] is not part of what Init_State must reset.
    s.w = {0, 9, 9, 8};
    s.m11 = s.m12 = s.m13 = s.m21 = s.m22 = s.m23 = s.m31 = s.m32 = s.m33 = 3;
    s.m10 = s.m20 = s.m30 = 3;
    s.Matrix_Nr = 6;
    s.Fktn = 11;

    gen.Init_State();

    EXPECT_EQ(std::tuple(s.x_scala, s.y_scala), std::tuple(1000000.0, 1000000.0));
    EXPECT_EQ(std::tuple(s.Zykl, s.Eigen, s.Wechsel, s.Farbe), std::tuple(0, 0, 0, 0));
    EXPECT_EQ(std::tuple(s.i1, s.i2, s.i3), std::tuple(1, 2, 3));
    EXPECT_EQ(std::tuple(s.x_offset, s.y_offset), std::tuple(0.0, 0.0));
    EXPECT_EQ(std::tuple(s.Ring, s.Farb_Typ), std::tuple(4, 0));
    EXPECT_EQ(std::tuple(s.col_R, s.col_G, s.col_B), std::tuple(255, 255, 255));
    EXPECT_EQ(std::tuple(s.fak_R, s.fak_G, s.fak_B), std::tuple(27, 27, 27));
    EXPECT_EQ(std::tuple(s.x, s.y, s.z), std::tuple(0.01, 0.02, 0.03));
    // The next coordinates are compared with float literals and x, y, z with doubles; a float 0.01
    // does not equal the double 0.01, so the literal types matter here.
    EXPECT_EQ(std::tuple(s.x_next, s.y_next, s.z_next), std::tuple(0.01f, 0.02f, 0.03f));
    EXPECT_EQ(s.sym, 3);
    EXPECT_EQ(std::tuple(s.w[1], s.w[2], s.w[3]), std::tuple(1, 2, 3));
    EXPECT_EQ(std::vector<float>({s.m10, s.m20, s.m30}), std::vector<float>({-1, 0, 1}));
    // The order is column by column, m11, m21, m31 first, which is the same order the window's
    // grid lists its texts in the test further down.
    EXPECT_EQ(std::vector<float>({s.m11, s.m21, s.m31, s.m12, s.m22, s.m32, s.m13, s.m23, s.m33}),
              std::vector<float>({0.6f, 0.7f, 0.2f, 0.1f, 0.5f, 0.9f, 0.8f, 0.3f, 0.4f}));
    EXPECT_EQ(std::tuple(s.Matrix_Nr, s.Fktn), std::tuple(1, 1));
    EXPECT_EQ(text(Field::txt_Matrix), "1");
    EXPECT_EQ(text(Field::txt_Fktn), "1");
    // The viewport's width equals the start scale of 1000000, and its left edge at −500000 puts
    // the origin in the middle.
    EXPECT_EQ(host.viewport().left, -500000);
    EXPECT_EQ(host.viewport().width, 1000000);
}

// The load work fills the dice table: die 1 shows 1 2 5 6 7 9, die 2 1 3 4 5 8 9, die 3 2 3 4 6
// 7 8.
TEST_F(InitStateValues, TheLoadWorkFillsTheDiceTable) {
    // Each row is one face row and each column one die, so reading a column downwards gives the
    // faces named in the comment above this test.
    const std::array<std::array<int, 3>, 6> faces{{
        {1, 1, 2},
        {2, 3, 3},
        {5, 4, 4},
        {6, 5, 6},
        {7, 8, 7},
        {9, 9, 8},
    }};
    // Rows and dice are counted from 1, so the loop starts at 1 and column 0 of every row must
    // stay 0.
    for (std::size_t row = 1; row <= 6; ++row) {
        EXPECT_EQ(gen.Wuerfel[row][0], 0) << row;
        for (std::size_t die = 1; die <= 3; ++die) {
            EXPECT_EQ(gen.Wuerfel[row][die], faces[row - 1][die - 1]) << row << " " << die;
        }
    }
    // Row 0 is never filled, so it compares equal to an all-zero row.
    EXPECT_EQ(gen.Wuerfel[0], (std::array<std::uint8_t, 4>{}));
}

// A state that was never loaded already holds what Init_State would give it.
TEST(GeneratorState, StartsWithInitStatesValues) {
    // Default-constructed and never loaded, so these values can only come from the type's own
    // member initialisers.
    const GeneratorState s;
    EXPECT_EQ(std::tuple(s.x_scala, s.sym, s.Fktn, s.Matrix_Nr, s.Ring),
              std::tuple(1e6, 3, 1, 1, 4));
    EXPECT_EQ(std::tuple(s.i1, s.i2, s.i3, s.w[1], s.w[2], s.w[3]), std::tuple(1, 2, 3, 1, 2, 3));
    EXPECT_EQ(std::tuple(s.m11, s.m33, s.m10, s.m30), std::tuple(0.6f, 0.4f, -1.0f, 1.0f));
    EXPECT_EQ(std::tuple(s.col_R, s.fak_B), std::tuple(255, 27));
}

struct TextCase {
    const char* name;
    NumberFormat format;
    std::vector<std::string> start;  // x, y, z
};

class InitialTexts : public ::testing::TestWithParam<TextCase> {};

// The layout's texts: the start values in the locale's number text, the grid with a dot in
// every locale.
TEST_P(InitialTexts, AreTheWindowsTextsAtProgramStart) {
    // Only the start texts depend on the format; every other text checked below must come out the
    // same for both cases.
    const FieldTexts texts = initialFieldTexts(GetParam().format);
    // Fields are looked up by fieldIndex, so a field mapped to the wrong slot shows up as a wrong
    // text.
    const auto at = [&](Field field) { return texts[fieldIndex(field)]; };
    EXPECT_EQ(std::vector<std::string>(
                  {at(Field::txt_x_Start), at(Field::txt_y_Start), at(Field::txt_z_Start)}),
              GetParam().start);
    std::vector<std::string> grid;
    for (const Field field : {Field::txt_1_1, Field::txt_2_1, Field::txt_3_1, Field::txt_1_2,
                              Field::txt_2_2, Field::txt_3_2, Field::txt_1_3, Field::txt_2_3,
                              Field::txt_3_3, Field::txt_1_0, Field::txt_2_0, Field::txt_3_0}) {
        grid.push_back(at(field));
    }
    EXPECT_EQ(grid, std::vector<std::string>({"0.6", "0.7", "0.2", "0.1", "0.5", "0.9", "0.8",
                                              "0.3", "0.4", "-1", "0", "1"}));
    EXPECT_EQ(at(Field::txt_x_offset), "0");
    EXPECT_EQ(at(Field::txt_y_offset), "0");
    EXPECT_EQ(at(Field::txt_x_scala), "1000000");
    EXPECT_EQ(at(Field::txt_y_scala), "1000000");
    EXPECT_EQ(at(Field::txt_sym), "3");
    EXPECT_EQ(at(Field::txt_Iterat), "0");
    EXPECT_EQ(at(Field::txt_Matrix), "1");
    EXPECT_EQ(at(Field::txt_Fktn), "1");
    EXPECT_EQ(at(Field::txt_x_Koord), "");
}

INSTANTIATE_TEST_SUITE_P(
    Locales, InitialTexts,
    ::testing::Values(TextCase{"DecimalComma", NumberFormat::german(), {"0,01", "0,02", "0,03"}},
                      TextCase{"DecimalPoint", NumberFormat{".", ","}, {"0.01", "0.02", "0.03"}}),
    [](const ::testing::TestParamInfo<TextCase>& caseInfo) { return caseInfo.param.name; });

// "Parameter reset" writes these fixed texts, in this order, and sets these values.
TEST(CoefficientFields, ResetTextsAndValuesAreTheGridsStartValues) {
    struct Expected {
        Field field;
        const char* text;
        float value;
    };
    const Expected expected[] = {
        {Field::txt_1_1, "0.6", 0.6f}, {Field::txt_2_1, "0.7", 0.7f}, {Field::txt_3_1, "0.2", 0.2f},
        {Field::txt_1_2, "0.1", 0.1f}, {Field::txt_2_2, "0.5", 0.5f}, {Field::txt_3_2, "0.9", 0.9f},
        {Field::txt_1_3, "0.8", 0.8f}, {Field::txt_2_3, "0.3", 0.3f}, {Field::txt_3_3, "0.4", 0.4f},
        {Field::txt_1_0, "-1", -1.0f}, {Field::txt_2_0, "0", 0.0f},   {Field::txt_3_0, "1", 1.0f},
    };
    // This is an ASSERT, not an EXPECT, so a table of the wrong length stops the test before the
    // loop reads past its end.
    ASSERT_EQ(kCoefficientFields.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(kCoefficientFields[i].field, expected[i].field) << i;
        EXPECT_EQ(resetText(kCoefficientFields[i]), expected[i].text) << i;
        EXPECT_EQ(kCoefficientFields[i].startValue, expected[i].value) << i;
    }
}

// The digits name the coefficient: txt_2_1 holds m21, the window's second column of row f(x).
TEST(CoefficientFields, EachFieldHoldsTheCoefficientOfItsDigits) {
    // Each coefficient holds its own two digits, so a field bound to the wrong member yields a
    // different number.
    GeneratorState state;
    state.m11 = 11, state.m12 = 12, state.m13 = 13;
    state.m21 = 21, state.m22 = 22, state.m23 = 23;
    state.m31 = 31, state.m32 = 32, state.m33 = 33;
    state.m10 = 10, state.m20 = 20, state.m30 = 30;
    for (const CoefficientField& entry : kCoefficientFields) {
        const std::string_view name = fieldInfo(entry.field).objectName;  // "txt_2_1"
        // In "txt_2_1" the characters at index 4 and 6 are the two digits: ('2' − '0')·10 + ('1' −
        // '0') = 21, so the field must hold m21. For "txt_1_0" the result is 10, which is m10.
        EXPECT_EQ(state.*entry.coefficient, float((name[4] - '0') * 10 + (name[6] - '0'))) << name;
    }
}

}  // namespace
}  // namespace fraktale
