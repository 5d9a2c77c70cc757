// SPDX-License-Identifier: GPL-3.0-or-later
// Layout units: twips (1/1440 inch) as the layout gives them, converted to logical pixels.
#pragma once

#include <QPointF>
#include <QRect>

namespace fraktale {

// 15 twips make one pixel at 96 dots per inch; Qt's high-DPI scaling takes it from there.
inline constexpr int kTwipsPerPixel = 15;

struct TwipsRect {
    int left = 0, top = 0, width = 0, height = 0;
};

// Whole pixels, rounded down: 8000 twips make 533 pixels, the surface's height.
constexpr int toPixels(int twips) {
    return twips / kTwipsPerPixel;
}

inline QRect toPixels(const TwipsRect& r) {
    return {toPixels(r.left), toPixels(r.top), toPixels(r.width), toPixels(r.height)};
}

// The emblem is drawn in window units with fractions; painting keeps them.
inline QPointF toPixels(float x, float y) {
    return {double(x) / kTwipsPerPixel, double(y) / kTwipsPerPixel};
}

}  // namespace fraktale
