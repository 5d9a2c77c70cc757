// SPDX-License-Identifier: GPL-3.0-or-later
// The generator's start values and Start's fallbacks, each written once for the whole program.
#pragma once

#include <cstdint>

namespace fraktale {

// The start point: Init_State, the recovery block, the start-point reset and Start's fallback
// for an empty or far-away start value all use it.
struct StartPoint {
    double x, y, z;
};
inline constexpr StartPoint kStartPoint{.x = 0.01, .y = 0.02, .z = 0.03};

// A start value of larger magnitude falls back to the start point; this one is still used.
inline constexpr double kStartValueLimit = 99999;

// The twelve coefficients as Init_State and "Parameter reset" set them. Single precision, as
// the generator keeps them.
struct Coefficients {
    float m11, m12, m13;
    float m21, m22, m23;
    float m31, m32, m33;
    float m10, m20, m30;  // the a-values
};
inline constexpr Coefficients kStartCoefficients{
    .m11 = 0.6f,
    .m12 = 0.1f,
    .m13 = 0.8f,
    .m21 = 0.7f,
    .m22 = 0.5f,
    .m23 = 0.3f,
    .m31 = 0.2f,
    .m32 = 0.9f,
    .m33 = 0.4f,
    .m10 = -1,
    .m20 = 0,
    .m30 = 1,
};

// The rest of what Init_State sets.
inline constexpr double kStartScale = 1000000;  // visible width and height
inline constexpr std::int16_t kStartSymmetry = 3;
inline constexpr std::int16_t kStartDice[3] = {1, 2, 3};      // w(1), w(2), w(3)
inline constexpr std::int16_t kStartRotation[3] = {1, 2, 3};  // i1, i2, i3
inline constexpr std::int16_t kStartFormula = 1;
inline constexpr std::int16_t kStartMatrixForm = 1;
inline constexpr std::uint8_t kStartColourMode = 0;
inline constexpr std::uint8_t kStartColour = 255;       // col_R, col_G, col_B
inline constexpr std::uint8_t kStartColourFactor = 27;  // fak_R, fak_G, fak_B
inline constexpr std::int32_t kStartRing = 4;

// The drawing surface in pixels: 9000 by 8000 twips at 15 twips a pixel.
inline constexpr int kSurfaceWidth = 600;
inline constexpr int kSurfaceHeight = 533;

// A run ends by itself after this many passes.
inline constexpr std::uint64_t kPassLimit = 1000000;

// What Start puts in place of an empty field or a value out of range. An empty coefficient or
// offset field counts as 0.
inline constexpr double kEmptyScale = 100;
inline constexpr double kSmallestScale = 0.1;         // for a scale of 0 or below
inline constexpr std::int16_t kSmallestSymmetry = 1;  // also for an empty field
inline constexpr std::int16_t kLargestSymmetry = 9;

}  // namespace fraktale
