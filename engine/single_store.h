// SPDX-License-Identifier: GPL-3.0-or-later
// Stores into single-precision variables, where an overflow is an arithmetic failure.
#pragma once

#include <cmath>

namespace fraktale {

// Rounds a double to single precision into dst. A value whose rounding is not finite (or NaN)
// leaves dst alone and reports failure. The bound is the midpoint between FLT_MAX and 2^128:
// anything at or above it rounds to infinity. Testing first keeps the conversion defined; one
// compare of the absolute value asks the same, NaN included.
[[nodiscard]] inline bool storeSingle(float& dst, double value) noexcept {
    if (!(std::fabs(value) < 0x1.ffffffp+127)) {
        return false;
    }
    dst = static_cast<float>(value);
    return true;
}

}  // namespace fraktale
