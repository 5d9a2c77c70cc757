// SPDX-License-Identifier: GPL-3.0-or-later
// Zoom arithmetic on a 600 x 533 surface, worked by hand: band, rectangle, wheel, limits.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/viewport.h"
#include "zoom.h"

namespace fraktale {
namespace {

constexpr SurfaceSize kSurface{600, 533};

TEST(ProportionalRect, TheWiderExtentDecides) {
    // 300 of 600 across beats 200 of 533 down: 300 wide, 300 * 533 / 600 = 266.5 high.
    EXPECT_EQ(proportionalRect(100, 120, 400, 320, kSurface), (PixelRect{100, 120, 300, 266.5}));
    // Dragged up and to the left, the band ends at the press point.
    EXPECT_EQ(proportionalRect(400, 300, 100, 100, kSurface), (PixelRect{100, 33.5, 300, 266.5}));
    // Left and down, and right and up.
    EXPECT_EQ(proportionalRect(400, 120, 100, 320, kSurface), (PixelRect{100, 120, 300, 266.5}));
    EXPECT_EQ(proportionalRect(100, 400, 400, 200, kSurface), (PixelRect{100, 133.5, 300, 266.5}));
    // Straight across: the band still has the surface's height share.
    EXPECT_EQ(proportionalRect(100, 120, 400, 120, kSurface), (PixelRect{100, 120, 300, 266.5}));
}

TEST(ProportionalRect, TheTallerExtentDecides) {
    // Straight down 400 of 533: 400 high, 400 * 600 / 533 wide, to the right of the press.
    const PixelRect band = proportionalRect(100, 120, 100, 520, kSurface);
    EXPECT_DOUBLE_EQ(band.width, 400.0 * 600 / 533);
    EXPECT_DOUBLE_EQ(band.height, 400);
    EXPECT_EQ(band.x, 100);
    EXPECT_EQ(band.y, 120);
}

struct ClickCase {
    const char* name;
    double dx, dy;
    bool click;
};

class IsClick : public testing::TestWithParam<ClickCase> {};

TEST_P(IsClick, LessThanFourPixelsAway) {
    EXPECT_EQ(isClick(GetParam().dx, GetParam().dy), GetParam().click);
}

INSTANTIATE_TEST_SUITE_P(Moves, IsClick,
                         testing::Values(ClickCase{"none", 0, 0, true},
                                         ClickCase{"three_across", 3, 0, true},
                                         ClickCase{"just_under_four_down", 0, -3.9, true},
                                         ClickCase{"diagonal_2_8_each_3_96_away", 2.8, 2.8, true},
                                         ClickCase{"four_across", -4, 0, false},
                                         ClickCase{"diagonal_3_each_4_24_away", 3, 3, false}),
                         [](const testing::TestParamInfo<ClickCase>& param) {
                             return std::string(param.param.name);
                         });

TEST(ZoomToRect, TheRectangleFillsTheSurface) {
    // Middle of the band (250, 253.25) lies (-50, -13.25) from the surface's middle (300, 266.5)
    // at one unit per pixel.
    const View view{.xOffset = 0, .yOffset = 0, .xScala = 600, .yScala = 533};
    EXPECT_EQ(zoomToRect(view, {100, 120, 300, 266.5}, kSurface),
              (View{.xOffset = 50, .yOffset = 13.25, .xScala = 300, .yScala = 266.5}));
    // Offsets already in force shift by the same amounts.
    const View shifted{.xOffset = 10, .yOffset = -20, .xScala = 600, .yScala = 533};
    EXPECT_EQ(zoomToRect(shifted, {100, 120, 300, 266.5}, kSurface),
              (View{.xOffset = 60, .yOffset = -6.75, .xScala = 300, .yScala = 266.5}));
    // Two units per pixel: the same band is 600 units wide and its middle (-100, -26.5) away.
    const View coarse{.xOffset = 0, .yOffset = 0, .xScala = 1200, .yScala = 1066};
    EXPECT_EQ(zoomToRect(coarse, {100, 120, 300, 266.5}, kSurface),
              (View{.xOffset = 100, .yOffset = 26.5, .xScala = 600, .yScala = 533}));
}

TEST(ZoomToRect, TheWholeSurfaceChangesNothing) {
    const View view{.xOffset = 3, .yOffset = 4, .xScala = 1, .yScala = 1};
    EXPECT_EQ(zoomToRect(view, {0, 0, 600, 533}, kSurface), view);
}

struct WheelCase {
    const char* name;
    double steps;
    View expected;
};

class ZoomAround : public testing::TestWithParam<WheelCase> {};

// The pixel (450, 400) lies (150, 133.5) from the middle at one unit per pixel; the offsets in
// force, 10 and -20, shift the results by the same amounts.
TEST_P(ZoomAround, ScalesByPowersOfTwoAroundThePixel) {
    const View view{.xOffset = 10, .yOffset = -20, .xScala = 600, .yScala = 533};
    const View zoomed = zoomAround(view, 450, 400, GetParam().steps, kSurface);
    EXPECT_EQ(zoomed, GetParam().expected);
    // The pixel still shows the same point: its surface coordinate less the offsets.
    const PixelMapping before(Viewport::forScales(view.xScala, view.yScala), 600, 533);
    const PixelMapping after(Viewport::forScales(zoomed.xScala, zoomed.yScala), 600, 533);
    EXPECT_DOUBLE_EQ(after.userX(450) - zoomed.xOffset, before.userX(450) - view.xOffset);
    EXPECT_DOUBLE_EQ(after.userY(400) - zoomed.yOffset, before.userY(400) - view.yOffset);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ZoomAround,
    testing::Values(WheelCase{"closer", 1, {-65, -86.75, 300, 266.5}},
                    WheelCase{"farther", -1, {160, 113.5, 1200, 1066}},
                    WheelCase{"two_closer", 2, {-102.5, -120.125, 150, 133.25}},
                    WheelCase{"none", 0, {10, -20, 600, 533}}),
    [](const testing::TestParamInfo<WheelCase>& param) { return std::string(param.param.name); });

struct FitCase {
    const char* name;
    View view;
    ViewFit fit;
};

class CheckView : public testing::TestWithParam<FitCase> {};

TEST_P(CheckView, SinglePrecisionMustHoldIt) {
    EXPECT_EQ(checkView(GetParam().view, kSurface), GetParam().fit);
}

// Singles near 1 lie 2^-23 apart. A scale of 600 * 2^-20 makes a pixel 2^-20 wide: the spacing
// is then exactly an eighth of a pixel; at 600 * 2^-21 it is a quarter.
const double kEighth = 600 * std::ldexp(1.0, -20);
const double kQuarter = 600 * std::ldexp(1.0, -21);
const double kEighthY = 533 * std::ldexp(1.0, -20);
const double kQuarterY = 533 * std::ldexp(1.0, -21);

INSTANTIATE_TEST_SUITE_P(
    Views, CheckView,
    testing::Values(
        FitCase{"pixel_units", {0, 0, 600, 533}, ViewFit::Fits},
        FitCase{"spacing_an_eighth_pixel", {1, 1, kEighth, kEighthY}, ViewFit::Fits},
        FitCase{"spacing_a_quarter_pixel_across", {1, 0, kQuarter, kEighthY}, ViewFit::TooClose},
        FitCase{"spacing_a_quarter_pixel_down", {0, 1, kEighth, kQuarterY}, ViewFit::TooClose},
        FitCase{"negative_offset_alike", {-1, 0, kQuarter, kQuarterY}, ViewFit::TooClose},
        FitCase{"smallest_normal_scale", {0, 0, 1.1754943508222875e-38, 1}, ViewFit::Fits},
        FitCase{"subnormal_scale", {0, 0, 1e-39, 1}, ViewFit::TooClose},
        FitCase{"zero_scale", {0, 0, 600, 0}, ViewFit::TooClose},
        FitCase{"negative_scale", {0, 0, -600, 533}, ViewFit::TooClose},
        FitCase{"largest_single_scale", {0, 0, 3.4028234663852886e38, 1}, ViewFit::Fits},
        FitCase{"height_beyond_single", {0, 0, 1, 1e39}, ViewFit::TooFar},
        FitCase{"x_offset_beyond_single", {-1e39, 0, 1, 1}, ViewFit::TooFar},
        FitCase{"scale_beyond_single", {0, 0, 1e39, 1}, ViewFit::TooFar},
        FitCase{"y_offset_beyond_single", {0, -1e39, 1, 1}, ViewFit::TooFar},
        FitCase{"infinite_scale", {0, 0, INFINITY, 1}, ViewFit::TooFar}),
    [](const testing::TestParamInfo<FitCase>& param) { return std::string(param.param.name); });

TEST(AsSingles, RoundsEveryValueOnce) {
    const View singles = asSingles({0.1, -0.2, 1.0 / 3, 1e6});
    EXPECT_EQ(singles.xOffset, static_cast<double>(0.1f));
    EXPECT_EQ(singles.yOffset, static_cast<double>(-0.2f));
    EXPECT_EQ(singles.xScala, static_cast<double>(1.0f / 3));
    EXPECT_EQ(singles.yScala, 1e6);
}

}  // namespace
}  // namespace fraktale
