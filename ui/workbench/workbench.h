// SPDX-License-Identifier: GPL-3.0-or-later
// Workbench: the surface's context menu, zoom, history and run length beside the main window.
#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "bench_menu_table.h"
#include "last_start.h"
#include "picture_files.h"
#include "view_history.h"

namespace fraktale {

class BenchMenu;
class CleanRestart;
class Commands;
class Controls;
class DropFilter;
class Generator;
class MainWindow;
class PictureExport;
class PosterDialog;
class SettingsOpening;
class SurfaceGestures;
class ZoomControl;

// Builds on the main window without changing its layout, menus, marks or focus order: it adds
// a context menu on the surface, gestures on the surface, dropping pictures on the window and
// keys of its own. Nothing of it is kept when the program ends.
class Workbench : public QObject {
public:
    explicit Workbench(MainWindow& window);
    ~Workbench() override;

    // Passes of the window's runs: 1 000 000, or until Halt.
    static constexpr std::uint64_t kUntilHalt = UINT64_MAX;
    std::uint64_t passLimit() const { return m_passLimit; }

    const ViewHistory& history() const { return m_history; }
    const LastStartRecord& lastStart() const { return m_lastStart; }
    BenchMenu& menu() { return *m_menu; }
    SurfaceGestures& gestures();
    PictureExport& pictureExport() { return *m_export; }
    // The poster dialog while it is open.
    PosterDialog* posterDialog() const;
    // The dialogs that ask for file names; the desktop's unless replaced.
    void setFileDialogs(std::unique_ptr<FileDialogs> dialogs) { m_dialogs = std::move(dialogs); }

    // number: the example's, for BenchCommand::Example.
    void run(BenchCommand command, int number = 0);
    bool isEnabled(BenchCommand command) const;
    bool isChecked(BenchCommand command) const;

    // "Einstellungen öffnen" for a file: true when its settings are set.
    bool openSettings(const QString& path);
    // The program's arguments after its name: none, or the picture whose settings to open.
    void openProgramArguments(const QStringList& arguments);

private:
    void restore(const Settings* settings);
    void chooseExample(int number);
    void askAndOpen();
    void openPosterDialog();
    void restart(bool recordTheStart);
    void runStarted();
    void progressed(std::uint64_t passes, bool ended);
    void setPassLimit(std::uint64_t passes);

    Generator& m_generator;
    Controls& m_controls;
    Commands& m_commands;
    ViewHistory m_history;
    LastStartRecord m_lastStart;
    PictureFolder m_folder;
    std::unique_ptr<FileDialogs> m_dialogs;
    std::unique_ptr<CleanRestart> m_restart;
    QPointer<SurfaceGestures> m_gestures;  // a child of the surface
    std::unique_ptr<ZoomControl> m_zoom;
    std::unique_ptr<PictureExport> m_export;
    std::unique_ptr<SettingsOpening> m_opening;
    QPointer<DropFilter> m_drops;     // a child of the window
    QPointer<PosterDialog> m_poster;  // a child of the window, deleted when closed
    std::unique_ptr<BenchMenu> m_menu;
    std::uint64_t m_passLimit;
    bool m_recordOwnStart = true;
};

}  // namespace fraktale
