// SPDX-License-Identifier: GPL-3.0-or-later
// Mapping user coordinates to the surface's pixels and back.
#include <gtest/gtest.h>

#include <limits>

#include "engine/viewport.h"

namespace fraktale {
namespace {

TEST(PixelMapping, EdgesOfPixelsLandOnThem) {
    const PixelMapping wide(Viewport::forScales(1000000, 1000000), 600, 533);
    EXPECT_EQ(wide.toPixel(250000, 0)->x, 450);  // a quarter of the width right of the centre
    EXPECT_EQ(wide.toPixel(-500000, -500000)->x, 0);
    EXPECT_EQ(wide.toPixel(0, 0)->y, 266);
    const PixelMapping unit(Viewport::forScales(1, 1), 600, 533);
    EXPECT_EQ(unit.toPixel(0.25, 0)->x, 450);
    EXPECT_EQ(unit.toPixel(0.4999999, 0.4999999)->y, 532);
}

TEST(PixelMapping, PointsOffTheSurfaceLeaveNoMark) {
    const PixelMapping unit(Viewport::forScales(1, 1), 600, 533);
    const double inf = std::numeric_limits<double>::infinity();
    const double far[][2] = {{0.5, 0},    {0, 0.5}, {-0.5000001, 0}, {1e300, 0},
                             {0, -1e300}, {inf, 0}, {0, -inf},       {std::nan(""), 0}};
    for (const auto& point : far) {
        EXPECT_FALSE(unit.toPixel(point[0], point[1])) << point[0] << ", " << point[1];
    }
    const PixelMapping huge(Viewport::forScales(3e38, 3e38), 600, 533);
    EXPECT_EQ(huge.toPixel(0, 0)->x, 300);
}

TEST(PixelMapping, PixelsMapBackToUserCoordinates) {
    const PixelMapping wide(Viewport::forScales(1000000, 1000000), 600, 533);
    EXPECT_EQ(wide.userX(0), -500000);
    EXPECT_EQ(wide.userX(300), 0);
    EXPECT_EQ(wide.userY(533), 500000);
}

}  // namespace
}  // namespace fraktale
