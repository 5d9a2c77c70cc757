// SPDX-License-Identifier: GPL-3.0-or-later
// Trace lines against printf's "%.17g" in the C locale, and the progress text.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "cli/progress_display.h"
#include "cli/trace_writer.h"

namespace fraktale::cli {
namespace {

std::string printfLine(const PassRecord& r) {
    char buffer[200];
    std::snprintf(buffer, sizeof buffer, "%" PRIu64 " %.17g %.17g %u %u %u%s", r.pass, r.px, r.py,
                  unsigned((r.argb >> 16) & 0xFF), unsigned((r.argb >> 8) & 0xFF),
                  unsigned(r.argb & 0xFF), r.reset ? " reset" : "");
    return buffer;
}

TEST(TraceLine, MatchesPrintf) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const PassRecord records[] = {
        {.pass = 1, .px = 0.1, .py = -2.5, .argb = 0xFF102030, .reset = false},
        {.pass = 2, .px = 1e-20, .py = 1e17, .argb = 0xFFFFFFFF, .reset = true},
        {.pass = 999999999999, .px = -0.0, .py = 1000000, .argb = 0xFF000000, .reset = false},
        {.pass = 4, .px = 5e-324, .py = -1.7976931348623157e308, .argb = 0xFF800080},
        {.pass = 5, .px = kInf, .py = -kInf, .argb = 0xFFC8C8C8, .reset = true},
        {.pass = 6, .px = 0.0099999997764825821, .py = 123456.78901234567, .argb = 0xFF0A0B0C},
    };
    for (const PassRecord& record : records) {
        EXPECT_EQ(traceLine(record), printfLine(record));
    }
}

TEST(TraceLine, CoordinatesReadBackExactly) {
    const double values[] = {0.1, 1.0 / 3.0, -2.0 / 7.0, 1e-300, 6.02214076e23};
    for (const double value : values) {
        const std::string line = traceLine({.pass = 1, .px = value, .py = value, .argb = 0});
        const auto first = line.find(' ') + 1;
        EXPECT_EQ(std::strtod(line.c_str() + first, nullptr), value) << line;
    }
}

TEST(ProgressText, GermanFigures) {
    EXPECT_EQ(progressText(250000, 1000000, 0.5), " 25,0 %   0,5 Mio. Durchläufe/s");
    EXPECT_EQ(progressText(0, 0, 0.0), "100,0 %   0,0 Mio. Durchläufe/s");
}

}  // namespace
}  // namespace fraktale::cli
