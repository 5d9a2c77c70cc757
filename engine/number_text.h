// SPDX-License-Identifier: GPL-3.0-or-later
// Number text: reading and writing field texts in the conventions of a locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fraktale {

// The separators of a locale, as UTF-8 (a group separator may be a non-ASCII space).
struct NumberFormat {
    std::string decimalSeparator = ".";
    std::string groupSeparator;  // empty: none

    static NumberFormat plain() { return {".", ""}; }
    static NumberFormat german() { return {",", "."}; }
};

// Whether the text has the shape of a number in this locale (it may still be out of range).
bool looksLikeNumber(std::string_view text, const NumberFormat& format);

// Reads a number: surrounding blanks and every group separator are dropped, then the text must
// be [+-]?(digits[.digits]|.digits)([eE][+-]?digits)? with the locale's decimal separator.
// Returns the value in double precision, or nothing when the text is no number or overflows.
std::optional<double> readDouble(std::string_view text, const NumberFormat& format);

// The same text rounded once, to the nearest single-precision value. Nothing when the text is
// no number or lies beyond single precision; a value too small for it becomes 0.
std::optional<float> readSingle(std::string_view text, const NumberFormat& format);

// The symmetry field: the value read in double precision, rounded to the nearest whole number
// with halves to the even neighbour. Nothing when the text is no number or beyond 16 bits.
std::optional<std::int16_t> readInt16(std::string_view text, const NumberFormat& format);

// The general text form: at most 15 (double) or 7 (single) significant digits, trailing zeros
// dropped, the locale's decimal separator, no grouping, an exponent only for very large or
// very small magnitudes ("1E+15", "1E-05").
std::string writeDouble(double value, const NumberFormat& format);
std::string writeSingle(float value, const NumberFormat& format);

// The shortest text that reads back as exactly this single-precision value, in the same general
// form (locale's decimal separator, no grouping, "1E-05" style exponent only where writeSingle
// would use one): what a field must hold so that Start reads exactly this value.
std::string writeSingleShortest(float value, const NumberFormat& format);

}  // namespace fraktale
