// SPDX-License-Identifier: GPL-3.0-or-later
// Matrix step: maps the point through one of six linear forms weighted by the dice.
#pragma once

#include "single_store.h"

namespace fraktale::steps {

// Works on any state with the generator's names: the generator itself (Matrix_Step) or the run
// loop's copy in locals, whose Matrix_Nr is a constant, so that the switch disappears there.
// Every term is formed in double precision from the single-precision coefficient, the die
// value and the double coordinate, left to right as written; each output is rounded to single
// precision when it is stored, u first. A failing store leaves that output and the later ones
// as they were.
template <class Gen>
[[gnu::always_inline]] inline bool matrixStep(Gen& gen) {
    const double w1 = gen.w[1], w2 = gen.w[2], w3 = gen.w[3];
    const double Z = gen.zz;
    const double a11 = gen.m11, a12 = gen.m12, a13 = gen.m13;
    const double a21 = gen.m21, a22 = gen.m22, a23 = gen.m23;
    const double a31 = gen.m31, a32 = gen.m32, a33 = gen.m33;
    const double a10 = gen.m10, a20 = gen.m20, a30 = gen.m30;
    const double x = gen.x, y = gen.y, z = gen.z;
    auto& uvw = gen.uvw;

    switch (gen.Matrix_Nr) {
        case 1:
            return storeSingle(uvw[1],
                               (a11 * w1 * x + a12 * w2 * y + a13 * w3 * z + a10 * Z) / 9) &&
                   storeSingle(uvw[2],
                               (a21 * w2 * x + a22 * w3 * y + a23 * w1 * z + a20 * Z) / 9) &&
                   storeSingle(uvw[3], (a31 * w3 * x + a32 * w1 * y + a33 * w2 * z + a30 * Z) / 9);
        case 2:
            return storeSingle(uvw[1],
                               (a11 * w1 * x + a12 * w2 * y + a13 * w3 * z + a10 * Z) / 9) &&
                   storeSingle(uvw[2],
                               (a21 * w1 * x + a22 * w2 * y + a23 * w3 * z + a20 * Z) / 9) &&
                   storeSingle(uvw[3], (a31 * w1 * x + a32 * w2 * y + a33 * w3 * z + a30 * Z) / 9);
        case 3:
            return storeSingle(uvw[1],
                               (a11 * w1 * x + a12 * w2 * x + a13 * w3 * x + a10 * Z) / 9) &&
                   storeSingle(uvw[2],
                               (a21 * w2 * y + a22 * w3 * y + a23 * w1 * y + a20 * Z) / 9) &&
                   storeSingle(uvw[3], (a31 * w3 * z + a32 * w1 * z + a33 * w2 * z + a30 * Z) / 9);
        case 4:
            return storeSingle(uvw[1],
                               (a11 * w1 * x + a12 * w2 * x + a13 * w3 * x + a10 * Z) / 9) &&
                   storeSingle(uvw[2],
                               (a21 * w1 * y + a22 * w2 * y + a23 * w3 * y + a20 * Z) / 9) &&
                   storeSingle(uvw[3], (a31 * w1 * z + a32 * w2 * z + a33 * w3 * z + a30 * Z) / 9);
        case 5:
            return storeSingle(uvw[1], ((a11 * w1 + a12 * w1 + a13 * w1) * x + a10 * Z) / 9) &&
                   storeSingle(uvw[2], ((a21 * w2 + a22 * w2 + a23 * w2) * y + a20 * Z) / 9) &&
                   storeSingle(uvw[3], ((a31 * w3 + a32 * w3 + a33 * w3) * z + a30 * Z) / 9);
        case 6:
            // Only the first coefficient of each row; the a-value added as it is.
            return storeSingle(uvw[1], a11 * w1 * x / 9 + a10) &&
                   storeSingle(uvw[2], a21 * w2 * y / 9 + a20) &&
                   storeSingle(uvw[3], a31 * w3 * z / 9 + a30);
        default:
            return true;  // no such form: uvw stays
    }
}

}  // namespace fraktale::steps
