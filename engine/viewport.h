// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing-surface coordinates: the user coordinate system that the two scales define.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

#include "defaults.h"

namespace fraktale {

// Origin in the middle, x to the right, y downward; the visible area is width x height units.
// A new one is Init_State's.
struct Viewport {
    double left = -kStartScale / 2, top = -kStartScale / 2;
    double width = kStartScale, height = kStartScale;

    static Viewport forScales(double xScala, double yScala) {
        return {-xScala / 2, -yScala / 2, xScala, yScala};
    }
};

struct Pixel {
    int x = 0, y = 0;
};

// Maps user coordinates to the pixels of a surface of a given size. Points outside the surface
// (however far away, infinite or NaN) map to nothing; no conversion is ever out of range.
class PixelMapping {
public:
    PixelMapping() = default;
    PixelMapping(const Viewport& view, int pixelWidth, int pixelHeight)
        : m_left(view.left),
          m_top(view.top),
          m_unitsX(view.width),
          m_unitsY(view.height),
          m_width(pixelWidth),
          m_height(pixelHeight) {}

    // Multiplying before dividing puts a point on a pixel edge exactly on that pixel (250000 of
    // a million units is pixel 450 of 600); a precomputed reciprocal would round it one short.
    // A position is on the surface exactly when its pixel, rounded down, is, so the range is
    // tested before rounding, and then truncating rounds down. The four tests are combined
    // without branching: one branch on the result, taken nearly always, stays predictable.
    std::optional<Pixel> toPixel(double ux, double uy) const noexcept {
        const double px = (ux - m_left) * m_width / m_unitsX;
        const double py = (uy - m_top) * m_height / m_unitsY;
        const unsigned inside = unsigned{px >= 0} & unsigned{px < m_width} & unsigned{py >= 0} &
                                unsigned{py < m_height};
        if (inside == 0) {
            return std::nullopt;
        }
        return Pixel{static_cast<int>(px), static_cast<int>(py)};
    }

    // The user coordinates of a position on the surface, in pixels (mouse display).
    double userX(double pixelX) const noexcept { return m_left + pixelX * m_unitsX / m_width; }
    double userY(double pixelY) const noexcept { return m_top + pixelY * m_unitsY / m_height; }

private:
    double m_left = 0, m_top = 0, m_unitsX = 0, m_unitsY = 0;
    double m_width = 0, m_height = 0;  // whole numbers
};

}  // namespace fraktale
