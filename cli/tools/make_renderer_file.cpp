// SPDX-License-Identifier: GPL-3.0-or-later
// Build tool: writes the manual page or the bash completion of fraktale-render to a file.
#include <cstdio>
#include <string>
#include <string_view>

#include "cli/completion_script.h"
#include "cli/manual_page.h"

int main(int argc, char** argv) {
    // With any count other than two arguments the kind is empty and fails the check below, so
    // argv[1] is read only when it exists.
    const std::string_view kind = argc == 3 ? argv[1] : "";
    if (kind != "handbuch" && kind != "vervollstaendigung") {
        std::fprintf(stderr, "Aufruf: make_renderer_file handbuch|vervollstaendigung DATEI\n");
        return 2;
    }
    const std::string text =
        kind == "handbuch" ? fraktale::cli::manualPage() : fraktale::cli::completionScript();
    std::FILE* out = std::fopen(argv[2], "wb");
    if (!out) {
        std::perror(argv[2]);
        return 1;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    // fclose runs even when fwrite fell short, so the file is always closed. A failing close,
    // which can mean unflushed data, also ends with status 1.
    if (std::fclose(out) != 0 || !written) {
        std::perror(argv[2]);
        return 1;
    }
    return 0;
}
