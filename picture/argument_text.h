// SPDX-License-Identifier: GPL-3.0-or-later
// An argument list as one line of text, quoted as a POSIX shell reads it, and back.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fraktale {

// Arguments that need it are put in single quotes, so the line can be pasted into a shell.
std::string joinArguments(const std::vector<std::string>& args);

// The argument in single quotes, whatever it holds: a quote inside becomes '\''.
std::string shellQuoted(std::string_view arg);

// Reads what joinArguments writes: blanks separate, '...' quotes, a backslash escapes one
// character. Nothing when a quote is left open or a double quote appears.
std::optional<std::vector<std::string>> splitArguments(const std::string& line);

}  // namespace fraktale
