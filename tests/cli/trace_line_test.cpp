// SPDX-License-Identifier: GPL-3.0-or-later
// Trace lines against printf's "%.17g" in the C locale, and the progress text.
#include <gtest/gtest.h>

#include <ostream>

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "cli/progress_display.h"
#include "cli/trace_writer.h"

namespace fraktale::cli {
namespace {

// Reference line built by snprintf in the program's default C locale. Alpha is dropped and the
// three channels print in decimal. 200 bytes exceed the longest possible line by far.
std::string printfLine(const PassRecord& r) {
    char buffer[200];
    std::snprintf(buffer, sizeof buffer, "%" PRIu64 " %.17g %.17g %u %u %u%s", r.pass, r.px, r.py,
                  unsigned((r.argb >> 16) & 0xFF), unsigned((r.argb >> 8) & 0xFF),
                  unsigned(r.argb & 0xFF), r.reset ? " reset" : "");
    return buffer;
}

TEST(TraceLine, MatchesPrintf) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    // The records cover -0.0, the smallest subnormal, the largest double, both infinities and a
    // pass number above 32 bits; the fourth record leaves reset at its default false.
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
    // Seventeen significant digits are enough to identify any double, so strtod must give back
    // exactly the value written.
    const double values[] = {0.1, 1.0 / 3.0, -2.0 / 7.0, 1e-300, 6.02214076e23};
    for (const double value : values) {
        const std::string line = traceLine({.pass = 1, .px = value, .py = value, .argb = 0});
        // The x coordinate starts after the first space. strtod stops at the next space, so only
        // px is read.
        const auto first = line.find(' ') + 1;
        EXPECT_EQ(std::strtod(line.c_str() + first, nullptr), value) << line;
    }
}

TEST(ProgressText, GermanFigures) {
    // 250 000 passes in 0.5 s: 500 000 per second, so the other 750 000 take 1.5 s, shown
    // rounded to whole seconds.
    EXPECT_EQ(progressText(250000, 1000000, 0.5), " 25,0 %   0,5 Mio. Durchläufe/s   noch 2 s");
    // No speed yet, or nothing left: no time left is shown.
    EXPECT_EQ(progressText(0, 1000, 0.0), "  0,0 %   0,0 Mio. Durchläufe/s");
    // A total of 0 counts as done: 100,0 % rather than a division by zero.
    EXPECT_EQ(progressText(0, 0, 0.0), "100,0 %   0,0 Mio. Durchläufe/s");
    // Nothing left, so no remaining time is shown even though 2 s have passed.
    EXPECT_EQ(progressText(1000, 1000, 2.0), "100,0 %   0,0 Mio. Durchläufe/s");
}

struct DurationCase {
    double seconds;
    const char* text;
};

// Shown by name, so that the test's name in CTest stays readable and the same from run to run.
void PrintTo(const DurationCase& c, std::ostream* os) {
    *os << c.text;
}

// Each case pairs seconds with the expected text; the cases cross the 60 s and 3600 s unit borders
// and include a negative input.
class Duration : public ::testing::TestWithParam<DurationCase> {};

TEST_P(Duration, InTheLargestFittingUnits) {
    EXPECT_EQ(durationText(GetParam().seconds), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    ProgressText, Duration,
    ::testing::Values(DurationCase{0.4, "0 s"}, DurationCase{59.4, "59 s"},
                      DurationCase{59.6, "1 min 00 s"}, DurationCase{185, "3 min 05 s"},
                      DurationCase{3599, "59 min 59 s"}, DurationCase{3600, "1 h 00 min"},
                      DurationCase{7620, "2 h 07 min"}, DurationCase{-3, "0 s"}),
    [](const ::testing::TestParamInfo<DurationCase>& duration) {
        // Names come from tenths of seconds, e.g. 59.6 gives "596_tenths" and -3 gives
        // "minus_30_tenths", so they stay unique and hold only letters, digits and underscores.
        const long tenths = std::lround(duration.param.seconds * 10);
        return (tenths < 0 ? "minus_" : "") + std::to_string(std::labs(tenths)) + "_tenths";
    });

TEST(ProgressText, ClosingLineNamesWhatWasWritten) {
    // The cases show thousands split by spaces, "-" named as Standardausgabe, no size when only a
    // trace was written, and 0.0612, 1.5 and 12.34 s shown as 0,06, 1,50 and 12,3.
    EXPECT_EQ(closingText(std::string("bild.png"), 600, 533, 1000000, 0.0612),
              "bild.png geschrieben: 600×533, 1 000 000 Durchläufe, 0,06 s");
    EXPECT_EQ(closingText(std::string("-"), 16384, 2, 12345, 12.34),
              "Standardausgabe geschrieben: 16384×2, 12 345 Durchläufe, 12,3 s");
    EXPECT_EQ(closingText(std::nullopt, 600, 533, 999, 1.5),
              "Spur geschrieben: 999 Durchläufe, 1,50 s");
}

}  // namespace
}  // namespace fraktale::cli
