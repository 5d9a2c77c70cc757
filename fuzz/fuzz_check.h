// SPDX-License-Identifier: GPL-3.0-or-later
// Properties of the fuzz targets: a broken one stops the fuzzer like a crash, saying which.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace fraktale::fuzz {

// An abort leaves the input behind as a crash file, the same as a sanitizer report does.
inline void check(bool holds, const char* property) {
    if (!holds) {
        std::fprintf(stderr, "Property broken: %s\n", property);
        std::abort();
    }
}

}  // namespace fraktale::fuzz
