// SPDX-License-Identifier: GPL-3.0-or-later
// The main window frm_fraktale: hosts the controls, the generator and the information windows.
#include "main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QLayout>
#include <QMenuBar>

#include "client_area.h"
#include "commands.h"
#include "controls.h"
#include "ui/info_windows/info_windows.h"
#include "window_builder.h"
#include "window_run_host.h"

namespace fraktale {

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("frm_fraktale");
    setWindowTitle(QStringLiteral("Varno'sche Fraktale"));
    setWindowIcon(QIcon(QStringLiteral(":/fraktale/fraktale.png")));

    auto* client = new ClientArea(this);
    setCentralWidget(client);
    buildControls(client, controlTable());
    setFocusOrder(client, focusOrder());
    m_controls = std::make_unique<Controls>(client, buildMenus(menuBar(), menuTable()));
    // Fixed size: the client area's, with the menu bar above it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    m_host = std::make_unique<WindowRunHost>(*m_controls);
    m_generator = std::make_unique<Generator>(*m_host, Random::fromClock());
    m_info = std::make_unique<InfoWindows>([this] { return int(m_generator->Matrix_Nr); });
    m_commands = std::make_unique<Commands>(*m_generator, *m_controls, *m_info);
    m_host->setStateResetHandler([this] { m_commands->bringInLineWithState(); });
    m_commands->connectControls();

    m_generator->Load();
}

MainWindow::~MainWindow() = default;

void MainWindow::closeEvent(QCloseEvent* event) {
    // Runs see the request at their next pump and return; nested ones too.
    m_generator->requestQuit();
    m_info->closeAll();
    event->accept();
    QCoreApplication::quit();
}

}  // namespace fraktale
