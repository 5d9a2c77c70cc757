// SPDX-License-Identifier: GPL-3.0-or-later
// Trace lines, formatted without the locale and buffered in large blocks.
#include "trace_writer.h"

#include <cerrno>
#include <charconv>

namespace fraktale::cli {

namespace {

// passDone flushes once the buffer reaches this size. The constructor reserves a little more, so
// appending the last line before a flush does not reallocate.
constexpr std::size_t kBlock = 1 << 16;

template <typename Whole>
void appendWhole(std::string& out, Whole value) {
    // Twenty-four characters hold any 64-bit integer with its sign.
    char buffer[24];
    out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// to_chars with general format and precision 17 is "%.17g" without the locale.
void appendCoordinate(std::string& out, double value) {
    char buffer[32];
    out.append(
        buffer,
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17).ptr);
}

void appendLine(std::string& out, const PassRecord& record) {
    appendWhole(out, record.pass);
    out += ' ';
    appendCoordinate(out, record.px);
    out += ' ';
    appendCoordinate(out, record.py);
    out += ' ';
    // Red is bits 16 to 23, green 8 to 15 and blue 0 to 7; alpha is not written. Example:
    // 0xFF204080 gives "32 64 128".
    appendWhole(out, (record.argb >> 16) & 0xFFu);
    out += ' ';
    appendWhole(out, (record.argb >> 8) & 0xFFu);
    out += ' ';
    appendWhole(out, record.argb & 0xFFu);
    if (record.reset) {
        out += " reset";
    }
}

}  // namespace

TraceWriter::TraceWriter(std::FILE* out) : m_out(out) {
    m_buffer.reserve(kBlock + 256);
}

TraceWriter::~TraceWriter() {
    // Writes whatever is left in the buffer when the writer goes away.
    flush();
}

void TraceWriter::passDone(const PassRecord& record) {
    appendLine(m_buffer, record);
    m_buffer += '\n';
    if (m_buffer.size() >= kBlock) {
        flush();
    }
}

void TraceWriter::flush() {
    // After a failure the buffer is discarded instead of written, so it does not grow for the rest
    // of the run.
    if (m_error != 0) {
        m_buffer.clear();
        return;
    }
    // errno is cleared so an old value is not reported. EIO stands in when the failing call set
    // none.
    errno = 0;
    const bool written = std::fwrite(m_buffer.data(), 1, m_buffer.size(), m_out) == m_buffer.size();
    m_buffer.clear();
    if (!written || std::fflush(m_out) != 0 || std::ferror(m_out)) {
        m_error = errno != 0 ? errno : EIO;
    }
}

std::string traceLine(const PassRecord& record) {
    std::string line;
    appendLine(line, record);
    return line;
}

}  // namespace fraktale::cli
