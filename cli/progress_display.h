// SPDX-License-Identifier: GPL-3.0-or-later
// Progress of a long run on a terminal: percentage and passes per second, a few times a second.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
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

private:
    std::FILE* m_out;
    std::uint64_t m_passLimit;
    Clock::time_point m_start;
    Clock::time_point m_lastShown;
    bool m_shown = false;
};

// The German line: "  37 %   48,2 Mio. Durchläufe/s".
std::string progressText(std::uint64_t passes, std::uint64_t passLimit, double seconds);

// Whether progress goes to a terminal at all.
bool isTerminal(std::FILE* stream);

}  // namespace fraktale::cli
