// SPDX-License-Identifier: GPL-3.0-or-later
// The memory a picture needs while it is drawn, and how a message states it.
#pragma once

#include <cstdint>
#include <string>

namespace fraktale::cli {

// Bytes for the pixels (4 each) and the bookkeeping of what was drawn.
std::uint64_t pictureMemory(int width, int height);

// "1,0 GiB", "1,2 MiB", "512 KiB" with the German decimal comma.
std::string memoryText(std::uint64_t bytes);

}  // namespace fraktale::cli
