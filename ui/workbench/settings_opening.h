// SPDX-License-Identifier: GPL-3.0-or-later
// Opening settings: a picture's settings set in the window as a user's clicks would set them.
#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "picture/render_settings.h"

namespace fraktale {

class Controls;
struct GeneratorState;

// The renderer's settings that the window has no place for, as one German line lists them
// ("Größe 1200x1066, 5000000 Durchläufe, Seed 7"); empty when the picture has none.
std::string leftOutSettings(const RenderSettings& settings, int surfaceWidth, int surfaceHeight);

class SettingsOpening {
public:
    // clearPicture clears the picture once the runs going on have ended, and starts nothing.
    SettingsOpening(const Controls& controls, const GeneratorState& state,
                    std::function<void()> clearPicture);

    // Reads the settings a PNG of the window or the renderer carries and checks every field text
    // before anything changes. Then fields, formula, matrix form, colour mode, background and
    // switches are set through the commands of the user's clicks, so marks, locked fields and
    // the matrix window follow; the picture is cleared and nothing starts. A file without
    // settings, or with settings that do not read, gets a German message naming the file and
    // the reason, and nothing changes. False then.
    bool open(const QString& path);

private:
    const Controls& m_controls;
    const GeneratorState& m_state;
    std::function<void()> m_clearPicture;
};

}  // namespace fraktale
