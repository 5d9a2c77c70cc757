// SPDX-License-Identifier: GPL-3.0-or-later
// A poster to render: a picture's settings, its size and passes, and how the orbits are drawn.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/defaults.h"
#include "engine/settings.h"

namespace fraktale::poster {

// Each value written once; the renderer's options, their help and the window's dialog take
// their defaults and limits from here.
inline constexpr int kDefaultOrbits = 1;
inline constexpr int kMaxOrbits = 255;  // an orbit's number fits the byte that tags its colour
inline constexpr int kDefaultSupersampling = 1;
inline constexpr int kMaxSupersampling = 4;
inline constexpr double kDefaultGamma = 2.2;
inline constexpr double kMinGamma = 0.1, kMaxGamma = 10;
inline constexpr double kDefaultBrightness = 1;
inline constexpr double kMinBrightness = 0.1, kMaxBrightness = 10;
inline constexpr int kDefaultDepth = 8;
inline constexpr int kDeepDepth = 16;
inline constexpr int kMaxThreads = 1024;
inline constexpr int kMaxSide = 16384;  // pixels per side, for every picture the renderer makes

// How the passes are drawn beyond the single orbit of the window.
struct PosterOptions {
    int orbits = kDefaultOrbits;                // independent orbits sharing the passes
    int supersampling = kDefaultSupersampling;  // sub-samples per pixel in each direction
    bool density = false;                       // hits and colour sums instead of overwriting
    double gamma = kDefaultGamma;               // of the density brightness
    double brightness = kDefaultBrightness;     // factor of the density brightness
    bool transparent = false;                   // alpha from what was drawn
    int depth = kDefaultDepth;                  // bits per channel: 8, or 16 with density

    friend bool operator==(const PosterOptions&, const PosterOptions&) = default;
};

// Poster mode: many orbits, density or supersampling. A recovery then restarts its orbit and
// clears nothing; without any of them the picture is the window's single orbit, which clears.
constexpr bool isPosterMode(const PosterOptions& options) {
    return options.orbits >= 2 || options.density || options.supersampling >= 2;
}

struct PosterJob {
    Settings picture{};  // menus, switches, background and field texts (decimal point)
    std::uint64_t passes = kPassLimit;  // all orbits together
    int width = kSurfaceWidth;
    int height = kSurfaceHeight;
    std::uint64_t seed = 0;
    PosterOptions options{};
    int threads = 0;  // 0: every core the process may use
};

// What makes a job impossible, checked before anything is allocated.
enum class JobProblem {
    Size,           // a side below 1 or above the renderer's largest
    Orbits,         // outside 1..kMaxOrbits
    Supersampling,  // outside 1..kMaxSupersampling
    Gamma,          // outside kMinGamma..kMaxGamma
    Brightness,     // outside kMinBrightness..kMaxBrightness
    Depth,          // neither 8 nor 16
    DeepNeedsDensity,
    Threads,       // outside 0..kMaxThreads
    TracedOrbits,  // a trace follows one orbit only
};
std::optional<JobProblem> checkJob(const PosterJob& job);

// The threads that would run the job: the cores asked for (all when 0), at most one per orbit.
int threadsFor(const PosterJob& job);

// The cores this process may run on.
int availableCores();

}  // namespace fraktale::poster
