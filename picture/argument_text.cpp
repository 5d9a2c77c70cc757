// SPDX-License-Identifier: GPL-3.0-or-later
// Shell-style quoting of the option list that a picture keeps.
#include "argument_text.h"

#include <string_view>

namespace fraktale {

namespace {

// An empty argument needs quotes, or it would vanish between two blanks; "-0,5" stays plain, "a b"
// is quoted.
bool needsQuotes(const std::string& arg) {
    constexpr std::string_view kPlain =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-+.,_/:=@%";
    return arg.empty() || arg.find_first_not_of(kPlain) != std::string::npos;
}

// Space, tab and newline separate arguments; a carriage return is an ordinary character.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

}  // namespace

// "it's" becomes 'it'\''s': the quote is closed, an escaped quote follows, and it reopens; with no
// blank between the pieces, splitArguments joins them into one argument.
std::string shellQuoted(std::string_view arg) {
    std::string quoted = "'";
    for (const char c : arg) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + '\'';
}

std::string joinArguments(const std::vector<std::string>& args) {
    std::string line;
    for (const std::string& arg : args) {
        if (!line.empty()) {
            line += ' ';
        }
        line += needsQuotes(arg) ? shellQuoted(arg) : arg;
    }
    return line;
}

std::optional<std::vector<std::string>> splitArguments(const std::string& line) {
    std::vector<std::string> args;
    std::string current;
    bool inArgument = false;  // also true for an empty quoted argument
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (isBlank(c)) {
            if (inArgument) {
                args.push_back(std::move(current));
                current.clear();
                inArgument = false;
            }
            continue;
        }
        inArgument = true;
        if (c == '\'') {
            // Quoted text is copied as it stands up to the next quote, backslashes included; i
            // moves to the closing quote, so the loop's ++i resumes after it.
            const auto close = line.find('\'', i + 1);
            if (close == std::string::npos) {
                return std::nullopt;
            }
            current.append(line, i + 1, close - i - 1);
            i = close;
        } else if (c == '\\') {
            // A backslash at the end has nothing to escape.
            if (i + 1 == line.size()) {
                return std::nullopt;
            }
            current += line[++i];
        } else if (c == '"') {
            return std::nullopt;  // never written, and a shell would read it differently
        } else {
            current += c;
        }
    }
    // The last argument has no blank after it; an empty or all-blank line gives an empty list, not
    // nothing.
    if (inArgument) {
        args.push_back(std::move(current));
    }
    return args;
}

}  // namespace fraktale
