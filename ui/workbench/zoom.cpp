// SPDX-License-Identifier: GPL-3.0-or-later
// Zoom arithmetic: the offsets and scales that make a part of the surface fill all of it.
#include "zoom.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/viewport.h"

namespace fraktale {

namespace {

// The surface's own mapping, so that a pixel means here what the mouse display shows for it.
PixelMapping mappingOf(const View& view, SurfaceSize size) {
    return PixelMapping(Viewport::forScales(view.xScala, view.yScala), size.width, size.height);
}

// The distance from a single to the next one away from zero.
double singleSpacing(float value) {
    const float magnitude = std::fabs(value);
    return static_cast<double>(std::nextafter(magnitude, FLT_MAX)) - magnitude;
}

// A double beyond the single range must not be converted at all.
bool fitsSingleRange(double value) {
    return std::isfinite(value) && std::fabs(value) <= FLT_MAX;
}

constexpr double kPixelFractionForSpacing = 1.0 / 8;

}  // namespace

bool isClick(double dx, double dy) {
    return std::hypot(dx, dy) < kClickDistance;
}

PixelRect proportionalRect(double pressX, double pressY, double pointerX, double pointerY,
                           SurfaceSize size) {
    const double dx = pointerX - pressX;
    const double dy = pointerY - pressY;
    const double share = std::max(std::fabs(dx) / size.width, std::fabs(dy) / size.height);
    const double width = share * size.width;
    const double height = share * size.height;
    return {.x = dx < 0 ? pressX - width : pressX,
            .y = dy < 0 ? pressY - height : pressY,
            .width = width,
            .height = height};
}

View zoomToRect(const View& view, const PixelRect& rect, SurfaceSize size) {
    const PixelMapping map = mappingOf(view, size);
    const double cx = map.userX(rect.x + rect.width / 2);
    const double cy = map.userY(rect.y + rect.height / 2);
    return {.xOffset = view.xOffset - cx,
            .yOffset = view.yOffset - cy,
            .xScala = rect.width * view.xScala / size.width,
            .yScala = rect.height * view.yScala / size.height};
}

View zoomAround(const View& view, double pixelX, double pixelY, double steps, SurfaceSize size) {
    const PixelMapping map = mappingOf(view, size);
    const double sx = map.userX(pixelX);
    const double sy = map.userY(pixelY);
    const double factor = std::exp2(-steps);  // new scale per old scale
    // The pixel keeps its place relative to the middle, so its surface coordinate scales with
    // the view: sx becomes sx * factor and still shows the point sx - x_offset.
    return {.xOffset = view.xOffset - sx * (1 - factor),
            .yOffset = view.yOffset - sy * (1 - factor),
            .xScala = view.xScala * factor,
            .yScala = view.yScala * factor};
}

ViewFit checkView(const View& view, SurfaceSize size) {
    for (const double value : {view.xOffset, view.yOffset, view.xScala, view.yScala}) {
        if (!fitsSingleRange(value)) {
            return ViewFit::TooFar;
        }
    }
    const View singles = asSingles(view);
    const auto axisFits = [](double offset, double scala, int pixels) {
        const float scale = static_cast<float>(scala);
        if (!(scale > 0) || !std::isnormal(scale)) {
            return false;
        }
        const double pixel = static_cast<double>(scale) / pixels;
        return singleSpacing(static_cast<float>(offset)) <= pixel * kPixelFractionForSpacing;
    };
    if (!axisFits(singles.xOffset, singles.xScala, size.width) ||
        !axisFits(singles.yOffset, singles.yScala, size.height)) {
        return ViewFit::TooClose;
    }
    return ViewFit::Fits;
}

View asSingles(const View& view) {
    const auto single = [](double value) { return static_cast<double>(static_cast<float>(value)); };
    return {.xOffset = single(view.xOffset),
            .yOffset = single(view.yOffset),
            .xScala = single(view.xScala),
            .yScala = single(view.yScala)};
}

}  // namespace fraktale
