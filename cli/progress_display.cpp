// SPDX-License-Identifier: GPL-3.0-or-later
// Progress on a terminal; a carriage return rewrites the same line.
#include "progress_display.h"

#include <unistd.h>

#include <cstdio>

namespace fraktale::cli {

namespace {

constexpr auto kInterval = std::chrono::milliseconds(250);

// One decimal, with the decimal comma of the German text around it.
std::string germanNumber(const char* format, double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, value);
    std::string text = buffer;
    for (char& c : text) {
        if (c == '.') {
            c = ',';
        }
    }
    return text;
}

}  // namespace

bool isTerminal(std::FILE* stream) {
    return isatty(fileno(stream)) == 1;
}

std::string progressText(std::uint64_t passes, std::uint64_t passLimit, double seconds) {
    const double percent = passLimit == 0 ? 100.0 : 100.0 * double(passes) / double(passLimit);
    const double perSecond = seconds > 0 ? double(passes) / seconds : 0.0;
    return germanNumber("%5.1f", percent) + " %   " + germanNumber("%.1f", perSecond / 1e6) +
           " Mio. Durchläufe/s";
}

ProgressDisplay::ProgressDisplay(std::FILE* out, std::uint64_t passLimit)
    : m_out(out), m_passLimit(passLimit), m_start(Clock::now()), m_lastShown(m_start) {}

void ProgressDisplay::update(const RunProgress& progress) {
    const auto now = Clock::now();
    if (now - m_lastShown < kInterval) {
        return;
    }
    m_lastShown = now;
    const double seconds = std::chrono::duration<double>(now - m_start).count();
    // Clear to the end of the line: a shorter text must not leave the tail of a longer one.
    std::fprintf(m_out, "\r%s\x1b[K", progressText(progress.passes, m_passLimit, seconds).c_str());
    std::fflush(m_out);
    m_shown = true;
}

void ProgressDisplay::finish(std::uint64_t passes) {
    if (!m_shown) {
        return;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - m_start).count();
    std::fprintf(m_out, "\r%s\x1b[K\n", progressText(passes, m_passLimit, seconds).c_str());
    std::fflush(m_out);
    m_shown = false;
}

}  // namespace fraktale::cli
