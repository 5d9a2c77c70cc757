// SPDX-License-Identifier: GPL-3.0-or-later
// Generator state: every variable that defines a dice fractal and the progress of a run.
#pragma once

#include <array>
#include <cstdint>

#include "defaults.h"

namespace fraktale {

// Plain data under the names the whole team uses. The widths matter: the arithmetic rounds to
// single precision wherever a value is stored into a float member, while the point itself
// (x, y, z) stays double.
struct GeneratorState {
    // Faces of the three dice: rows 1..6, columns 1..3 (row and column 0 unused).
    std::array<std::array<std::uint8_t, 4>, 7> Wuerfel{};

    // Current die values, used 1..3, and their sum (0 until the first roll).
    std::array<std::int16_t, 4> w{0, kStartDice[0], kStartDice[1], kStartDice[2]};
    float zz = 0;

    double x = 0, y = 0, z = 0;                           // current point
    float x_next = 0, y_next = 0, z_next = 0;             // point for the next pass
    double x_offset = 0, y_offset = 0;                    // shift added when plotting
    double x_scala = kStartScale, y_scala = kStartScale;  // visible width and height
    std::int16_t sym = kStartSymmetry;                    // symmetry n

    float m11 = kStartCoefficients.m11, m12 = kStartCoefficients.m12, m13 = kStartCoefficients.m13;
    float m21 = kStartCoefficients.m21, m22 = kStartCoefficients.m22, m23 = kStartCoefficients.m23;
    float m31 = kStartCoefficients.m31, m32 = kStartCoefficients.m32, m33 = kStartCoefficients.m33;
    float m10 = kStartCoefficients.m10, m20 = kStartCoefficients.m20, m30 = kStartCoefficients.m30;

    std::array<float, 4> uvw{};  // outputs u, v, w of the matrix step, used 1..3
    // Which of u, v, w the formula takes first, second, third.
    std::int16_t i1 = kStartRotation[0], i2 = kStartRotation[1], i3 = kStartRotation[2];

    std::int16_t Fktn = kStartFormula;          // formula 1..11
    std::int16_t Matrix_Nr = kStartMatrixForm;  // matrix form 1..6

    std::uint8_t Farbe = 0;                    // ring colouring
    std::uint8_t Eigen = 0;                    // fixed dice
    std::uint8_t Wechsel = 0;                  // sign alternation
    std::uint8_t Zykl = 0;                     // cyclic rotation of u, v, w
    std::uint8_t Farb_Typ = kStartColourMode;  // colour mode 0..9

    // Colour of the next plotted point and factors of the dice colouring.
    std::uint8_t col_R = kStartColour, col_G = kStartColour, col_B = kStartColour;
    std::uint8_t fak_R = kStartColourFactor, fak_G = kStartColourFactor, fak_B = kStartColourFactor;
    std::int32_t Ring = kStartRing;  // palette index of the ring colouring
    double jitter = 0;               // random widening of the radius tests
    bool halt = false;               // request to end the run

    std::array<double, 101> cos_tab{}, sin_tab{};  // symmetry tables, never cleared

    friend bool operator==(const GeneratorState&, const GeneratorState&) = default;
};

}  // namespace fraktale
