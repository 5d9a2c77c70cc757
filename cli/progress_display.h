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

    // With a memory figure the line is a poster's: passes so far and the memory too.
    ProgressDisplay(std::FILE* out, std::uint64_t passLimit,
                    std::optional<std::uint64_t> memory = std::nullopt);

    void update(const RunProgress& progress);
    void update(std::uint64_t passes);
    // Shows the final figures on a line of their own, if anything was shown at all.
    void finish(std::uint64_t passes);
    // The closing line: where the picture went (none: only the trace), its size, the passes
    // and the time the whole run took.
    void close(const std::optional<std::string>& output, int width, int height,
               std::uint64_t passes);

private:
    std::string line(std::uint64_t passes, double seconds) const;

    std::FILE* m_out;
    std::uint64_t m_passLimit;
    std::optional<std::uint64_t> m_memory;
    Clock::time_point m_start;
    Clock::time_point m_lastShown;
    bool m_shown = false;
};

// The German line: "  37,0 %   48,2 Mio. Durchläufe/s   noch 12 s"; the time left is
// left out until the speed is known.
std::string progressText(std::uint64_t passes, std::uint64_t passLimit, double seconds);

// A poster's line: the same, then the passes so far of all and the memory estimate:
// "  37,0 %   48,2 Mio. Durchläufe/s   noch 12 s   74 000 000 von 200 000 000   Speicher
// 450,3 MiB".
std::string posterProgressText(std::uint64_t passes, std::uint64_t passLimit, double seconds,
                               std::uint64_t memory);

// "bild.png geschrieben: 600×533, 1 000 000 Durchläufe, 0,06 s"; without an output name
// "Spur geschrieben: ..." and "-" is "Standardausgabe".
std::string closingText(const std::optional<std::string>& output, int width, int height,
                        std::uint64_t passes, double seconds);

// "12 s", "3 min 05 s", "2 h 07 min".
std::string durationText(double seconds);

// Whether progress goes to a terminal at all.
bool isTerminal(std::FILE* stream);

}  // namespace fraktale::cli
