// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the fraktale-render binary as a user would and collects what it leaves behind.
#pragma once

#include <QString>

#include <string>
#include <vector>

namespace fraktale::cli::testing_support {

struct ProcessResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the binary in the given working directory.
ProcessResult runRenderer(const std::vector<std::string>& args, const QString& workDir);

// The names in a directory, without "." and "..".
std::vector<std::string> directoryEntries(const QString& dir);

// The bytes of a file.
std::string fileBytes(const QString& path);

// The non-empty lines of a text.
std::vector<std::string> linesOf(const std::string& text);

}  // namespace fraktale::cli::testing_support
