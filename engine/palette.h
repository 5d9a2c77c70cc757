// SPDX-License-Identifier: GPL-3.0-or-later
// The 16-colour palette of the ring colouring and the background menu.
#pragma once

#include <array>
#include <cstdint>

namespace fraktale {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;

    // 0xAARRGGBB with full alpha, the layout of a 32-bit RGB image.
    constexpr std::uint32_t argb() const noexcept {
        return 0xFF000000u | std::uint32_t(r) << 16 | std::uint32_t(g) << 8 | b;
    }
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

inline constexpr std::array<Rgb, 16> kPalette{{
    {0, 0, 0},
    {0, 0, 128},
    {0, 128, 0},
    {0, 128, 128},
    {128, 0, 0},
    {128, 0, 128},
    {128, 128, 0},
    {192, 192, 192},
    {128, 128, 128},
    {0, 0, 255},
    {0, 255, 0},
    {0, 255, 255},
    {255, 0, 0},
    {255, 0, 255},
    {255, 255, 0},
    {255, 255, 255},
}};

}  // namespace fraktale
