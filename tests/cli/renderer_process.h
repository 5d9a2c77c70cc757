// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the fraktale-render binary as a user would and collects what it leaves behind.
#pragma once

#include <QString>

#include <string>
#include <vector>

namespace fraktale::cli::testing_support {

struct ProcessResult {
    int exitCode = -1;  // -1: it did not end normally within a minute
    std::string out;
    std::string err;
};

// Where the standard output of a process goes.
struct Redirect {
    std::string stdoutFile;          // empty: collected into ProcessResult::out
    bool closeStdoutAtOnce = false;  // the reader goes away before anything is written
};

// Runs a program in the given working directory. Arguments are passed as bytes, unchanged.
ProcessResult runProgram(const std::vector<std::string>& argv, const std::string& workDir,
                         const Redirect& redirect = {});

// Runs the renderer binary in the given working directory.
ProcessResult runRenderer(const std::vector<std::string>& args, const QString& workDir,
                          const Redirect& redirect = {});

// The renderer binary's path.
std::string rendererBinary();

// The names in a directory, without "." and "..", as bytes.
std::vector<std::string> directoryEntries(const QString& dir);

// The bytes of a file.
std::string fileBytes(const QString& path);
std::string fileBytes(const std::string& path);

// The non-empty lines of a text.
std::vector<std::string> linesOf(const std::string& text);

}  // namespace fraktale::cli::testing_support
