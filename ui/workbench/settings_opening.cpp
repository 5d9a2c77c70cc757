// SPDX-License-Identifier: GPL-3.0-or-later
// Opening settings: a picture's settings set in the window as a user's clicks would set them.
#include "settings_opening.h"

#include <QMessageBox>
#include <QWidget>
#include <variant>

#include "controls.h"
#include "drawing_surface.h"
#include "engine/generator.h"
#include "engine/start_fields.h"
#include "picture/message_text.h"
#include "picture/options.h"
#include "picture/picture_settings.h"
#include "picture_files.h"
#include "settings_transfer.h"
#include "window_run_host.h"

namespace fraktale {

namespace {

const QString kOpenTitle = QStringLiteral("Einstellungen öffnen");

}  // namespace

// Each of three checks adds one German part to the line: the size when either side differs from
// the surface, the pass limit when it is not the window's, and any seed; for example a 1200x1066
// picture with seed 7 on an 800x600 surface, with the window's pass limit, gives "Größe 1200x1066,
// Seed 7".
std::string leftOutSettings(const RenderSettings& settings, int surfaceWidth, int surfaceHeight) {
    std::vector<std::string> left;
    // One differing side is enough, and the part then names both of the picture's sides.
    if (settings.width != surfaceWidth || settings.height != surfaceHeight) {
        left.push_back("Größe " + std::to_string(settings.width) + "x" +
                       std::to_string(settings.height));
    }
    // The window's run length is a menu choice of its own, not a number of passes.
    if (settings.passLimit != kWindowPassLimit) {
        left.push_back(std::to_string(settings.passLimit) + " Durchläufe");
    }
    // The window's dice follow the clock.
    if (settings.seed) {
        // Only whether a seed is present is tested, so a seed of 0 is listed too.
        left.push_back("Seed " + std::to_string(*settings.seed));
    }
    std::string line;
    for (const std::string& part : left) {
        // The separator goes before every part but the first; with no parts the line stays empty,
        // which open takes as nothing left out.
        line += (line.empty() ? "" : ", ") + part;
    }
    return line;
}

// Controls and state are held by reference and must outlive the opening; the clearing callable is
// moved in.
SettingsOpening::SettingsOpening(const Controls& controls, const GeneratorState& state,
                                 std::function<void()> clearPicture)
    : m_controls(controls), m_state(state), m_clearPicture(std::move(clearPicture)) {}

bool SettingsOpening::open(const QString& path) {
    QWidget* window = m_controls.client()->window();
    const std::string fileName = fileSystemName(path);
    // The picture is read by the renderer's command-line parser, as if it had been given "--von"
    // and the file name, so the stored settings pass the same checks as a renderer run.
    const ParsedCommandLine parsed = parseCommandLine({"--von", fileName}, readStoredArguments);
    // A file the parser rejects gets its error as one line, and the window stays untouched.
    if (!parsed.commandLine) {
        QMessageBox::warning(window, kOpenTitle, QString::fromStdString(oneLine(parsed.error)));
        return false;
    }
    const RenderSettings& read = parsed.commandLine->settings;
    // The picture's texts have a decimal point; the window's fields take its locale's texts.
    const auto texts =
        convertFieldTexts(read.fieldTexts, NumberFormat::plain(), localeNumberFormat());
    // The texts are converted before anything is applied, so one text that does not convert stops
    // the opening with the window unchanged.
    if (const auto* error = std::get_if<InputError>(&texts)) {
        QMessageBox::warning(
            window, kOpenTitle,
            QString::fromStdString(oneLine("Die Einstellungen im Bild " + quotedName(fileName) +
                                           " sind nicht lesbar: " + error->message)));
        return false;
    }
    // Only the Settings part of the renderer's settings is copied; size, pass limit and seed have
    // no place in the window and are reported below instead.
    Settings settings = read;
    settings.fieldTexts = std::get<FieldTexts>(texts);
    applySettings(settings, m_controls, m_state);
    // Clearing comes after the settings are in place, and no run is started, so the next Start
    // runs with what the file held.
    m_clearPicture();
    const QImage& image = m_controls.surface()->image();
    const std::string leftOut = leftOutSettings(read, image.width(), image.height());
    // The message only informs: the settings that fit were applied, so open still returns true.
    if (!leftOut.empty()) {
        QMessageBox::information(
            window, kOpenTitle,
            QString::fromStdString(oneLine("Aus " + quotedName(fileName) +
                                           " nicht übernommen, dafür hat das Fenster keinen "
                                           "Platz: " +
                                           leftOut)));
    }
    return true;
}

}  // namespace fraktale
