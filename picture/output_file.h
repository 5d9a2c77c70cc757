// SPDX-License-Identifier: GPL-3.0-or-later
// Where a picture goes: a regular file replaced whole, a device or pipe written to, or stdout.
#pragma once

#include <string>
#include <vector>

namespace fraktale {

// A regular file (or a name that does not exist yet) only ever holds a complete picture: the
// bytes go to a temporary file beside it, which takes the name when every byte is written and
// synced. A symbolic link is followed: the file it names is replaced and the link stays. An
// existing target that is no regular file (a FIFO, a terminal, /dev/null) is written to
// directly and never renamed over. "-" is standard output.
//
// Every write error is noticed: the first one ends the writing, commit() fails and the old
// file stays untouched. Dropping the output uncommitted removes the temporary.
class OutputFile {
public:
    OutputFile(std::string name, int standardOutput);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Opened before the long work, so that an unwritable target is known at once.
    bool open();
    // Buffered; the first error is kept and later bytes are dropped.
    void write(const char* data, std::size_t size);
    bool commit();
    // Gives up: the temporary goes, the old file stays.
    void abandon() { discard(); }

    bool isOpen() const { return m_fd >= 0; }
    const std::string& name() const { return m_name; }
    // The German line for the first failure, with its reason.
    const std::string& errorMessage() const { return m_message; }

private:
    bool openTemporary();
    bool flushBuffer();
    bool fail(int errorNumber);
    void discard();

    std::string m_name;
    int m_standardOutput;
    std::string m_target;     // the file that is replaced, links followed
    std::string m_temporary;  // empty when writing directly
    int m_fd = -1;
    bool m_ownsDescriptor = false;
    int m_error = 0;
    std::vector<char> m_buffer;
    std::string m_message;
};

// Whether a name stands for standard output.
bool isStandardOutputName(const std::string& name);

// Whether a name is "-" or the very file the descriptor writes to (/dev/stdout, /dev/fd/1, or
// the file standard output is redirected to).
bool isSameAsStandardOutput(const std::string& name, int standardOutput);

}  // namespace fraktale
