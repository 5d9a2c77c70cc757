// SPDX-License-Identifier: GPL-3.0-or-later
// fraktale-render: draws a dice fractal without a window and writes it as a picture.
#include <QtGlobal>

#include <csignal>
#include <cstdio>

#include "interrupt.h"
#include "render_command.h"

int main(int argc, char** argv) {
    // A closed pipe is a write error with a message of its own, not a silent death.
    std::signal(SIGPIPE, SIG_IGN);
    fraktale::cli::installInterruptHandlers();
    // The renderer prints its own German lines only; the image library's notes stay unsaid.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return fraktale::cli::runRenderCommand({argv + 1, argv + argc}, stdout, stderr);
}
