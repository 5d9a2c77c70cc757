// SPDX-License-Identifier: GPL-3.0-or-later
// Formula step: turns u, v, w into the next point by one of eleven formulas.
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "defaults.h"
#include "random.h"
#include "single_store.h"

// The steps work on any state with the generator's names: the generator itself (Formula_Step)
// or the run loop's copy in locals, whose formula and matrix form are constants, so that their
// switches disappear there. The tables of formulas 6 to 8 are filled by gen.Fill_Sym_Tables().
namespace fraktale::steps {

inline constexpr double P = 3.1415926535;  // pi to ten decimals, as the formulas have always used
inline constexpr double twoP = 2 * P;

// (-1) to the power of a die value.
constexpr double signPower(int exponent) {
    return (exponent & 1) ? -1.0 : 1.0;
}

// Table index, kept inside the tables whatever the symmetry holds.
constexpr int tableIndex(int k) {
    return std::clamp(k, 0, 100);
}

// The formula takes u, v, w in this order; with Zyklisch off it is always 1, 2, 3.
template <class Gen>
[[gnu::always_inline]] inline void rotateIndices(Gen& gen) {
    auto &i1 = gen.i1, &i2 = gen.i2, &i3 = gen.i3;
    if (gen.Zykl == 0) {
        i1 = kStartRotation[0];
        i2 = kStartRotation[1];
        i3 = kStartRotation[2];
        return;
    }
    i1 = static_cast<std::int16_t>(i1 >= 3 || i1 < 1 ? 1 : i1 + 1);
    switch (i1) {
        case 1:
            i2 = 2;
            i3 = 3;
            break;
        case 2:
            i2 = 3;
            i3 = 1;
            break;
        default:
            i2 = 1;
            i3 = 2;
            break;
    }
}

template <class Gen>
[[gnu::always_inline]] inline bool formulaStep(Gen& gen) {
    rotateIndices(gen);
    const auto& uvw = gen.uvw;
    const auto& w = gen.w;
    const auto &cos_tab = gen.cos_tab, &sin_tab = gen.sin_tab;
    const auto i1 = gen.i1, i2 = gen.i2, i3 = gen.i3;
    const auto sym = gen.sym;
    const auto Matrix_Nr = gen.Matrix_Nr;
    const auto Fktn = gen.Fktn;
    const auto m11 = gen.m11, m12 = gen.m12, m13 = gen.m13, m10 = gen.m10;
    const auto m21 = gen.m21, m22 = gen.m22, m23 = gen.m23, m20 = gen.m20;
    const auto zz = gen.zz;
    double &x = gen.x, &y = gen.y, &z = gen.z;
    Random& random = gen.random();

    const double U = uvw[i1], V = uvw[i2], W = uvw[i3];
    const double n = sym;
    const double wi1 = w[i1], wi2 = w[i2], wi3 = w[i3];
    const bool rowDice = Matrix_Nr == 1 || Matrix_Nr == 3 || Matrix_Nr == 5;
    bool reflect = false;

    // The point before this step, read by formula 8.
    const double px = x, py = y, pz = z;

    switch (Fktn) {
        case 2:
            x = U - V;
            y = V - W;
            z = W - U;
            break;
        case 3:
            // The dice in their fixed order, not rotated.
            x = std::cos(U) / w[1];
            y = std::sin(V) / w[2];
            z = std::tan(W) / w[3];
            break;
        case 4:
            x = U * std::cos(twoP * U / n);
            y = V * std::sin(twoP * V / n);
            z = W * std::tan(twoP * W) / n;
            break;
        case 5:
            x = U + std::cos(twoP * U / n);
            y = V + std::sin(twoP * V / n);
            z = W + std::tan(twoP * W) / n;
            break;
        case 6: {
            gen.Fill_Sym_Tables();
            const int k = tableIndex(sym);  // one past the entries just filled
            const double c = cos_tab[k], s = sin_tab[k];
            if (rowDice) {
                x = (c * U + s * V + wi3 * W) / 9;
                y = (s * V + c * W + wi1 * U) / 9;
                z = (c * W + s * U + wi2 * V) / 9;
            } else {
                x = (c * U + s * V + wi3 * W) / 9;
                y = (s * U + c * V + wi3 * W) / 9;
                z = (c * U + s * V + wi3 * W) / 9;
            }
            reflect = true;
            break;
        }
        case 7: {
            gen.Fill_Sym_Tables();
            const int k = tableIndex(random.below(sym));
            const double c = cos_tab[k], s = sin_tab[k];
            x = c * U - s * V / n;
            y = s * U + c * V / n;
            z = s * U - c * V / n;
            reflect = true;
            break;
        }
        case 8: {
            gen.Fill_Sym_Tables();
            const double c = cos_tab[0], s = sin_tab[0];
            const double a11 = m11, a12 = m12, a13 = m13, a10 = m10;
            const double a21 = m21, a22 = m22, a23 = m23, a20 = m20;
            const double Z = zz;
            float e = 0, d = 0;
            if (rowDice) {
                if (!storeSingle(e, (a11 * U * px + a12 * U * py + a13 * U * pz + a10 * Z) / n) ||
                    !storeSingle(d, (a21 * V * px + a22 * V * py + a23 * V * pz + a20 * Z) / n)) {
                    return false;
                }
            } else {
                if (!storeSingle(e, (a11 * U * px + a12 * V * py + a13 * W * pz + a10 * Z) / n) ||
                    !storeSingle(d, (a21 * U * px + a22 * V * py + a23 * W * pz + a20 * Z) / n)) {
                    return false;
                }
            }
            const double E = e, D = d;
            x = c * E - s * D;
            y = s * E + c * D;
            z = s * E - c * D;
            reflect = true;
            break;
        }
        case 9: {
            float A = 0, B = 0, C = 0;
            if (!storeSingle(A, (wi1 + wi2) * signPower(w[i1])) ||
                !storeSingle(B, (wi2 + wi3) * signPower(w[i2])) ||
                !storeSingle(C, (wi3 + wi1) * signPower(w[i3]))) {
                return false;
            }
            x = A / 9.0;
            y = B / 9.0;
            z = C / 9.0;
            break;
        }
        case 10: {
            float A = 0, B = 0, C = 0;
            if (!storeSingle(A, (U + V) * signPower(w[i1])) ||
                !storeSingle(B, (V + W) * signPower(w[i2])) ||
                !storeSingle(C, (W + U) * signPower(w[i3]))) {
                return false;
            }
            x = A / 9.0;
            y = B / 9.0;
            z = C / 9.0;
            break;
        }
        case 11: {
            float a = uvw[i1], b = uvw[i2], c3 = uvw[i3];
            // Only large positive values are scaled down; large negative ones enter as they are.
            if (a > 1000) {
                a = static_cast<float>(a / 1000.0);
            }
            if (b > 1000) {
                b = static_cast<float>(b / 1000.0);
            }
            if (c3 > 1000) {
                c3 = static_cast<float>(c3 / 1000.0);
            }
            float f = 0, g = 0, h = 0;
            for (int repeat = 0; repeat < sym - 2; ++repeat) {
                if (!storeSingle(f, wi1 * c3 - wi2 * b) || !storeSingle(g, wi2 * b - wi3 * a) ||
                    !storeSingle(h, wi3 * a - wi1 * c3)) {
                    return false;
                }
                a = f;
                b = g;
                c3 = h;
            }
            const double F = f, G = g, H = h;
            x = std::sin(F + G) * (F - G) / n;
            y = std::cos(F - G) * (F + G) / n;
            z = std::sin(H + G) * std::cos(G - H) / n;
            break;
        }
        default:  // formula 1, and any value the menu does not offer
            x = U;
            y = V;
            z = W;
            break;
    }

    if (reflect) {
        // The coin flips the sign bit of y without a branch: heads or tails cannot be predicted.
        const auto heads = static_cast<std::uint64_t>(random.below(2) == 1) << 63;
        y = std::bit_cast<double>(std::bit_cast<std::uint64_t>(y) ^ heads);
    }
    return storeSingle(gen.x_next, x) && storeSingle(gen.y_next, y) && storeSingle(gen.z_next, z);
}

}  // namespace fraktale::steps
