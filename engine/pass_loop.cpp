// SPDX-License-Identifier: GPL-3.0-or-later
// The passes as every processor runs them, and the dice roll and recovery block as routines.
#include "pass_loop.h"

namespace fraktale {

namespace {
struct Baseline {};
}  // namespace

Stretch baseline::findStretch(int matrixForm, int formula) {
    return PassLoop<Baseline>::find(matrixForm, formula);
}

void Generator::Error_Reset() {
    errorReset(*this, m_host);
}

void Generator::Roll_Dice() {
    rollDice(*this);
}

}  // namespace fraktale
