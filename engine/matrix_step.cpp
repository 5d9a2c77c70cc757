// SPDX-License-Identifier: GPL-3.0-or-later
// Matrix step on the generator's own state; the run loop inlines the same code.
#include "matrix_step.h"

#include "generator.h"

namespace fraktale {

bool Generator::Matrix_Step() {
    return steps::matrixStep(*this);
}

}  // namespace fraktale
