// SPDX-License-Identifier: GPL-3.0-or-later
// The main window frm_fraktale: hosts the controls, the generator and the information windows.
#pragma once

#include <QMainWindow>
#include <memory>

#include "engine/generator.h"

class InfoWindows;

namespace fraktale {

class Commands;
class Controls;
class WindowRunHost;

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    Generator& generator() { return *m_generator; }
    InfoWindows& infoWindows() { return *m_info; }
    // For the rooms that build on the window (the workbench): its controls and commands.
    Controls& controls() { return *m_controls; }
    Commands& commands() { return *m_commands; }
    WindowRunHost& runHost() { return *m_host; }

protected:
    // The close box ends the program at once, also in the middle of a run.
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<Controls> m_controls;
    std::unique_ptr<WindowRunHost> m_host;
    std::unique_ptr<Generator> m_generator;
    std::unique_ptr<InfoWindows> m_info;
    std::unique_ptr<Commands> m_commands;
};

}  // namespace fraktale
