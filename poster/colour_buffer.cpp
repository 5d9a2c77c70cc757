// SPDX-License-Identifier: GPL-3.0-or-later
// The last colour of every sub-sample, tagged with the orbit that drew it.
#include "colour_buffer.h"

namespace fraktale::poster {

ColourBuffer::ColourBuffer(int width, int height)
    : m_entries(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

std::uint64_t ColourBuffer::memoryFor(int width, int height) {
    return static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) *
           sizeof(std::uint32_t);
}

}  // namespace fraktale::poster
