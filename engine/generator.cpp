// SPDX-License-Identifier: GPL-3.0-or-later
// Generator set-up: the load work, Init_State and the values the window's buttons restore.
#include "generator.h"

#include "coefficients.h"

namespace fraktale {

namespace {

// Faces of die 1, 2, 3 by row: every value 1..9 lies on exactly two dice.
constexpr std::uint8_t kFaces[6][3] = {
    {1, 1, 2}, {2, 3, 3}, {5, 4, 4}, {6, 5, 6}, {7, 8, 7}, {9, 9, 8},
};

}  // namespace

Generator::Generator(RunHost& host, Random random) : m_host(host), m_random(random) {}

// Reseeds, then copies kFaces into rows 1..6 and columns 1..3 of Wuerfel, one higher than the
// source indices because row and column 0 stay unused: Wuerfel[3][1] takes kFaces[2][0], which is
// 5. Init_State then reseeds once more.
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
    x_scala = kStartScale;
    y_scala = kStartScale;
    // The scales must be set first, since the viewport is built from them and handed to the host
    // as well.
    setCoordinateSystem(Viewport::forScales(x_scala, y_scala));
    m_random.reseedFromClock();
    Zykl = 0;
    Eigen = 0;
    Wechsel = 0;
    resetRotation();
    x_offset = 0;
    y_offset = 0;
    Ring = kStartRing;
    Farb_Typ = kStartColourMode;
    Farbe = 0;
    col_R = col_G = col_B = kStartColour;
    fak_R = fak_G = fak_B = kStartColourFactor;
    resetStartPoint();
    sym = kStartSymmetry;
    w[1] = kStartDice[0];
    w[2] = kStartDice[1];
    w[3] = kStartDice[2];
    resetCoefficients();
    Matrix_Nr = kStartMatrixForm;
    // The matrix form and the formula go into the window's fields as decimal text, so the fields
    // show the values a later Start reads back.
    m_host.setFieldText(Field::txt_Matrix, std::to_string(Matrix_Nr));
    Fktn = kStartFormula;
    m_host.setFieldText(Field::txt_Fktn, std::to_string(Fktn));
    // The host is told only after every value and both field texts are in place.
    m_host.stateReset();
}

void Generator::resetCoefficients() {
    for (const CoefficientField& entry : kCoefficientFields) {
        // Each table entry names a member by pointer, so the coefficients get their start values
        // in the table's order.
        this->*entry.coefficient = entry.startValue;
    }
}

// Only the nine m11..m33 become zero; m10, m20 and m30 keep their values.
void Generator::clearCoefficients() {
    m11 = m12 = m13 = 0;
    m21 = m22 = m23 = 0;
    m31 = m32 = m33 = 0;
}

void Generator::resetStartPoint() {
    x = kStartPoint.x;
    y = kStartPoint.y;
    z = kStartPoint.z;
    // The next point is the start point rounded to single precision.
    x_next = static_cast<float>(x);
    y_next = static_cast<float>(y);
    z_next = static_cast<float>(z);
}

void Generator::resetRotation() {
    i1 = kStartRotation[0];
    i2 = kStartRotation[1];
    i3 = kStartRotation[2];
}

void Generator::setCoordinateSystem(const Viewport& view) {
    // A copy is kept first, and viewport() returns it, before the host gets the same view.
    m_viewport = view;
    m_host.setCoordinateSystem(view);
}

}  // namespace fraktale
