// SPDX-License-Identifier: GPL-3.0-or-later
// The renderer's examples against the examples text: every setting each example names.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/examples.h"
#include "engine/number_text.h"
#include "picture/render_settings.h"

namespace fraktale::cli {
namespace {

// As the examples text writes them ("1)  Matrix 2, Formel 7, Eigen 1, Wechsel 0, Zyklisch 0,",
// "Symmetrie 3, x-Scala=1,000 / y-Scala=1,000", then the rows f(x), f(y), f(z), a), with the
// numbers as a decimal-comma window reads them: "1,000" and "10,00" are 1 and 10, and example
// 11's "0.6 0.7 0.2" rows are 6, 7, 2 and so on.
struct Written {
    const char* name;
    int number;
    int matrix, formula;
    bool eigen, wechsel, zyklisch;
    float symmetry, scale;
    std::array<float, 3> fx, fy, fz, a;
};

constexpr std::array<Written, kExampleCount> kWritten{{
    {"E01_DreiecksFlocke",
     1,
     2,
     7,
     true,
     false,
     false,
     3,
     1,
     {5, 0, 0},
     {0, 5, 0},
     {0, 0, 0},
     {1, 0, 0}},
    {"E02_Orchidee", 2, 2, 7, true, true, true, 5, 1, {9, 0, 0}, {0, 5, 0}, {0, 0, 0}, {3, 0, 0}},
    {"E03_Zahnrad", 3, 2, 7, true, true, true, 9, 1, {9, 0, 0}, {0, 5, 0}, {0, 0, 0}, {0, 0, 1}},
    // The text names no symmetry and no scales for example 4; a reader coming from example 3
    // still has 9 and 1 in the fields.
    {"E04_Ornament", 4, 2, 7, true, false, false, 9, 1, {5, 0, 0}, {0, 5, 0}, {0, 0, 0}, {0, 5, 5}},
    {"E05_Fussball", 5, 3, 7, true, false, false, 5, 1, {0, 5, 5}, {0, 5, 5}, {0, 0, 0}, {1, 9, 0}},
    {"E06_Spiralen",
     6,
     5,
     4,
     false,
     false,
     false,
     1,
     10,
     {0, 0, 0},
     {0, 0, 0},
     {0, 0, 0},
     {1, 1, 1}},
    {"E07_Schmetterling",
     7,
     1,
     6,
     false,
     false,
     false,
     1,
     10,
     {0, 0, 0},
     {0, 0, 0},
     {0, 0, 0},
     {1, 1, 1}},
    {"E08_Fliege", 8, 1, 6, false, false, true, 3, 10, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {1, 2, 3}},
    {"E09_Silberfischchen",
     9,
     1,
     8,
     true,
     true,
     true,
     3,
     10,
     {1, 0, 0},
     {2, 5, 0},
     {5, 1, 0},
     {5, 1, 1}},
    {"E10_Libellenlarve",
     10,
     1,
     8,
     true,
     true,
     true,
     3,
     10,
     {1, 0, 0},
     {5, 5, 0},
     {5, 1, 0},
     {5, 1, 1}},
    {"E11_Duesenjaeger",
     11,
     1,
     8,
     true,
     false,
     false,
     3,
     1,
     {6, 7, 2},
     {1, 5, 9},
     {8, 3, 4},
     {-1, 0, 1}},
}};

class ExampleSettings : public ::testing::TestWithParam<Written> {
protected:
    // The renderer's field texts are decimal-point numbers.
    static float value(const RenderSettings& s, Field field) {
        const auto read = readSingle(s.text(field), NumberFormat::plain());
        EXPECT_TRUE(read) << "field text „" << s.text(field) << "“";
        return read.value_or(-12345);
    }
};

TEST_P(ExampleSettings, AreThoseOfTheExamplesText) {
    const Written& w = GetParam();
    const Example& e = example(w.number);
    EXPECT_EQ(e.number, w.number);

    RenderSettings s;
    s.Farb_Typ = 4;
    s.Farbe = true;
    s.background = "gelb";
    applyExample(s, e);
    EXPECT_EQ(s.Matrix_Nr, w.matrix);
    EXPECT_EQ(s.Fktn, w.formula);
    EXPECT_EQ(s.Eigen, w.eigen);
    EXPECT_EQ(s.Wechsel, w.wechsel);
    EXPECT_EQ(s.Zykl, w.zyklisch);
    EXPECT_EQ(value(s, Field::txt_sym), w.symmetry);
    EXPECT_EQ(value(s, Field::txt_x_scala), w.scale);
    EXPECT_EQ(value(s, Field::txt_y_scala), w.scale);
    const Field rows[4][3] = {{Field::txt_1_1, Field::txt_2_1, Field::txt_3_1},
                              {Field::txt_1_2, Field::txt_2_2, Field::txt_3_2},
                              {Field::txt_1_3, Field::txt_2_3, Field::txt_3_3},
                              {Field::txt_1_0, Field::txt_2_0, Field::txt_3_0}};
    const std::array<float, 3>* written[4] = {&w.fx, &w.fy, &w.fz, &w.a};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column) {
            EXPECT_EQ(value(s, rows[row][column]), (*written[row])[std::size_t(column)])
                << "row " << row + 1 << ", column " << column + 1;
        }
    }

    // An example names nothing else: the colour, the start point, the offsets stay.
    const RenderSettings before;
    EXPECT_EQ(s.Farb_Typ, 4);
    EXPECT_TRUE(s.Farbe);
    EXPECT_EQ(s.background, "gelb");
    for (const Field field : {Field::txt_x_Start, Field::txt_y_Start, Field::txt_z_Start,
                              Field::txt_x_offset, Field::txt_y_offset}) {
        EXPECT_EQ(s.text(field), before.text(field)) << fieldInfo(field).objectName;
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleSettings, ::testing::ValuesIn(kWritten),
                         [](const ::testing::TestParamInfo<Written>& row) {
                             return std::string(row.param.name);
                         });

// Switches an example leaves off are switched off, not left as they were.
TEST(ExampleSettings, SwitchesOffWhatTheExampleHasOff) {
    RenderSettings s;
    s.Eigen = s.Wechsel = s.Zykl = true;
    applyExample(s, example(7));
    EXPECT_FALSE(s.Eigen);
    EXPECT_FALSE(s.Wechsel);
    EXPECT_FALSE(s.Zykl);
}

}  // namespace
}  // namespace fraktale::cli
