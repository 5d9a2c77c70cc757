// SPDX-License-Identifier: GPL-3.0-or-later
// What the poster dialog asks for, and the renderer's settings it makes of a picture's.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "picture/render_settings.h"

namespace fraktale {

struct PosterRequest {
    int width = 0;
    int height = 0;
    std::uint64_t passes = 0;  // all orbits together
    int orbits = 2;
    int supersampling = 1;
    bool density = true;
    bool transparent = false;
};

// The dialog always makes a poster: with one orbit and neither density nor supersampling the
// picture would be the window's own single orbit, which "Bild speichern" keeps already.
inline constexpr int kDialogMinOrbits = 2;

// What the dialog offers first for the settings of a picture: its size and passes (the window's
// run length when it has none), density on, an orbit for every core (at least two).
PosterRequest firstRequest(const RenderSettings& picture, int cores);

// The picture's settings with the request's size, passes and poster options, and the seed.
RenderSettings posterSettings(const RenderSettings& picture, const PosterRequest& request,
                              std::uint64_t seed);

// The passes a text asks for: digits, grouped by spaces or points as a German reader writes
// them, from 1 to the renderer's largest number of passes. None for any other text.
std::optional<std::uint64_t> readPasses(std::string_view text);

}  // namespace fraktale
