// SPDX-License-Identifier: GPL-3.0-or-later
// The window program: opens the main window and runs until it is closed.
#include <QApplication>

#include "main_window.h"
#include "workbench.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Ties the window to its desktop entry, so a desktop shows the menu entry's icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral(FRAKTALE_APP_ID));
    fraktale::MainWindow window;  // its load work runs here
    fraktale::Workbench workbench(window);
    window.show();
    // "fraktale BILD.png", as the desktop entry opens a picture: its settings, after the load
    // work. Without an argument nothing more happens.
    workbench.openProgramArguments(QCoreApplication::arguments().mid(1));
    return app.exec();
}
