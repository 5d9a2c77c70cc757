// SPDX-License-Identifier: GPL-3.0-or-later
// The renderer's settings before any option: the window's, but scales that show the fractal.
#include "render_settings.h"

#include "engine/settings.h"

namespace fraktale {

namespace {

// The window starts at a scale of 1000000, where every orbit shrinks to a few pixels; a picture
// made without a window should show something.
constexpr double kRendererScale = 10;

}  // namespace

RenderSettings::RenderSettings() {
    // The fields that only show a run's results have nothing to show before it.
    fieldTexts = inputTexts(initialFieldTexts(NumberFormat::plain()));
    text(Field::txt_x_scala) = writeDouble(kRendererScale, NumberFormat::plain());
    text(Field::txt_y_scala) = writeDouble(kRendererScale, NumberFormat::plain());
}

}  // namespace fraktale
