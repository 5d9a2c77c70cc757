// SPDX-License-Identifier: GPL-3.0-or-later
// Generator state: every variable that defines a dice fractal and the progress of a run.
#pragma once

#include <array>
#include <cstdint>

namespace fraktale {

// Plain data under the names the whole team uses. The widths matter: the arithmetic rounds to
// single precision wherever a value is stored into a float member, while the point itself
// (x, y, z) stays double.
struct GeneratorState {
    // Faces of the three dice: rows 1..6, columns 1..3 (row and column 0 unused).
    std::array<std::array<std::uint8_t, 4>, 7> Wuerfel{};

    std::array<std::int16_t, 4> w{0, 1, 2, 3};  // current die values, used 1..3
    float zz = 0;                               // sum of the dice; 0 until the first roll

    double x = 0, y = 0, z = 0;                   // current point
    float x_next = 0, y_next = 0, z_next = 0;     // point for the next pass
    double x_offset = 0, y_offset = 0;            // shift added when plotting
    double x_scala = 1000000, y_scala = 1000000;  // visible width and height
    std::int16_t sym = 3;                         // symmetry n

    float m11 = 0.6f, m12 = 0.1f, m13 = 0.8f;
    float m21 = 0.7f, m22 = 0.5f, m23 = 0.3f;
    float m31 = 0.2f, m32 = 0.9f, m33 = 0.4f;
    float m10 = -1, m20 = 0, m30 = 1;

    std::array<float, 4> uvw{};           // outputs u, v, w of the matrix step, used 1..3
    std::int16_t i1 = 1, i2 = 2, i3 = 3;  // which of u, v, w the formula takes first, second, third

    std::int16_t Fktn = 1;       // formula 1..11
    std::int16_t Matrix_Nr = 1;  // matrix form 1..6

    std::uint8_t Farbe = 0;     // ring colouring
    std::uint8_t Eigen = 0;     // fixed dice
    std::uint8_t Wechsel = 0;   // sign alternation
    std::uint8_t Zykl = 0;      // cyclic rotation of u, v, w
    std::uint8_t Farb_Typ = 0;  // colour mode 0..9

    std::uint8_t col_R = 255, col_G = 255, col_B = 255;  // colour of the next plotted point
    std::uint8_t fak_R = 27, fak_G = 27, fak_B = 27;     // factors of the dice colouring
    std::int32_t Ring = 4;                               // palette index of the ring colouring
    double jitter = 0;                                   // random widening of the radius tests
    bool halt = false;                                   // request to end the run

    std::array<double, 101> cos_tab{}, sin_tab{};  // symmetry tables, never cleared

    friend bool operator==(const GeneratorState&, const GeneratorState&) = default;
};

}  // namespace fraktale
