// SPDX-License-Identifier: GPL-3.0-or-later
// The settings of one picture: what a command line or a picture's text chunks describe.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/defaults.h"
#include "engine/settings.h"
#include "poster/poster_job.h"

namespace fraktale {

// The window's settings (menu choices, switches, background, field texts), and what only a
// picture made without a window has: its size, passes and seed, and how a poster draws its
// orbits. Start sanitises the field texts exactly as in the window.
struct RenderSettings : Settings, poster::PosterOptions {
    RenderSettings();

    std::uint64_t passLimit = kPassLimit;
    int width = kSurfaceWidth;
    int height = kSurfaceHeight;
    std::optional<std::uint64_t> seed;  // none: taken from the clock when the run begins

    friend bool operator==(const RenderSettings&, const RenderSettings&) = default;
};

}  // namespace fraktale
