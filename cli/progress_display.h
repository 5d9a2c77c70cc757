// SPDX-License-Identifier: GPL-3.0-or-later
// Progress of a long run on a terminal: percentage, speed and time left, a few times a second,
// and one closing line that says what was written.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "engine/run_host.h"

namespace fraktale::cli {

class ProgressDisplay {
public:
    using Clock = std::chrono::steady_clock;

    ProgressDisplay(std::FILE* out, std::uint64_t passLimit);

    void update(const RunProgress& progress);
    // Shows the final figures on a line of their own, if anything was shown at all.
    void finish(std::uint64_t passes);
    // The closing line: where the picture went (none: only the trace), its size, the passes
    // and the time the whole run took.
    void close(const std::optional<std::string>& output, int width, int height,
               std::uint64_t passes);

private:
    std::FILE* m_out;
    std::uint64_t m_passLimit;
    Clock::time_point m_start;
    Clock::time_point m_lastShown;
    bool m_shown = false;
};

// The German line: "  37,0 %   48,2 Mio. Durchläufe/s   noch 12 s"; the time left is
// left out until the speed is known.
std::string progressText(std::uint64_t passes, std::uint64_t passLimit, double seconds);

// "bild.png geschrieben: 600×533, 1 000 000 Durchläufe, 0,06 s"; without an output name
// "Spur geschrieben: ..." and "-" is "Standardausgabe".
std::string closingText(const std::optional<std::string>& output, int width, int height,
                        std::uint64_t passes, double seconds);

// "12 s", "3 min 05 s", "2 h 07 min".
std::string durationText(double seconds);

// Whether progress goes to a terminal at all.
bool isTerminal(std::FILE* stream);

}  // namespace fraktale::cli
