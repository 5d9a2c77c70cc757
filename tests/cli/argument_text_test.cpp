// SPDX-License-Identifier: GPL-3.0-or-later
// The option list as one shell-quoted line: round trips, shell compatibility, refused lines.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "picture/argument_text.h"

namespace fraktale::cli {
namespace {

using Args = std::vector<std::string>;

// Each list must come back unchanged from join then split: the empty list, empty and blank-padded
// arguments, both quote kinds, backslash, tab, non-ASCII bytes and the shell's $, ; and *.
const std::vector<Args> kRoundTrips = {
    {},
    {"--matrix", "2", "--fx", "5,0,0"},
    {"--start", ",,"},
    {"--symmetrie", ""},
    {"--symmetrie", " 3 "},
    {"--a", "-1,0,1", "--scala", "0.5,1e-3"},
    {"it's", "a \"quoted\" \\ text", "tab\there"},
    {"''", "'", "\\"},
    {"Größe", "x$HOME", "a;b", "*"},
};

TEST(ArgumentText, SplitGivesBackWhatJoinWrote) {
    for (const Args& args : kRoundTrips) {
        // ASSERT ends the test at the first line split refuses, so the optional is never read
        // empty.
        const auto split = splitArguments(joinArguments(args));
        ASSERT_TRUE(split.has_value()) << joinArguments(args);
        EXPECT_EQ(*split, args) << joinArguments(args);
    }
}

TEST(ArgumentText, PlainArgumentsStayUnquoted) {
    EXPECT_EQ(joinArguments({"--matrix", "2", "--fx", "5,0,-1.5e3"}), "--matrix 2 --fx 5,0,-1.5e3");
    // An empty argument must still be written, as two single quotes, or splitting would lose it.
    EXPECT_EQ(joinArguments({"--symmetrie", ""}), "--symmetrie ''");
}

std::string shellOutput(const std::string& command) {
    std::string output;
    // od -c prints every byte visibly, tabs and newlines included, so the two outputs compare byte
    // for byte.
    if (std::FILE* pipe = popen((command + " | od -c").c_str(), "r")) {
        char buffer[512];
        while (const auto n = std::fread(buffer, 1, sizeof buffer, pipe)) {
            output.append(buffer, n);
        }
        pclose(pipe);
    }
    return output;
}

// Every argument in single quotes: the plainest quoting a shell knows.
std::string alwaysQuoted(const Args& args) {
    std::string line;
    for (const std::string& arg : args) {
        line += " '";
        for (const char c : arg) {
            // A single quote cannot stand inside single quotes, so it closes the quote, adds an
            // escaped quote and reopens: it's becomes 'it'\''s'.
            line += c == '\'' ? std::string("'\\''") : std::string(1, c);
        }
        line += "'";
    }
    return line;
}

// The line can be pasted into a shell: /bin/sh sees the same arguments.
TEST(ArgumentText, ShellReadsTheSameArguments) {
    for (const Args& args : kRoundTrips) {
        if (args.empty()) {
            continue;
        }
        // printf repeats its format for each argument, one bracketed line apiece, so an empty
        // argument shows as [] and a split one as two lines.
        const std::string printEach = "printf '[%s]\\n' ";
        EXPECT_EQ(shellOutput(printEach + joinArguments(args)),
                  shellOutput(printEach + alwaysQuoted(args)))
            << joinArguments(args);
    }
}

TEST(ArgumentText, MalformedLinesAreRefused) {
    // An unclosed single quote, double quotes and a trailing backslash with nothing after it.
    for (const std::string line : {"--matrix '2", "--fx \"5,0,0\"", "--seed 1 \\"}) {
        EXPECT_FALSE(splitArguments(line).has_value()) << line;
    }
}

TEST(ArgumentText, BlanksSeparateAndQuotesJoin) {
    // Tabs and runs of spaces separate; quoted and plain pieces that touch make one argument; ''
    // alone gives an empty one.
    EXPECT_EQ(splitArguments("  --a\t'x y'z  ''  "), (Args{"--a", "x yz", ""}));
}

}  // namespace
}  // namespace fraktale::cli
