// SPDX-License-Identifier: GPL-3.0-or-later
// Generator set-up: the load work, Init_State and the values the window's buttons restore.
#include "generator.h"

namespace fraktale {

namespace {

// Faces of die 1, 2, 3 by row: every value 1..9 lies on exactly two dice.
constexpr std::uint8_t kFaces[6][3] = {
    {1, 1, 2}, {2, 3, 3}, {5, 4, 4}, {6, 5, 6}, {7, 8, 7}, {9, 9, 8},
};

}  // namespace

Generator::Generator(RunHost& host, Random random) : m_host(host), m_random(random) {}

void Generator::Load() {
    m_random.reseedFromClock();
    for (int row = 1; row <= 6; ++row) {
        for (int die = 1; die <= 3; ++die) {
            Wuerfel[row][die] = kFaces[row - 1][die - 1];
        }
    }
    Init_State();
}

void Generator::Init_State() {
    x_scala = 1000000;
    y_scala = 1000000;
    setCoordinateSystem(Viewport::forScales(x_scala, y_scala));
    m_random.reseedFromClock();
    Zykl = 0;
    Eigen = 0;
    Wechsel = 0;
    resetRotation();
    x_offset = 0;
    y_offset = 0;
    Ring = 4;
    Farb_Typ = 0;
    Farbe = 0;
    col_R = col_G = col_B = 255;
    fak_R = fak_G = fak_B = 27;
    x = 0.01;
    y = 0.02;
    z = 0.03;
    sym = 3;
    resetStartPoint();
    w[1] = 1;
    w[2] = 2;
    w[3] = 3;
    resetCoefficients();
    Matrix_Nr = 1;
    m_host.setFieldText(Field::txt_Matrix, "1");
    Fktn = 1;
    m_host.setFieldText(Field::txt_Fktn, "1");
    m_host.stateReset();
}

void Generator::resetCoefficients() {
    m10 = -1;
    m20 = 0;
    m30 = 1;
    m11 = 0.6f;
    m21 = 0.7f;
    m31 = 0.2f;
    m12 = 0.1f;
    m22 = 0.5f;
    m32 = 0.9f;
    m13 = 0.8f;
    m23 = 0.3f;
    m33 = 0.4f;
}

void Generator::clearCoefficients() {
    m11 = m12 = m13 = 0;
    m21 = m22 = m23 = 0;
    m31 = m32 = m33 = 0;
}

void Generator::resetStartPoint() {
    x = 0.01;
    y = 0.02;
    z = 0.03;
    x_next = static_cast<float>(x);
    y_next = static_cast<float>(y);
    z_next = static_cast<float>(z);
}

void Generator::resetRotation() {
    i1 = 1;
    i2 = 2;
    i3 = 3;
}

void Generator::setCoordinateSystem(const Viewport& view) {
    m_viewport = view;
    m_host.setCoordinateSystem(view);
}

}  // namespace fraktale
