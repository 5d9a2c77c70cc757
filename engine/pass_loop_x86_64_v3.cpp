// SPDX-License-Identifier: GPL-3.0-or-later
// The passes compiled for x86-64-v3 processors (AVX2, BMI1/2, FMA, MOVBE, LZCNT), same results.
#include "pass_loop.h"

namespace fraktale {

namespace {
struct X86_64_V3 {};
}  // namespace

Stretch x86_64_v3::findStretch(int matrixForm, int formula) {
    return PassLoop<X86_64_V3>::find(matrixForm, formula);
}

}  // namespace fraktale
