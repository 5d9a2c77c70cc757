// SPDX-License-Identifier: GPL-3.0-or-later
// How the renderer and the window state an amount of memory in German.
#include "memory_text.h"

#include <cstdio>

namespace fraktale::poster {

std::string memoryText(std::uint64_t bytes) {
    constexpr double kKiB = 1024.0, kMiB = kKiB * 1024, kGiB = kMiB * 1024;
    const double value = static_cast<double>(bytes);
    char text[32];
    if (value >= kGiB) {
        std::snprintf(text, sizeof text, "%.1f GiB", value / kGiB);
    } else if (value >= kMiB) {
        std::snprintf(text, sizeof text, "%.1f MiB", value / kMiB);
    } else {
        std::snprintf(text, sizeof text, "%.0f KiB", value / kKiB);
    }
    std::string out = text;
    for (char& c : out) {
        c = c == '.' ? ',' : c;
    }
    return out;
}

}  // namespace fraktale::poster
