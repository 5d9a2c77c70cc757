// SPDX-License-Identifier: GPL-3.0-or-later
// The poster sizes the dialog offers: paper at 300 dpi, screens, and a size of one's own.
#include "poster_sizes.h"

#include <array>

namespace fraktale {

namespace {

// Paper in pixels at 300 dpi, rounded: A4 is 210 x 297 mm (8.27 x 11.69 in), A3 297 x 420 mm
// (11.69 x 16.54 in).
constexpr auto kSizes = std::to_array<PosterSize>({
    {.caption = "A4 quer, 300 dpi", .width = 3508, .height = 2480},
    {.caption = "A4 hoch, 300 dpi", .width = 2480, .height = 3508},
    {.caption = "A3 quer, 300 dpi", .width = 4961, .height = 3508},
    {.caption = "A3 hoch, 300 dpi", .width = 3508, .height = 4961},
    {.caption = "4K", .width = 3840, .height = 2160},
    {.caption = "8K", .width = 7680, .height = 4320},
    {.caption = "Eigene Größe"},
});

}  // namespace

std::span<const PosterSize> posterSizes() {
    return kSizes;
}

}  // namespace fraktale
