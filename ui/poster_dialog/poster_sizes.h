// SPDX-License-Identifier: GPL-3.0-or-later
// The poster sizes the dialog offers: paper at 300 dpi, screens, and a size of one's own.
#pragma once

#include <span>
#include <string_view>

namespace fraktale {

struct PosterSize {
    std::string_view caption{};  // German; the dialog adds the pixels
    int width = 0;               // 0 for a size of one's own
    int height = 0;
};

// In the order the dialog lists them; the last is the size of one's own.
std::span<const PosterSize> posterSizes();

}  // namespace fraktale
