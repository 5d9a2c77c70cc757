// SPDX-License-Identifier: GPL-3.0-or-later
// Workbench: the surface's context menu, zoom, history and run length beside the main window.
#include "workbench.h"

#include "bench_menu.h"
#include "clean_restart.h"
#include "commands.h"
#include "controls.h"
#include "display_fields.h"
#include "drawing_surface.h"
#include "main_window.h"
#include "settings_transfer.h"
#include "surface_gestures.h"
#include "zoom_control.h"

namespace fraktale {

Workbench::Workbench(MainWindow& window)
    : m_generator(window.generator()),
      m_controls(window.controls()),
      m_commands(window.commands()),
      m_restart(std::make_unique<CleanRestart>(m_generator, m_commands)),
      m_gestures(new SurfaceGestures(m_controls.surface())),
      m_passLimit(kWindowPassLimit) {
    m_zoom = std::make_unique<ZoomControl>(m_controls, m_generator, *m_restart, *m_gestures,
                                           [this] { restart(true); });
    m_menu = std::make_unique<BenchMenu>(
        &window, benchMenuTable(), [this](BenchCommand command) { run(command); },
        [this](BenchCommand command) { return isEnabled(command); },
        [this](BenchCommand command) { return isChecked(command); });
    connect(m_gestures, &SurfaceGestures::contextMenuWanted, this,
            [this](QPoint place) { m_menu->popup(place); });
    m_generator.setRunStartHandler([this] { runStarted(); });
    showBeginningOfProgramTexts({m_controls.field(Field::txt_x_Koord),
                                 m_controls.field(Field::txt_y_Koord),
                                 m_controls.field(Field::txt_Iterat)});
}

Workbench::~Workbench() {
    m_generator.setRunStartHandler({});
    m_commands.setPassLimit(kWindowPassLimit);
    delete m_gestures.data();
}

SurfaceGestures& Workbench::gestures() {
    return *m_gestures;
}

void Workbench::run(BenchCommand command) {
    switch (command) {
        case BenchCommand::Back:
            restore(m_history.back());
            break;
        case BenchCommand::Forward:
            restore(m_history.forward());
            break;
        case BenchCommand::RunLengthPassLimit:
            setPassLimit(kWindowPassLimit);
            break;
        case BenchCommand::RunLengthUntilHalt:
            setPassLimit(kUntilHalt);
            break;
    }
}

bool Workbench::isEnabled(BenchCommand command) const {
    switch (command) {
        case BenchCommand::Back:
            return m_history.canGoBack();
        case BenchCommand::Forward:
            return m_history.canGoForward();
        case BenchCommand::RunLengthPassLimit:
        case BenchCommand::RunLengthUntilHalt:
            return true;
    }
    return false;
}

bool Workbench::isChecked(BenchCommand command) const {
    switch (command) {
        case BenchCommand::RunLengthPassLimit:
            return m_passLimit == kWindowPassLimit;
        case BenchCommand::RunLengthUntilHalt:
            return m_passLimit == kUntilHalt;
        case BenchCommand::Back:
        case BenchCommand::Forward:
            return false;
    }
    return false;
}

void Workbench::restore(const Settings* settings) {
    if (!settings) {
        return;
    }
    applySettings(*settings, m_controls, m_generator);
    // The start that shows an entry again is no new step: the entries ahead stay.
    restart(false);
}

void Workbench::restart(bool recordTheStart) {
    m_recordOwnStart = recordTheStart;
    m_restart->request();
}

void Workbench::runStarted() {
    if (m_restart->takeOwnStart()) {
        if (m_recordOwnStart) {
            m_history.record(captureSettings(m_controls, m_generator));
        }
        return;
    }
    // The user's Start reads the fields as they are now; a pending clean start is needless.
    m_restart->cancel();
    m_history.record(captureSettings(m_controls, m_generator));
}

void Workbench::setPassLimit(std::uint64_t passes) {
    m_passLimit = passes;
    m_commands.setPassLimit(passes);
}

}  // namespace fraktale
