// SPDX-License-Identifier: GPL-3.0-or-later
// fraktale-render: draws a dice fractal without a window and writes it as PNG.
#include <cstdio>

#include "render_command.h"

int main(int argc, char** argv) {
    return fraktale::cli::runRenderCommand({argv + 1, argv + argc}, stdout, stderr);
}
