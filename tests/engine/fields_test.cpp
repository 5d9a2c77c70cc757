// SPDX-License-Identifier: GPL-3.0-or-later
// The field table: each field under its object name and the German name a message uses.
#include <gtest/gtest.h>

#include <string>

#include "engine/fields.h"

namespace fraktale {
namespace {

// Checks the field table row by row. Each parameter names a field, its object name and the German
// name a message uses, and the test looks up that field's entry and compares all three. The object
// name also serves as the test's name. A last test fixes the number of fields at 25 and requires
// the table to hold that many entries.
struct FieldCase {
    Field field;
    const char* objectName;
    const char* germanName;
};

class FieldTable : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldTable, NamesTheField) {
    const FieldCase& c = GetParam();
    const FieldInfo& info = fieldInfo(c.field);
    EXPECT_EQ(info.field, c.field);
    EXPECT_EQ(info.objectName, c.objectName);
    EXPECT_EQ(info.germanName, c.germanName);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, FieldTable,
    ::testing::Values(FieldCase{Field::txt_x_Start, "txt_x_Start", "Startwert x"},
                      FieldCase{Field::txt_y_Start, "txt_y_Start", "Startwert y"},
                      FieldCase{Field::txt_z_Start, "txt_z_Start", "Startwert z"},
                      FieldCase{Field::txt_1_1, "txt_1_1", "f(x), Spalte 1"},
                      FieldCase{Field::txt_2_1, "txt_2_1", "f(x), Spalte 2"},
                      FieldCase{Field::txt_3_1, "txt_3_1", "f(x), Spalte 3"},
                      FieldCase{Field::txt_1_2, "txt_1_2", "f(y), Spalte 1"},
                      FieldCase{Field::txt_2_2, "txt_2_2", "f(y), Spalte 2"},
                      FieldCase{Field::txt_3_2, "txt_3_2", "f(y), Spalte 3"},
                      FieldCase{Field::txt_1_3, "txt_1_3", "f(z), Spalte 1"},
                      FieldCase{Field::txt_2_3, "txt_2_3", "f(z), Spalte 2"},
                      FieldCase{Field::txt_3_3, "txt_3_3", "f(z), Spalte 3"},
                      FieldCase{Field::txt_1_0, "txt_1_0", "a, Spalte 1"},
                      FieldCase{Field::txt_2_0, "txt_2_0", "a, Spalte 2"},
                      FieldCase{Field::txt_3_0, "txt_3_0", "a, Spalte 3"},
                      FieldCase{Field::txt_x_offset, "txt_x_offset", "x Offset"},
                      FieldCase{Field::txt_y_offset, "txt_y_offset", "y Offset"},
                      FieldCase{Field::txt_x_scala, "txt_x_scala", "x - Scala"},
                      FieldCase{Field::txt_y_scala, "txt_y_scala", "y - Scala"},
                      FieldCase{Field::txt_sym, "txt_sym", "Symmetrie"},
                      FieldCase{Field::txt_Iterat, "txt_Iterat", "Iterationen"},
                      FieldCase{Field::txt_x_Koord, "txt_x_Koord", "Pixel-Koordinate x"},
                      FieldCase{Field::txt_y_Koord, "txt_y_Koord", "Pixel-Koordinate y"},
                      FieldCase{Field::txt_Matrix, "txt_Matrix", "Matrix"},
                      FieldCase{Field::txt_Fktn, "txt_Fktn", "Formel"}),
    [](const ::testing::TestParamInfo<FieldCase>& row) {
        // Object names hold only letters, digits and underscores, so gtest accepts them as test
        // names without any change.
        return std::string(row.param.objectName);
    });

// Only the count is checked here, against the 25 rows above; the parameterised rows check that
// each field finds its own entry.
TEST(FieldTable, HoldsEveryFieldOnce) {
    EXPECT_EQ(kFieldCount, 25u);
    EXPECT_EQ(kFields.size(), kFieldCount);
}

}  // namespace
}  // namespace fraktale
