// SPDX-License-Identifier: GPL-3.0-or-later
// What the poster dialog asks for, and the renderer's settings it makes of a picture's.
#include "poster_request.h"

#include <algorithm>

#include "engine/defaults.h"
#include "picture/options.h"
#include "poster/poster_job.h"

namespace fraktale {

PosterRequest firstRequest(const RenderSettings& picture, int cores) {
    return {.width = picture.width,
            .height = picture.height,
            // A picture saved before its run's first pass has none: the window's run length then.
            .passes = picture.passLimit > 0 ? picture.passLimit : kPassLimit,
            .orbits = std::clamp(cores, kDialogMinOrbits, poster::kMaxOrbits),
            .supersampling = poster::kDefaultSupersampling,
            .density = true,
            .transparent = false};
}

RenderSettings posterSettings(const RenderSettings& picture, const PosterRequest& request,
                              std::uint64_t seed) {
    RenderSettings settings = picture;
    settings.width = request.width;
    settings.height = request.height;
    settings.passLimit = request.passes;
    settings.seed = seed;
    settings.orbits = request.orbits;
    settings.supersampling = request.supersampling;
    settings.density = request.density;
    settings.transparent = request.transparent;
    return settings;
}

std::optional<std::uint64_t> readPasses(std::string_view text) {
    std::uint64_t passes = 0;
    for (const char c : text) {
        if (c == ' ' || c == '.') {
            continue;  // "100 000 000", "100.000.000"
        }
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        const auto digit = static_cast<std::uint64_t>(c - '0');
        if (passes > (kMaxPasses - digit) / 10) {
            return std::nullopt;
        }
        passes = passes * 10 + digit;
    }
    if (passes == 0) {
        return std::nullopt;  // also a text without digits
    }
    return passes;
}

}  // namespace fraktale
