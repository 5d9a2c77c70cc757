// SPDX-License-Identifier: GPL-3.0-or-later
// Zoom arithmetic: the offsets and scales that make a part of the surface fill all of it.
#pragma once

namespace fraktale {

// What the four view fields say: the shift added to every plotted point (x + x_offset,
// y + y_offset) and the visible width and height, around the surface's middle, y downward.
struct View {
    double xOffset = 0;
    double yOffset = 0;
    double xScala = 1000000;
    double yScala = 1000000;

    friend bool operator==(const View&, const View&) = default;
};

struct SurfaceSize {
    int width = 0;
    int height = 0;
};

// A rectangle on the surface in pixels, fractions allowed.
struct PixelRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// A press and release less than this many pixels apart is a click, not a zoom.
inline constexpr double kClickDistance = 4;
bool isClick(double dx, double dy);

// The rubber band from the press point towards the pointer, with the surface's proportions: the
// larger of the two extents, measured against the surface's side, decides the size.
PixelRect proportionalRect(double pressX, double pressY, double pointerX, double pointerY,
                           SurfaceSize size);

// The view in which the rectangle fills the surface: its centre (cx, cy) in surface coordinates
// moves to the middle (offsets x_offset - cx, y_offset - cy) and its size in units becomes the
// scales.
View zoomToRect(const View& view, const PixelRect& rect, SurfaceSize size);

// The wheel: 2^steps times closer (steps > 0) or farther (steps < 0), keeping the point under
// the given pixel under it.
View zoomAround(const View& view, double pixelX, double pixelY, double steps, SurfaceSize size);

// Whether fields read in single precision can hold a view on a surface of this size.
enum class ViewFit {
    Fits,
    TooClose,  // a scale below the smallest normal single, or offsets too coarse for a pixel
    TooFar,    // a scale or an offset beyond the largest single
};
// Each scale must be a positive normal single and each offset's single-precision spacing at most
// an eighth of a pixel, or the next Start would draw a different, blurred view.
ViewFit checkView(const View& view, SurfaceSize size);

// The view as its fields will hold it: every value rounded to single precision. Only for a view
// that checkView() found to fit.
View asSingles(const View& view);

}  // namespace fraktale
