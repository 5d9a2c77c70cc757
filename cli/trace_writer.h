// SPDX-License-Identifier: GPL-3.0-or-later
// The trace: one line per pass, "<pass> <px> <py> <r> <g> <b>" and " reset" after a recovery.
#pragma once

#include <cstdio>
#include <string>

#include "engine/run_host.h"

namespace fraktale::cli {

class TraceWriter : public PassObserver {
public:
    explicit TraceWriter(std::FILE* out);
    ~TraceWriter() override;
    TraceWriter(const TraceWriter&) = delete;
    TraceWriter& operator=(const TraceWriter&) = delete;

    void passDone(const PassRecord& record) override;
    void flush();

    // Whether a write failed (a full disk, a closed pipe); later lines are dropped then.
    bool failed() const { return m_error != 0; }
    int errorNumber() const { return m_error; }

private:
    std::FILE* m_out;
    int m_error = 0;
    std::string m_buffer;  // a run of a million passes writes tens of megabytes
};

// One line without its line break; coordinates as printf's "%.17g" writes them in the C locale,
// which gives back the exact double.
std::string traceLine(const PassRecord& record);

}  // namespace fraktale::cli
