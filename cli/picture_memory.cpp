// SPDX-License-Identifier: GPL-3.0-or-later
// The memory a picture needs while it is drawn, and how a message states it.
#include "picture_memory.h"

#include <cstdio>

#include "engine/pixel_canvas.h"

namespace fraktale::cli {

std::uint64_t pictureMemory(int width, int height) {
    const auto pixels = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    return pixels * 4 + TouchedTiles::memoryFor(width, height);
}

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

}  // namespace fraktale::cli
