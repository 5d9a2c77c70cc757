// SPDX-License-Identifier: GPL-3.0-or-later
// The renderer's command line for a picture's settings: every value quoted for the shell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "picture/argument_text.h"
#include "picture/options.h"
#include "renderer_process.h"

namespace fraktale::cli {
namespace {

using namespace testing_support;

// One input argument and the exact text that shellQuoted must return for it.
struct QuoteCase {
    const char* name;
    std::string arg;
    std::string quoted;
};

class ShellQuoted : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(ShellQuoted, PutsEveryArgumentInSingleQuotes) {
    EXPECT_EQ(shellQuoted(GetParam().arg), GetParam().quoted);
}

// A single quote is closed, written as \' and reopened: it's becomes 'it'\''s'. $, backquotes and
// backslashes stay literal inside single quotes.
INSTANTIATE_TEST_SUITE_P(
    Quoting, ShellQuoted,
    ::testing::Values(QuoteCase{"plain", "2", "'2'"}, QuoteCase{"empty", "", "''"},
                      QuoteCase{"blank", "1 5", "'1 5'"}, QuoteCase{"quote", "it's", "'it'\\''s'"},
                      QuoteCase{"two_quotes", "''", "''\\'''\\'''"},
                      QuoteCase{"dollar_and_backquote", "$HOME`id`", "'$HOME`id`'"},
                      QuoteCase{"backslash", "a\\b", "'a\\b'"}),
    [](const ::testing::TestParamInfo<QuoteCase>& c) { return std::string(c.param.name); });

// Non-default choices plus empty texts for y start and sym, which must still appear, as the empty
// slot in '0.01,,0.03' and as ''.
RenderSettings someSettings() {
    RenderSettings settings;
    settings.Matrix_Nr = 2;
    settings.Fktn = 7;
    settings.Farb_Typ = 9;
    settings.Eigen = true;
    settings.Zykl = true;
    settings.background = "grau";
    settings.text(Field::txt_1_1) = "5";
    settings.text(Field::txt_y_Start) = "";
    settings.text(Field::txt_x_scala) = "0.5";
    settings.text(Field::txt_sym) = "";
    settings.passLimit = 1234;
    return settings;
}

// Every value is in single quotes but no option name is. With no seed set, --seed is left out.
TEST(RenderCommandLine, QuotesEveryValueAndNoOptionName) {
    EXPECT_EQ(renderCommandLine(someSettings(), "bild 1.png"),
              "fraktale-render --matrix '2' --formel '7' --farbmodus '9' --eigen --zyklisch "
              "--fx '5,0.7,0.2' --fy '0.1,0.5,0.9' --fz '0.8,0.3,0.4' --a '-1,0,1' "
              "--start '0.01,,0.03' --symmetrie '' --scala '0.5,10' --offset '0,0' "
              "--hintergrund 'grau' --iterationen '1234' --groesse '600x533' -o 'bild 1.png'");
}

TEST(RenderCommandLine, NamesTheSeedOnlyWhenThereIsOne) {
    RenderSettings settings;
    settings.seed = 99;
    const std::string line = renderCommandLine(settings, "x.png");
    // When present, the seed comes after --groesse and before -o.
    EXPECT_NE(line.find(" --groesse '600x533' --seed '99' -o 'x.png'"), std::string::npos) << line;
    settings.seed.reset();
    EXPECT_EQ(renderCommandLine(settings, "x.png").find("--seed"), std::string::npos);
}

// A shell splits the line into exactly the normalised list, whatever the texts hold.
TEST(RenderCommandLine, AShellReadsTheNormalisedListBack) {
    RenderSettings settings = someSettings();
    // Quotes, $, backquotes, a backslash and double quotes in one text: all must reach the shell's
    // printf unchanged.
    settings.text(Field::txt_2_2) = "it's $HOME `id` \\ \"x\"";
    // Unquoted, * would expand to the names in /, where the script runs.
    settings.text(Field::txt_x_offset) = "*";
    const std::string line = renderCommandLine(settings, "a'b.png");
    // The shell's printf gets the line's arguments in place of the renderer.
    const std::string script = "printf '%s\\n' " + line.substr(line.find(' ') + 1);
    const ProcessResult result = runProgram({"/bin/sh", "-c", script}, "/");

    ASSERT_EQ(result.exitCode, 0) << result.err;
    // The line must split into exactly settingsArguments followed by -o and the name, which itself
    // holds a quote.
    std::vector<std::string> expected = settingsArguments(settings);
    expected.insert(expected.end(), {"-o", "a'b.png"});
    std::vector<std::string> lines;
    std::string::size_type begin = 0;
    // Splits the output at each newline; printf ends every argument with one, so nothing follows
    // the last.
    for (auto end = result.out.find('\n'); end != std::string::npos;
         begin = end + 1, end = result.out.find('\n', begin)) {
        lines.push_back(result.out.substr(begin, end - begin));
    }
    EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace fraktale::cli
