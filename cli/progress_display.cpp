// SPDX-License-Identifier: GPL-3.0-or-later
// Progress on a terminal; a carriage return rewrites the same line.
#include "progress_display.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>

#include "picture/message_text.h"
#include "picture/output_file.h"
#include "poster/memory_text.h"

namespace fraktale::cli {

namespace {

// At most four lines a second: update drops any call closer than this to the last line it showed.
constexpr auto kInterval = std::chrono::milliseconds(250);

// One decimal, with the decimal comma of the German text around it.
std::string germanNumber(const char* format, double value) {
    // Big enough for a one-decimal percentage or speed; snprintf cuts a longer text short rather
    // than overrun. Example: "%5.1f" with 37.04 gives " 37.0", which becomes " 37,0".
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

// "1 000 000": groups of three digits, as a German text writes large counts.
std::string groupedNumber(std::uint64_t value) {
    std::string digits = std::to_string(value);
    // Inserts from the right so the positions still to come stay valid, and the signed cast makes
    // fewer than four digits give no loop instead of a wrapped size. Example: "1234567" gets a
    // space at 4, then at 1, giving "1 234 567"; "123" stays as it is.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(digits.begin() + at, ' ');
    }
    return digits;
}

}  // namespace

bool isTerminal(std::FILE* stream) {
    // isatty gives 1 only for a terminal, so a file or pipe gets no progress lines.
    return isatty(fileno(stream)) == 1;
}

std::string durationText(double seconds) {
    // Negative times count as 0 and the rest is rounded to whole seconds. Example: 185 gives "3
    // min 05 s", 3725 gives "1 h 02 min", with the seconds dropped once hours show.
    const auto whole = static_cast<std::uint64_t>(std::llround(std::max(seconds, 0.0)));
    char buffer[48];
    if (whole < 60) {
        std::snprintf(buffer, sizeof buffer, "%llu s", static_cast<unsigned long long>(whole));
    } else if (whole < 3600) {
        std::snprintf(buffer, sizeof buffer, "%llu min %02llu s",
                      static_cast<unsigned long long>(whole / 60),
                      static_cast<unsigned long long>(whole % 60));
    } else {
        std::snprintf(buffer, sizeof buffer, "%llu h %02llu min",
                      static_cast<unsigned long long>(whole / 3600),
                      static_cast<unsigned long long>(whole % 3600 / 60));
    }
    return buffer;
}

std::string progressText(std::uint64_t passes, std::uint64_t passLimit, double seconds) {
    // A limit of 0 shows 100 % instead of dividing by zero. Before any time has passed, the speed
    // is 0.
    const double percent = passLimit == 0 ? 100.0 : 100.0 * double(passes) / double(passLimit);
    const double perSecond = seconds > 0 ? double(passes) / seconds : 0.0;
    std::string text = germanNumber("%5.1f", percent) + " %   " +
                       germanNumber("%.1f", perSecond / 1e6) + " Mio. Durchläufe/s";
    // The time left needs a known speed, and passes < passLimit also keeps the unsigned
    // subtraction from wrapping. Example: 740000 of 1000000 passes at 50000/s leaves 260000/50000
    // = 5.2, shown as "5 s".
    if (perSecond > 0 && passes < passLimit) {
        text += "   noch " + durationText(double(passLimit - passes) / perSecond);
    }
    return text;
}

std::string posterProgressText(std::uint64_t passes, std::uint64_t passLimit, double seconds,
                               std::uint64_t memory) {
    return progressText(passes, passLimit, seconds) + "   " + groupedNumber(passes) + " von " +
           groupedNumber(passLimit) + "   Speicher " + poster::memoryText(memory);
}

std::string closingText(const std::optional<std::string>& output, int width, int height,
                        std::uint64_t passes, double seconds) {
    // Under ten seconds the time gets two decimals, so a short run shows "0,06 s" rather than "0,1
    // s".
    const std::string figures = groupedNumber(passes) + " Durchläufe, " +
                                germanNumber(seconds < 10 ? "%.2f" : "%.1f", seconds) + " s";
    if (!output) {
        return "Spur geschrieben: " + figures;
    }
    // A name that isStandardOutputName accepts is written as the word for standard output instead
    // of the name itself.
    const std::string where = isStandardOutputName(*output) ? "Standardausgabe" : *output;
    return where + " geschrieben: " + std::to_string(width) + "×" + std::to_string(height) + ", " +
           figures;
}

ProgressDisplay::ProgressDisplay(std::FILE* out, std::uint64_t passLimit,
                                 std::optional<std::uint64_t> memory)
    : m_out(out),
      m_passLimit(passLimit),
      m_memory(memory),
      m_start(Clock::now()),
      m_lastShown(m_start) {}

std::string ProgressDisplay::line(std::uint64_t passes, double seconds) const {
    return m_memory ? posterProgressText(passes, m_passLimit, seconds, *m_memory)
                    : progressText(passes, m_passLimit, seconds);
}

void ProgressDisplay::update(const RunProgress& progress) {
    update(progress.passes);
}

void ProgressDisplay::update(std::uint64_t passes) {
    const auto now = Clock::now();
    // Throttles the output: calls arriving more often than kInterval cost only a clock read.
    if (now - m_lastShown < kInterval) {
        return;
    }
    m_lastShown = now;
    const double seconds = std::chrono::duration<double>(now - m_start).count();
    // Clear to the end of the line: a shorter text must not leave the tail of a longer one.
    std::fprintf(m_out, "\r%s\x1b[K", line(passes, seconds).c_str());
    std::fflush(m_out);
    // Remembers that an unfinished line is on the terminal, which finish must end with a line
    // break.
    m_shown = true;
}

void ProgressDisplay::finish(std::uint64_t passes) {
    // If no line was ever shown, there is no line to end, so no empty line is left behind.
    if (!m_shown) {
        return;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - m_start).count();
    // Ignores the interval so the final figures always appear. The line break lets the closing
    // line start on a fresh line.
    std::fprintf(m_out, "\r%s\x1b[K\n", line(passes, seconds).c_str());
    std::fflush(m_out);
    // Cleared so a second finish prints nothing.
    m_shown = false;
}

void ProgressDisplay::close(const std::optional<std::string>& output, int width, int height,
                            std::uint64_t passes) {
    // Measured from construction, so the time covers the whole run including the writing of the
    // picture.
    const double seconds = std::chrono::duration<double>(Clock::now() - m_start).count();
    std::fprintf(m_out, "%s\n",
                 oneLine(closingText(output, width, height, passes, seconds)).c_str());
    std::fflush(m_out);
}

}  // namespace fraktale::cli
