// SPDX-License-Identifier: GPL-3.0-or-later
// Formula step: turns u, v, w into the next point by one of eleven formulas.
#include <algorithm>
#include <cmath>

#include "generator.h"
#include "single_store.h"

namespace fraktale {

namespace {

constexpr double P = 3.1415926535;  // pi to ten decimals, as the formulas have always used
constexpr double twoP = 2 * P;

// (-1) to the power of a die value.
constexpr double signPower(int exponent) {
    return (exponent & 1) ? -1.0 : 1.0;
}

// Table index, kept inside the tables whatever the symmetry holds.
constexpr int tableIndex(int k) {
    return std::clamp(k, 0, 100);
}

}  // namespace

void Generator::Rotate_Indices() {
    if (Zykl == 0) {
        resetRotation();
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

// Entries n..100 keep what an earlier, larger symmetry left there; formula 6 reads them. The
// values depend only on n, so a fill for the symmetry the tables already hold is skipped.
void Generator::Fill_Sym_Tables() {
    const int n = sym;
    if (n == m_symTablesFilledFor) {
        return;
    }
    const int end = std::min(n, static_cast<int>(cos_tab.size()));
    for (int i = 0; i < end; ++i) {
        cos_tab[i] = std::cos(twoP * i / n);
        sin_tab[i] = std::sin(twoP * i / n);
    }
    m_symTablesFilledFor = sym;
}

bool Generator::Formula_Step() {
    Rotate_Indices();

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
            Fill_Sym_Tables();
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
            Fill_Sym_Tables();
            const int k = tableIndex(m_random.below(sym));
            const double c = cos_tab[k], s = sin_tab[k];
            x = c * U - s * V / n;
            y = s * U + c * V / n;
            z = s * U - c * V / n;
            reflect = true;
            break;
        }
        case 8: {
            Fill_Sym_Tables();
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

    if (reflect && m_random.below(2) == 1) {
        y = -y;
    }
    return storeSingle(x_next, x) && storeSingle(y_next, y) && storeSingle(z_next, z);
}

}  // namespace fraktale
