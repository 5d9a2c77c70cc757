// SPDX-License-Identifier: GPL-3.0-or-later
// The memory a picture needs while it is drawn, and how a message states it.
#include "picture_memory.h"

#include "engine/pixel_canvas.h"
#include "poster/memory_text.h"

namespace fraktale::cli {

std::uint64_t pictureMemory(int width, int height) {
    const auto pixels = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    return pixels * 4 + TouchedTiles::memoryFor(width, height);
}

std::string memoryText(std::uint64_t bytes) {
    return poster::memoryText(bytes);
}

}  // namespace fraktale::cli
