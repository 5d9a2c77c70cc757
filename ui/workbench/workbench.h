// SPDX-License-Identifier: GPL-3.0-or-later
// Workbench: the surface's context menu, zoom, history and run length beside the main window.
#pragma once

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <memory>

#include "bench_menu_table.h"
#include "view_history.h"

namespace fraktale {

class BenchMenu;
class CleanRestart;
class Commands;
class Controls;
class Generator;
class MainWindow;
class SurfaceGestures;
class ZoomControl;

// Builds on the main window without changing its layout, menus, marks or focus order: it adds
// a context menu on the surface, gestures on the surface and keys of its own. Nothing of it is
// kept when the program ends.
class Workbench : public QObject {
public:
    explicit Workbench(MainWindow& window);
    ~Workbench() override;

    // Passes of the window's runs: 1 000 000, or until Halt.
    static constexpr std::uint64_t kUntilHalt = UINT64_MAX;
    std::uint64_t passLimit() const { return m_passLimit; }

    const ViewHistory& history() const { return m_history; }
    BenchMenu& menu() { return *m_menu; }
    SurfaceGestures& gestures();

    void run(BenchCommand command);
    bool isEnabled(BenchCommand command) const;
    bool isChecked(BenchCommand command) const;

private:
    void restore(const Settings* settings);
    void restart(bool recordTheStart);
    void runStarted();
    void setPassLimit(std::uint64_t passes);

    Generator& m_generator;
    Controls& m_controls;
    Commands& m_commands;
    ViewHistory m_history;
    std::unique_ptr<CleanRestart> m_restart;
    QPointer<SurfaceGestures> m_gestures;  // a child of the surface
    std::unique_ptr<ZoomControl> m_zoom;
    std::unique_ptr<BenchMenu> m_menu;
    std::uint64_t m_passLimit;
    bool m_recordOwnStart = true;
};

}  // namespace fraktale
