// SPDX-License-Identifier: GPL-3.0-or-later
// The in-memory host: the window's texts as laid out, the picture, the counter at the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/memory_host.h"

namespace fraktale {
namespace {

struct TextCase {
    Field field;
    const char* german;  // as the window shows it with a decimal comma
    const char* plain;   // with a decimal point
};

class HostStartTexts : public ::testing::TestWithParam<TextCase> {};

// Each field's start text is checked in both formats. The host built with the German format must
// also start with the German text.
TEST_P(HostStartTexts, AreTheWindowsLayout) {
    const TextCase& c = GetParam();
    const auto german = initialFieldTexts(NumberFormat::german());
    const auto plain = initialFieldTexts(NumberFormat::plain());
    // The field's enum value is its position in the list that initialFieldTexts returns.
    EXPECT_EQ(german[static_cast<std::size_t>(c.field)], c.german);
    EXPECT_EQ(plain[static_cast<std::size_t>(c.field)], c.plain);
    EXPECT_EQ(MemoryHost(10, 10, NumberFormat::german()).fieldText(c.field), c.german);
}

// The grid keeps its dot in every locale; the start values use the locale's separator.
INSTANTIATE_TEST_SUITE_P(
    Fields, HostStartTexts,
    ::testing::Values(
        TextCase{Field::txt_x_Start, "0,01", "0.01"}, TextCase{Field::txt_y_Start, "0,02", "0.02"},
        TextCase{Field::txt_z_Start, "0,03", "0.03"}, TextCase{Field::txt_1_1, "0.6", "0.6"},
        TextCase{Field::txt_2_1, "0.7", "0.7"}, TextCase{Field::txt_3_1, "0.2", "0.2"},
        TextCase{Field::txt_1_2, "0.1", "0.1"}, TextCase{Field::txt_2_2, "0.5", "0.5"},
        TextCase{Field::txt_3_2, "0.9", "0.9"}, TextCase{Field::txt_1_3, "0.8", "0.8"},
        TextCase{Field::txt_2_3, "0.3", "0.3"}, TextCase{Field::txt_3_3, "0.4", "0.4"},
        TextCase{Field::txt_1_0, "-1", "-1"}, TextCase{Field::txt_2_0, "0", "0"},
        TextCase{Field::txt_3_0, "1", "1"}, TextCase{Field::txt_x_offset, "0", "0"},
        TextCase{Field::txt_y_offset, "0", "0"}, TextCase{Field::txt_x_scala, "1000000", "1000000"},
        TextCase{Field::txt_y_scala, "1000000", "1000000"}, TextCase{Field::txt_sym, "3", "3"},
        TextCase{Field::txt_Iterat, "0", "0"}, TextCase{Field::txt_x_Koord, "", ""},
        TextCase{Field::txt_y_Koord, "", ""}, TextCase{Field::txt_Matrix, "1", "1"},
        TextCase{Field::txt_Fktn, "1", "1"}),
    [](const ::testing::TestParamInfo<TextCase>& row) {
        // Each case is named after the field's objectName, so a failing row names the field it
        // tests.
        return std::string(fieldInfo(row.param.field).objectName);
    });

// Pixels are stored row by row with a stride equal to the width. The pixel at (3, 1) in a 4-wide
// picture lands at index 1·4 + 3 = 7.
TEST(MemoryHost, PicturePixelsRowByRow) {
    MemoryHost host(4, 3);
    const PixelCanvas canvas = host.canvas();
    EXPECT_EQ(canvas.width, 4);
    EXPECT_EQ(canvas.height, 3);
    EXPECT_EQ(canvas.stride, 4);
    EXPECT_EQ(host.pixels().size(), 12u);
    EXPECT_EQ(host.pixelAt(3, 2), 0xFF000000u);  // black until a background is chosen
    canvas.set({3, 1}, 0xFF112233u);
    EXPECT_EQ(host.pixels()[7], 0xFF112233u);
    EXPECT_EQ(host.pixelAt(3, 1), 0xFF112233u);
    // Only pixels that differ from the background are counted, so one set pixel gives 1.
    EXPECT_EQ(host.paintedPixels(), 1u);
}

// A width or height below 1 is raised to 1, so both 0 and -5 give a one-pixel picture.
TEST(MemoryHost, HasAtLeastOnePixel) {
    const MemoryHost host(0, -5);
    EXPECT_EQ(host.width(), 1);
    EXPECT_EQ(host.height(), 1);
    EXPECT_EQ(host.pixels().size(), 1u);
}

// Setting a background fills every pixel with its opaque colour and counts as one clear. Rgb{0, 0,
// 255} becomes 0xFF0000FF. clearSurface later refills with that same background.
TEST(MemoryHost, ABackgroundClearsThePicture) {
    MemoryHost host(3, 2);
    host.canvas().set({1, 1}, 0xFF00FF00u);
    host.setBackground({0, 0, 255});
    EXPECT_EQ(host.clearCount(), 1);
    EXPECT_EQ(host.background(), (Rgb{0, 0, 255}));
    EXPECT_EQ(host.pixels(), std::vector<std::uint32_t>(6, 0xFF0000FFu));
    // The earlier green pixel is gone, so no pixel differs from the background.
    EXPECT_EQ(host.paintedPixels(), 0u);
    host.canvas().set({0, 0}, 0xFF000000u);
    EXPECT_EQ(host.paintedPixels(), 1u);  // black on blue is painted
    host.clearSurface();
    EXPECT_EQ(host.clearCount(), 2);
    EXPECT_EQ(host.pixelAt(0, 0), 0xFF0000FFu);
}

// runEnded writes the pass count into txt_Iterat and the coordinates in the host's number format,
// so 1.5 becomes "1,5" and -0.25 becomes "-0,25".
TEST(MemoryHost, TheEndOfARunShowsTheCounterAndCoordinates) {
    MemoryHost host(10, 10, NumberFormat::german());
    host.runEnded({.passes = 2500, .haveCoordinates = false, .xKoord = 1.5, .yKoord = -2});
    EXPECT_EQ(host.fieldText(Field::txt_Iterat), "2500");
    // Without haveCoordinates the coordinate field keeps its empty start text, even though xKoord
    // holds 1.5.
    EXPECT_EQ(host.fieldText(Field::txt_x_Koord), "");
    EXPECT_EQ(host.lastProgress().passes, 2500u);
    host.runEnded({.passes = 1000000, .haveCoordinates = true, .xKoord = 1.5, .yKoord = -0.25});
    EXPECT_EQ(host.fieldText(Field::txt_Iterat), "1000000");
    EXPECT_EQ(host.fieldText(Field::txt_x_Koord), "1,5");
    EXPECT_EQ(host.fieldText(Field::txt_y_Koord), "-0,25");
}

// Each pump call hands its progress to the registered callback in order and becomes lastProgress.
// The interval starts at 4096 until it is set. Input errors are kept in the order they are
// reported.
TEST(MemoryHost, PumpsAndReports) {
    MemoryHost host;
    std::vector<std::uint64_t> pumped;
    host.onPump([&](const RunProgress& progress) { pumped.push_back(progress.passes); });
    host.pump({.passes = 7});
    host.pump({.passes = 9});
    EXPECT_EQ(pumped, (std::vector<std::uint64_t>{7, 9}));
    EXPECT_EQ(host.lastProgress().passes, 9u);
    EXPECT_EQ(host.pumpInterval(), 4096u);
    host.setPumpInterval(3);
    EXPECT_EQ(host.pumpInterval(), 3u);
    host.reportInputError(Field::txt_sym, "a");
    host.reportInputError(Field::txt_1_1, "b");
    ASSERT_EQ(host.errors().size(), 2u);
    EXPECT_EQ(host.errors()[1].field, Field::txt_1_1);
    EXPECT_EQ(host.errors()[1].message, "b");
}

}  // namespace
}  // namespace fraktale
