// SPDX-License-Identifier: GPL-3.0-or-later
// Workbench: the surface's context menu, zoom, history and run length beside the main window.
#include "workbench.h"

#include <QDateTime>
#include <QDir>
#include <QMessageBox>

#include "bench_menu.h"
#include "clean_restart.h"
#include "commands.h"
#include "controls.h"
#include "display_fields.h"
#include "drawing_surface.h"
#include "drop_filter.h"
#include "engine/examples.h"
#include "example_settings.h"
#include "main_window.h"
#include "picture_export.h"
#include "poster_dialog.h"
#include "settings_opening.h"
#include "settings_transfer.h"
#include "surface_gestures.h"
#include "window_run_host.h"
#include "zoom_control.h"

namespace fraktale {

// The gestures object is parented to the surface; ZoomControl is made in the body because it needs
// the restart and gestures objects built just before.
Workbench::Workbench(MainWindow& window)
    : m_generator(window.generator()),
      m_controls(window.controls()),
      m_commands(window.commands()),
      m_dialogs(std::make_unique<DesktopFileDialogs>()),
      m_restart(std::make_unique<CleanRestart>(m_generator, m_commands)),
      m_gestures(new SurfaceGestures(m_controls.surface())),
      m_passLimit(kWindowPassLimit) {
    // Zoom steps restart through restart(true), so each zoom becomes a new history entry.
    m_zoom = std::make_unique<ZoomControl>(m_controls, m_generator, *m_restart, *m_gestures,
                                           [this] { restart(true); });
    m_export = std::make_unique<PictureExport>(m_controls, m_generator, m_lastStart, m_folder);
    // Opening clears through the clean restart's clearing request rather than starting a run.
    m_opening = std::make_unique<SettingsOpening>(m_controls, m_generator,
                                                  [this] { m_restart->requestClearing(); });
    // Dropped files go through the same opening as the dialog and the program arguments.
    m_drops = new DropFilter(&window, [this](const QString& path) { openSettings(path); });
    // The menu asks the workbench through these callbacks which items run, are enabled and are
    // checked.
    m_menu = std::make_unique<BenchMenu>(
        &window, benchMenuTable(),
        [this](BenchCommand command, int number) { run(command, number); },
        [this](BenchCommand command) { return isEnabled(command); },
        [this](BenchCommand command) { return isChecked(command); });
    connect(m_gestures, &SurfaceGestures::contextMenuWanted, this,
            [this](QPoint place) { m_menu->popup(place); });
    // The generator calls runStarted at each Start, the user's or one the workbench requested.
    m_generator.setRunStartHandler([this] { runStarted(); });
    window.runHost().setProgressHandler(
        [this](const RunProgress& progress, bool ended) { progressed(progress.passes, ended); });
    showBeginningOfProgramTexts({m_controls.field(Field::txt_x_Koord),
                                 m_controls.field(Field::txt_y_Koord),
                                 m_controls.field(Field::txt_Iterat)});
}

// The run-start handler is dropped first, so no Start during teardown calls back into this object.
Workbench::~Workbench() {
    m_generator.setRunStartHandler({});
    // The commands get the window's pass limit back, so a choice of running until halt does not
    // outlive the workbench.
    m_commands.setPassLimit(kWindowPassLimit);
    delete m_poster.data();  // ends a poster's render, which asks this workbench for names
    delete m_gestures.data();
    delete m_drops.data();
}

SurfaceGestures& Workbench::gestures() {
    return *m_gestures;
}

void Workbench::run(BenchCommand command, int number) {
    switch (command) {
        case BenchCommand::SavePicture:
            m_export->save(*m_dialogs);
            break;
        case BenchCommand::CopyPicture:
            m_export->copyPicture();
            break;
        case BenchCommand::CopyCommand:
            m_export->copyCommand();
            break;
        case BenchCommand::RenderPoster:
            openPosterDialog();
            break;
        case BenchCommand::OpenSettings:
            askAndOpen();
            break;
        case BenchCommand::Example:
            chooseExample(number);
            break;
        case BenchCommand::Back:
            // At either end back and forward give null, which restore ignores.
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

// Commands that need a Start's settings stay disabled until a Start has been recorded.
bool Workbench::isEnabled(BenchCommand command) const {
    switch (command) {
        case BenchCommand::SavePicture:
        case BenchCommand::CopyCommand:
        case BenchCommand::RenderPoster:
            return m_export->hasSettings();
        case BenchCommand::Back:
            return m_history.canGoBack();
        case BenchCommand::Forward:
            return m_history.canGoForward();
        case BenchCommand::CopyPicture:
        case BenchCommand::OpenSettings:
        case BenchCommand::Example:
        case BenchCommand::RunLengthPassLimit:
        case BenchCommand::RunLengthUntilHalt:
            return true;
    }
    // Reached only for a value outside the listed commands.
    return false;
}

// Only the two run-length items carry a mark, each when m_passLimit holds its value.
bool Workbench::isChecked(BenchCommand command) const {
    switch (command) {
        case BenchCommand::RunLengthPassLimit:
            return m_passLimit == kWindowPassLimit;
        case BenchCommand::RunLengthUntilHalt:
            return m_passLimit == kUntilHalt;
        default:
            return false;
    }
}

PosterDialog* Workbench::posterDialog() const {
    return m_poster.data();
}

void Workbench::openPosterDialog() {
    // Without a Start there are no settings to render.
    if (!m_export->hasSettings()) {
        return;
    }
    if (m_poster && m_poster->isRendering()) {
        m_poster->raise();  // one poster at a time; its settings stay those it began with
        m_poster->activateWindow();
        return;
    }
    // A dialog without a render takes the settings of the last Start afresh.
    delete m_poster.data();
    QWidget* window = m_controls.client()->window();
    m_poster = new PosterDialog(
        m_export->picture().settings,
        [this](QWidget* parent) {
            // The name callback proposes a time-stamped name in the current folder and remembers
            // the folder only when a name was chosen.
            const QString name = m_dialogs->saveName(
                parent, QDir(m_folder.current())
                            .filePath(proposedPictureName(QDateTime::currentDateTime())));
            if (!name.isEmpty()) {
                m_folder.used(name);
            }
            return name;
        },
        window);
    // Closing the dialog deletes it.
    m_poster->setAttribute(Qt::WA_DeleteOnClose);
    m_poster->show();
}

bool Workbench::openSettings(const QString& path) {
    return m_opening->open(path);
}

void Workbench::openProgramArguments(const QStringList& arguments) {
    if (arguments.isEmpty()) {
        return;
    }
    // More than one argument opens none of them; the message names how many were given.
    if (arguments.size() > 1) {
        QMessageBox::warning(m_controls.client()->window(), QStringLiteral("Einstellungen öffnen"),
                             QStringLiteral("fraktale öffnet die Einstellungen eines Bildes: "
                                            "„fraktale BILD.png“. Angegeben waren %1 Argumente; "
                                            "keins davon wird geöffnet.")
                                 .arg(arguments.size()));
        return;
    }
    openSettings(arguments.constFirst());
}

void Workbench::askAndOpen() {
    // A cancelled dialog returns an empty path and leaves the remembered folder as it was.
    const QString path = m_dialogs->openName(m_controls.client()->window(), m_folder.current());
    if (path.isEmpty()) {
        return;
    }
    // The folder is remembered before opening, so it counts even when the file's settings do not
    // read.
    m_folder.used(path);
    openSettings(path);
}

void Workbench::chooseExample(int number) {
    // Numbers outside 1 to kExampleCount do nothing.
    if (number < 1 || number > kExampleCount) {
        return;
    }
    // The example is laid over the window's captured settings, its numbers written in the locale's
    // format, and the restart is recorded as a new history entry.
    applySettings(exampleSettings(captureSettings(m_controls, m_generator), example(number),
                                  localeNumberFormat()),
                  m_controls, m_generator);
    restart(true);
}

void Workbench::restore(const Settings* settings) {
    if (!settings) {
        return;
    }
    applySettings(*settings, m_controls, m_generator);
    // The start that shows an entry again is no new step: the entries ahead stay.
    restart(false);
}

// The flag is read in runStarted when the requested Start arrives.
void Workbench::restart(bool recordTheStart) {
    m_recordOwnStart = recordTheStart;
    m_restart->request();
}

void Workbench::runStarted() {
    // Captured before anything else, so the history and the last Start record hold the window as
    // this Start found it.
    const Settings settings = captureSettings(m_controls, m_generator);
    // The run this Start begins goes one deeper than the runs going on.
    LastStart start;
    start.settings = settings;
    start.textsRead = m_generator.textsOfLastStart();
    start.format = localeNumberFormat();
    m_lastStart.started(std::move(start), m_generator.runDepth() + 1);
    // takeOwnStart tells a Start the workbench requested from the user's own.
    if (m_restart->takeOwnStart()) {
        if (m_recordOwnStart) {
            m_history.record(settings);
        }
        return;
    }
    // The user's Start reads the fields as they are now; a pending clean start is needless.
    m_restart->cancel();
    // Every Start of the user's is offered to the history, which skips one equal to the current
    // entry.
    m_history.record(settings);
}

void Workbench::progressed(std::uint64_t passes, bool ended) {
    // Told from inside the run, while its depth counts it.
    const int depth = m_generator.runDepth();
    if (ended) {
        // The end captures the menus and switches the run ended with, which a saved picture then
        // carries.
        m_lastStart.ended(depth, passes, captureSettings(m_controls, m_generator));
    } else {
        m_lastStart.progressed(depth, passes);
    }
}

void Workbench::setPassLimit(std::uint64_t passes) {
    // The stored value drives the menu's marks; the commands apply it to the runs that follow.
    m_passLimit = passes;
    m_commands.setPassLimit(passes);
}

}  // namespace fraktale
