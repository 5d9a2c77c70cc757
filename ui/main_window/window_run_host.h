// SPDX-License-Identifier: GPL-3.0-or-later
// The run's host in the window: fields, picture and event pump of the main window.
#pragma once

#include <QElapsedTimer>
#include <functional>

#include "engine/run_host.h"

namespace fraktale {

class Controls;

// The number conventions of the user's locale (QLocale), as the engine reads and writes them.
NumberFormat localeNumberFormat();

// A run executes in the GUI thread. Events are let through when about 10 ms have passed, not on
// every pass, and the picture is repainted at most about 60 times a second; that keeps the
// window responsive while a million passes take a fraction of a second.
class WindowRunHost : public RunHost {
public:
    explicit WindowRunHost(Controls& controls);

    std::string fieldText(Field field) const override;
    void setFieldText(Field field, const std::string& text) override;
    NumberFormat numberFormat() const override { return localeNumberFormat(); }

    PixelCanvas canvas() override;
    void setCoordinateSystem(const Viewport& view) override;
    void clearSurface() override;

    void pump(const RunProgress& progress) override;
    // Few enough passes between two looks at the clock that events wait well under a
    // millisecond beyond their 10 ms.
    std::uint32_t pumpInterval() const override { return 512; }
    void runEnded(const RunProgress& progress) override;

    void reportInputError(Field field, const std::string& message) override;
    void stateReset() override;

    // What brings menus and switches in line after Init_State.
    void setStateResetHandler(std::function<void()> handler) {
        m_onStateReset = std::move(handler);
    }
    // Told the progress of the run whose events are let through, just before they are (commands
    // act there), and once more when a run ends (ended is true then).
    void setProgressHandler(std::function<void(const RunProgress&, bool ended)> handler) {
        m_onProgress = std::move(handler);
    }

private:
    Controls& m_controls;
    QElapsedTimer m_sincePump;
    QElapsedTimer m_sinceRepaint;
    std::function<void()> m_onStateReset;
    std::function<void(const RunProgress&, bool)> m_onProgress;
};

}  // namespace fraktale
