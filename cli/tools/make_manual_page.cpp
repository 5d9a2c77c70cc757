// SPDX-License-Identifier: GPL-3.0-or-later
// Build tool: writes the manual page of fraktale-render to the file named as its argument.
#include <cstdio>
#include <string>

#include "cli/manual_page.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: make_manual_page DATEI\n");
        return 2;
    }
    const std::string page = fraktale::cli::manualPage();
    std::FILE* out = std::fopen(argv[1], "wb");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    const bool written = std::fwrite(page.data(), 1, page.size(), out) == page.size();
    if (std::fclose(out) != 0 || !written) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
