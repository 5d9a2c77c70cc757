// SPDX-License-Identifier: GPL-3.0-or-later
// The settings an example of the context menu makes over the window's own.
#include <gtest/gtest.h>

#include <string>

#include "example_settings.h"

namespace fraktale {
namespace {

// A window far from its start: other menus, switches, background, start point and offsets.
Settings busyWindow() {
    Settings settings;
    settings.Matrix_Nr = 6;
    settings.Fktn = 11;
    settings.Farb_Typ = 9;
    settings.Farbe = true;
    settings.Wechsel = true;
    settings.Zykl = true;
    settings.background = "grau";
    for (const Field field : {Field::txt_x_Start, Field::txt_y_Start, Field::txt_z_Start,
                              Field::txt_x_offset, Field::txt_y_offset, Field::txt_3_3,
                              Field::txt_sym, Field::txt_x_scala, Field::txt_y_scala}) {
        settings.text(field) = "7,5";
    }
    return settings;
}

TEST(ExampleSettings, ExampleOneInAGermanWindow) {
    const Settings settings = exampleSettings(busyWindow(), example(1), NumberFormat::german());
    // The example: Matrix 2, Formel 7, Eigen 1, Wechsel 0, Zyklisch 0, Symmetrie 3, scales 1.
    EXPECT_EQ(settings.Matrix_Nr, 2);
    EXPECT_EQ(settings.Fktn, 7);
    EXPECT_TRUE(settings.Eigen);
    EXPECT_FALSE(settings.Wechsel);
    EXPECT_FALSE(settings.Zykl);
    EXPECT_EQ(settings.text(Field::txt_sym), "3");
    EXPECT_EQ(settings.text(Field::txt_x_scala), "1");
    EXPECT_EQ(settings.text(Field::txt_y_scala), "1");
    EXPECT_EQ(settings.text(Field::txt_1_1), "5");
    EXPECT_EQ(settings.text(Field::txt_2_2), "5");
    EXPECT_EQ(settings.text(Field::txt_3_3), "0");
    EXPECT_EQ(settings.text(Field::txt_1_0), "1");
    // Start point and offsets as the program starts with them, in the window's number text.
    EXPECT_EQ(settings.text(Field::txt_x_Start), "0,01");
    EXPECT_EQ(settings.text(Field::txt_y_Start), "0,02");
    EXPECT_EQ(settings.text(Field::txt_z_Start), "0,03");
    EXPECT_EQ(settings.text(Field::txt_x_offset), "0");
    EXPECT_EQ(settings.text(Field::txt_y_offset), "0");
    // What the example does not name stays.
    EXPECT_EQ(settings.Farb_Typ, 9);
    EXPECT_TRUE(settings.Farbe);
    EXPECT_EQ(settings.background, "grau");
}

TEST(ExampleSettings, StartPointInTheWindowsLocale) {
    const Settings settings = exampleSettings(busyWindow(), example(6), NumberFormat::plain());
    EXPECT_EQ(settings.text(Field::txt_x_Start), "0.01");
    EXPECT_EQ(settings.text(Field::txt_z_Start), "0.03");
    // Example 6: Matrix 5, Formel 4, Eigen 0, Symmetrie 1, scales 10, a 1 1 1.
    EXPECT_EQ(settings.Matrix_Nr, 5);
    EXPECT_EQ(settings.Fktn, 4);
    EXPECT_FALSE(settings.Eigen);
    EXPECT_EQ(settings.text(Field::txt_x_scala), "10");
    EXPECT_EQ(settings.text(Field::txt_sym), "1");
    EXPECT_EQ(settings.text(Field::txt_3_0), "1");
}

TEST(ExampleSettings, ExampleElevenDrawsItsJetFromTheWholeNumbers) {
    const Settings settings = exampleSettings(busyWindow(), example(11), NumberFormat::german());
    EXPECT_EQ(settings.text(Field::txt_1_1), "6");
    EXPECT_EQ(settings.text(Field::txt_2_1), "7");
    EXPECT_EQ(settings.text(Field::txt_3_1), "2");
    EXPECT_EQ(settings.text(Field::txt_1_0), "-1");
    EXPECT_EQ(settings.text(Field::txt_x_scala), "1");
}

}  // namespace
}  // namespace fraktale
