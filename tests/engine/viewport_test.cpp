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

// Different scales: x spans 10 units over 600 pixels (60 per unit), y spans 4 units over 533
// pixels (133.25 per unit), both centred on the origin.
TEST(PixelMapping, EachAxisHasItsOwnScale) {
    const PixelMapping view(Viewport::forScales(10, 4), 600, 533);
    // (2.5 + 5) * 60 = 450; (1 + 2) * 133.25 = 399.75.
    const auto p = view.toPixel(2.5, 1);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->x, 450);
    EXPECT_EQ(p->y, 399);
    // (-2.5 + 5) * 60 = 150; (-1 + 2) * 133.25 = 133.25.
    const auto q = view.toPixel(-2.5, -1);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->x, 150);
    EXPECT_EQ(q->y, 133);
    // y = 2 is the lower edge (pixel 533, off the surface); x = 4.9 is still on it.
    EXPECT_FALSE(view.toPixel(0, 2));
    EXPECT_FALSE(view.toPixel(0, -2.01));
    EXPECT_TRUE(view.toPixel(4.9, 1.99));
    EXPECT_FALSE(view.toPixel(5, 0));
    // Back: -5 + 450 / 60 = 2.5; -2 + 266.5 * 4 / 533 = 0; -2 + 533 * 4 / 533 = 2.
    EXPECT_EQ(view.userX(450), 2.5);
    EXPECT_EQ(view.userY(266.5), 0);
    EXPECT_EQ(view.userY(533), 2);
    EXPECT_EQ(view.userY(0), -2);
}

}  // namespace
}  // namespace fraktale
