// SPDX-License-Identifier: GPL-3.0-or-later
// The background colours of the window's background menu, by the names the renderer uses.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/palette.h"

namespace fraktale {

struct BackgroundColour {
    std::string_view name;
    Rgb colour;
};

inline constexpr std::array<BackgroundColour, 8> kBackgrounds{{
    {.name = "rot", .colour = kPalette[12]},
    {.name = "gruen", .colour = kPalette[10]},
    {.name = "blau", .colour = kPalette[9]},
    {.name = "schwarz", .colour = kPalette[0]},
    {.name = "grau", .colour = {200, 200, 200}},  // the one colour outside the palette
    {.name = "magenta", .colour = kPalette[13]},
    {.name = "cyan", .colour = kPalette[11]},
    {.name = "gelb", .colour = kPalette[14]},
}};

constexpr std::optional<Rgb> backgroundByName(std::string_view name) {
    for (const auto& background : kBackgrounds) {
        if (background.name == name) {
            return background.colour;
        }
    }
    return std::nullopt;
}

// The name of a colour of the menu; nothing for any other colour.
constexpr std::optional<std::string_view> backgroundName(Rgb colour) {
    for (const auto& background : kBackgrounds) {
        if (background.colour == colour) {
            return background.name;
        }
    }
    return std::nullopt;
}

// The surface's colour when the program starts.
inline constexpr std::string_view kStartBackground = "schwarz";
inline constexpr Rgb kStartBackgroundColour = backgroundByName(kStartBackground).value();

}  // namespace fraktale
