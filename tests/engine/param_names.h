// SPDX-License-Identifier: GPL-3.0-or-later
// Readable, stable names for parameterised cases, so a failing case names itself in CTest.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace fraktale::testing_support {

// For case tables whose rows carry a `name` (letters, digits and underscores only).
struct ByName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& row) const {
        return std::string(row.param.name);
    }
};

// A field text spelled with letters, digits and underscores only, short enough to read:
// "1,2,3" becomes "1c2c3", "-0.5" becomes "m0p5", blanks "blank", an empty text
// "empty".
inline std::string spelled(std::string_view text, std::size_t longest = 16) {
    if (text.empty()) {
        return "empty";
    }
    if (text.find_first_not_of(' ') == std::string_view::npos) {
        return "blank";
    }
    std::string out;
    for (const char c : text.substr(0, longest)) {
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            out += c;
        } else {
            out += c == ',' ? "c" : c == '.' ? "p" : c == '-' ? "m" : c == '+' ? "plus" : "_";
        }
    }
    return text.size() > longest ? out + "_etc" : out;
}

}  // namespace fraktale::testing_support
