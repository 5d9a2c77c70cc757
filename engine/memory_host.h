// SPDX-License-Identifier: GPL-3.0-or-later
// A run host without a window: field texts and the picture kept in memory.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "backgrounds.h"
#include "defaults.h"
#include "palette.h"
#include "run_host.h"
#include "settings.h"
#include "start_fields.h"

namespace fraktale {

// Serves the renderer, the tests and the benchmarks. Fields start with the window's texts in
// the given number format; the picture is a 32-bit RGB buffer filled with the background.
class MemoryHost : public RunHost {
public:
    explicit MemoryHost(int width = kSurfaceWidth, int height = kSurfaceHeight,
                        NumberFormat format = NumberFormat::plain());

    std::string fieldText(Field field) const override;
    void setFieldText(Field field, const std::string& text) override;
    NumberFormat numberFormat() const override { return m_format; }

    PixelCanvas canvas() override;
    void setCoordinateSystem(const Viewport& view) override { m_viewport = view; }
    void clearSurface() override;

    void pump(const RunProgress& progress) override;
    std::uint32_t pumpInterval() const override { return m_pumpInterval; }
    void runEnded(const RunProgress& progress) override;
    void reportInputError(Field field, const std::string& message) override;

    // Set-up and inspection.
    void setPumpInterval(std::uint32_t passes) { m_pumpInterval = passes; }
    void setBackground(Rgb colour);  // also clears, as the background menu does
    // A transparent background: the picture is filled, and cleared, with the background colour
    // at alpha 0, while every plotted pixel has full alpha. The alpha then tells what was drawn
    // since the last clear, whatever its colour. Fills the whole picture.
    void setTransparentBackground(bool transparent);
    void onPump(std::function<void(const RunProgress&)> action) { m_onPump = std::move(action); }

    Rgb background() const { return m_background; }
    const std::vector<std::uint32_t>& pixels() const { return m_pixels; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    const Viewport& viewport() const { return m_viewport; }
    int clearCount() const { return m_clears; }
    const RunProgress& lastProgress() const { return m_progress; }
    const std::vector<InputError>& errors() const { return m_errors; }
    std::uint32_t pixelAt(int x, int y) const { return m_pixels[std::size_t(y) * m_width + x]; }
    std::size_t paintedPixels() const;  // pixels that differ from the background

private:
    // What a clear writes: the background, at alpha 0 when it is transparent.
    std::uint32_t fill() const {
        return m_transparent ? m_background.argb() & 0xFFFFFF : m_background.argb();
    }

    int m_width;
    int m_height;
    NumberFormat m_format;
    FieldTexts m_texts;
    Rgb m_background = kStartBackgroundColour;
    bool m_transparent = false;
    std::vector<std::uint32_t> m_pixels;
    TouchedTiles m_touched;
    Viewport m_viewport;
    std::uint32_t m_pumpInterval = 4096;
    std::function<void(const RunProgress&)> m_onPump;
    RunProgress m_progress;
    std::vector<InputError> m_errors;
    int m_clears = 0;
};

}  // namespace fraktale
