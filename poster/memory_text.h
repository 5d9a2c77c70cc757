// SPDX-License-Identifier: GPL-3.0-or-later
// How the renderer and the window state an amount of memory in German.
#pragma once

#include <cstdint>
#include <string>

namespace fraktale::poster {

// "1,0 GiB", "1,2 MiB", "512 KiB" with the German decimal comma.
std::string memoryText(std::uint64_t bytes);

}  // namespace fraktale::poster
