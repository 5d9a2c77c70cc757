// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the number-text reader in a German and an English locale.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/number_text.h"
#include "fuzz_check.h"

using fraktale::fuzz::check;

// The first byte picks the locale, odd (such as 'e') English, even (such as 'd') German; the
// rest is the text, so a corpus file reads "d0,01" or "e1e39".
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    static const fraktale::NumberFormat kGerman = fraktale::NumberFormat::german();
    static const fraktale::NumberFormat kEnglish{".", ","};
    const fraktale::NumberFormat& format = (data[0] & 1) ? kEnglish : kGerman;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

    const bool shaped = fraktale::looksLikeNumber(text, format);
    const auto single = fraktale::readSingle(text, format);
    const auto wide = fraktale::readDouble(text, format);
    check(!single || shaped, "a text read as a single has the shape of a number");
    check(!wide || shaped, "a text read as a double has the shape of a number");
    // Single precision reaches no further than double, and what is too small for it is 0.
    check(!single || wide, "a text read as a single is read as a double too");

    if (single) {
        // Start writes values back with the 15-digit writer; reading such a text again must
        // give the very single that was written (0 and -0 both read as 0).
        const std::string written = fraktale::writeDouble(*single, format);
        const auto again = fraktale::readSingle(written, format);
        check(again.has_value(), "the written form of a single is readable");
        check(*again == *single, "the written form of a single reads back to the same single");
    }

    if (const auto whole = fraktale::readInt16(text, format)) {
        check(wide && std::fabs(*wide - *whole) <= 0.5,
              "the symmetry read is the nearest whole number to the double");
    }
    return 0;
}
