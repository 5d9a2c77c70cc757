// SPDX-License-Identifier: GPL-3.0-or-later
// The renderer's settings before any option, and how a picture run lets its pump action in.
#include <gtest/gtest.h>

#include <vector>

#include "cli/picture_run.h"
#include "picture/render_settings.h"

namespace fraktale::cli {
namespace {

// The window's texts at program start, written with a decimal point, except the scales: 10
// shows the fractal where the window's 1000000 shrinks it to a few pixels.
TEST(RenderSettings, StartAsTheWindowWithScalesOfTen) {
    const RenderSettings settings;
    const std::vector<std::pair<Field, const char*>> expected = {
        {Field::txt_x_Start, "0.01"},
        {Field::txt_y_Start, "0.02"},
        {Field::txt_z_Start, "0.03"},
        {Field::txt_1_1, "0.6"},
        {Field::txt_2_1, "0.7"},
        {Field::txt_3_1, "0.2"},
        {Field::txt_1_2, "0.1"},
        {Field::txt_2_2, "0.5"},
        {Field::txt_3_2, "0.9"},
        {Field::txt_1_3, "0.8"},
        {Field::txt_2_3, "0.3"},
        {Field::txt_3_3, "0.4"},
        {Field::txt_1_0, "-1"},
        {Field::txt_2_0, "0"},
        {Field::txt_3_0, "1"},
        {Field::txt_x_offset, "0"},
        {Field::txt_y_offset, "0"},
        {Field::txt_x_scala, "10"},
        {Field::txt_y_scala, "10"},
        {Field::txt_sym, "3"},
        // Fields that only show a run's results have nothing to show before it.
        {Field::txt_Iterat, ""},
        {Field::txt_x_Koord, ""},
        {Field::txt_y_Koord, ""},
        {Field::txt_Matrix, ""},
        {Field::txt_Fktn, ""},
    };
    ASSERT_EQ(expected.size(), kFieldCount);
    for (const auto& [field, text] : expected) {
        EXPECT_EQ(settings.text(field), text) << fieldInfo(field).objectName;
    }
    EXPECT_EQ(std::tuple(settings.Matrix_Nr, settings.Fktn, settings.Farb_Typ),
              std::tuple(1, 1, 0));
    EXPECT_EQ(std::tuple(settings.Farbe, settings.Eigen, settings.Wechsel, settings.Zykl),
              std::tuple(false, false, false, false));
    EXPECT_EQ(settings.background, "schwarz");
    EXPECT_EQ(settings.passLimit, 1000000u);
    EXPECT_EQ(std::tuple(settings.width, settings.height), std::tuple(600, 533));
    EXPECT_FALSE(settings.seed.has_value());
}

// The action runs before the first pass and then before every interval-th pass after it.
TEST(PictureRun, PumpsBeforeTheFirstPassAndThenEveryInterval) {
    RenderSettings settings;
    settings.seed = 3;
    settings.passLimit = 10;
    settings.background = "grau";
    PictureRun picture(settings);
    std::vector<std::uint64_t> pumpedAfter;
    picture.onPump(3, [&](const RunProgress& progress) { pumpedAfter.push_back(progress.passes); });

    ASSERT_TRUE(picture.run());

    EXPECT_EQ(pumpedAfter, (std::vector<std::uint64_t>{0, 3, 6, 9}));
    EXPECT_EQ(picture.passes(), 10u);
    EXPECT_EQ(picture.host().background(), (Rgb{200, 200, 200}));
}

}  // namespace
}  // namespace fraktale::cli
