// SPDX-License-Identifier: GPL-3.0-or-later
// Option parsing: tables of good and bad command lines, --von order and the normalised list.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cli/help_text.h"
#include "engine/examples.h"
#include "picture/argument_text.h"
#include "picture/options.h"

namespace fraktale::cli {
namespace {

using Args = std::vector<std::string>;

StoredArguments noPicture(const std::string& path) {
    return {std::nullopt, "kein Bild: " + path};
}

ParsedCommandLine parse(const Args& args, const PictureSettingsReader& reader = noPicture) {
    return parseCommandLine(args, reader);
}

void setTexts(RenderSettings& s, std::initializer_list<std::pair<Field, std::string>> texts) {
    for (const auto& [field, text] : texts) {
        s.text(field) = text;
    }
}

struct GoodCase {
    Args args;
    std::function<void(RenderSettings&)> change;  // the settings differ from the defaults so
};

// Each row pairs a command line that must parse with edits that turn default RenderSettings into
// exactly what the parser must return. An empty command line therefore gives the defaults
// unchanged. "--farbmodus 0" in the row after the next needs no edit, so 0 is the default colour
// mode. Other rows pin bounds that kBadCases crosses: --iterationen takes 1000000000000 but not
// one more, and --seed takes 18446744073709551615 but not one more.
const std::vector<GoodCase> kGoodCases = {
    {.args = {}, .change = [](RenderSettings&) {}},
    {.args = {"--matrix", "3", "--formel", "11", "--farbmodus", "9"},
     .change =
         [](RenderSettings& s) {
             // 11 and 9 are the largest values the parser takes here: kBadCases refuses "--formel
             // 12" and "--farbmodus 10".
             s.Matrix_Nr = 3;
             s.Fktn = 11;
             // The next rows show that a colour mode given by name is stored as its number:
             // "w1+w2+w3" becomes 7 and "zufall" becomes 9.
             s.Farb_Typ = 9;
         }},
    {.args = {"--matrix", "06", "--farbmodus", "0"},
     .change = [](RenderSettings& s) { s.Matrix_Nr = 6; }},
    {.args = {"--farbmodus", "w1+w2+w3"}, .change = [](RenderSettings& s) { s.Farb_Typ = 7; }},
    {.args = {"--farbmodus", "zufall"}, .change = [](RenderSettings& s) { s.Farb_Typ = 9; }},
    // One digit after the comma is no decimal comma: x and y as written.
    {.args = {"--scala", "1,0", "--offset", "0,5"},
     .change =
         [](RenderSettings& s) {
             // Compare "1,000", "10,00", "0,05" and "0,00", which kBadCases refuses. This short
             // form is taken and split at the comma into x and y.
             setTexts(s, {{Field::txt_x_scala, "1"},
                          {Field::txt_y_scala, "0"},
                          {Field::txt_x_offset, "0"},
                          {Field::txt_y_offset, "5"}});
         }},
    {.args = {"--scala", "1.000", "--offset", "0.05,0"},
     .change =
         [](RenderSettings& s) {
             // One value without a comma fills both x_scala and y_scala, as written. The comma in
             // "0.05,0" splits x from y.
             setTexts(s, {{Field::txt_x_scala, "1.000"},
                          {Field::txt_y_scala, "1.000"},
                          {Field::txt_x_offset, "0.05"},
                          {Field::txt_y_offset, "0"}});
         }},
    {.args = {"--matrix", "2", "--matrix", "5"},
     .change = [](RenderSettings& s) { s.Matrix_Nr = 5; }},
    {.args = {"--eigen", "--eigen"}, .change = [](RenderSettings& s) { s.Eigen = true; }},
    {.args = {"--farben", "--wechsel", "--zyklisch"},
     .change =
         [](RenderSettings& s) {
             // These options are switches: each sets its flag and takes no value. In the row
             // before, a repeated "--eigen" is harmless and a repeated "--matrix" keeps the last
             // value.
             s.Farbe = true;
             s.Wechsel = true;
             s.Zykl = true;
         }},
    {.args = {"--start", ",,"},
     .change =
         [](RenderSettings& s) {
             // ",," splits into three empty parts. Each becomes an empty field text, because the
             // parser stores field texts as written and does not check them as numbers.
             setTexts(
                 s, {{Field::txt_x_Start, ""}, {Field::txt_y_Start, ""}, {Field::txt_z_Start, ""}});
         }},
    {.args = {"--fx", "-1,2.5,", "--fy", "1,2,3", "--fz", "a,b,c", "--a", "-5,-6,-7"},
     .change =
         [](RenderSettings& s) {
             // The second index names the option: 1 for --fx, 2 for --fy, 3 for --fz and 0 for
             // --a. The first index is the position in the comma list. A trailing comma leaves the
             // third text empty, and "-1" or "-5" is taken as a value although it begins with a
             // dash.
             setTexts(s, {{Field::txt_1_1, "-1"},
                          {Field::txt_2_1, "2.5"},
                          {Field::txt_3_1, ""},
                          {Field::txt_1_2, "1"},
                          {Field::txt_2_2, "2"},
                          {Field::txt_3_2, "3"},
                          {Field::txt_1_3, "a"},
                          {Field::txt_2_3, "b"},
                          {Field::txt_3_3, "c"},
                          {Field::txt_1_0, "-5"},
                          {Field::txt_2_0, "-6"},
                          {Field::txt_3_0, "-7"}});
         }},
    {.args = {"--scala", "2"},
     .change =
         [](RenderSettings& s) {
             // A single scale value is copied to both axes.
             setTexts(s, {{Field::txt_x_scala, "2"}, {Field::txt_y_scala, "2"}});
         }},
    {.args = {"--scala", "2,0.5"},
     .change =
         [](RenderSettings& s) {
             setTexts(s, {{Field::txt_x_scala, "2"}, {Field::txt_y_scala, "0.5"}});
         }},
    {.args = {"--scala", ""},
     .change =
         [](RenderSettings& s) {
             // An empty --scala value clears both scale texts rather than being refused.
             setTexts(s, {{Field::txt_x_scala, ""}, {Field::txt_y_scala, ""}});
         }},
    {.args = {"--offset", "1.5,-2", "--symmetrie", ""},
     .change =
         [](RenderSettings& s) {
             setTexts(
                 s,
                 {{Field::txt_x_offset, "1.5"}, {Field::txt_y_offset, "-2"}, {Field::txt_sym, ""}});
         }},
    // A single field takes its text whole; Start is the one to judge it.
    {.args = {"--symmetrie", "2,5"},
     .change =
         [](RenderSettings& s) {
             setTexts(s, {{Field::txt_sym, "2,5"}});
         }},
    {.args = {"--hintergrund", "grau"}, .change = [](RenderSettings& s) { s.background = "grau"; }},
    {.args = {"--iterationen", "0"}, .change = [](RenderSettings& s) { s.passLimit = 0; }},
    {.args = {"--iterationen", "1000000000000"},
     .change = [](RenderSettings& s) { s.passLimit = 1000000000000; }},
    {.args = {"--groesse", "1x16384"},
     .change =
         [](RenderSettings& s) {
             // 1x16384 sits at both edges of what is accepted. "0x533" and "16385x1" are refused
             // in kBadCases.
             s.width = 1;
             s.height = 16384;
         }},
    {.args = {"--seed", "18446744073709551615"},
     .change = [](RenderSettings& s) { s.seed = 18446744073709551615ull; }},
    {.args = {"--seed", "0"}, .change = [](RenderSettings& s) { s.seed = 0; }},
    // An example sets its switches on or off; options after it override it, before it not.
    {.args = {"--wechsel", "--zyklisch", "--beispiel", "1"},
     .change = [](RenderSettings& s) { applyExample(s, example(1)); }},
    {.args = {"--beispiel", "3", "--matrix", "5", "--fz", "0,0,1"},
     .change =
         [](RenderSettings& s) {
             // Options after --beispiel override it. Only txt_3_3 is edited here, so the row
             // expects example 3 to already hold "0" in the first two --fz texts. The next row
             // puts --matrix before --beispiel and expects example 3's matrix to win.
             applyExample(s, example(3));
             s.Matrix_Nr = 5;
             setTexts(s, {{Field::txt_3_3, "1"}});
         }},
    {.args = {"--matrix", "5", "--beispiel", "3"},
     .change = [](RenderSettings& s) { applyExample(s, example(3)); }},
};

// A case's name: its number and its arguments in letters, digits and underscores.
std::string caseName(std::size_t index, const Args& args) {
    // The index is padded to two digits below 10. Each argument is cut to 12 bytes before
    // filtering. Dashes and other bytes are dropped, ',' becomes 'c' and '.' becomes 'p'. Example:
    // index 5 with {"--scala", "1,0"} gives "C05_scala_1c0". "--iterationen" is cut to
    // "--iteratione" and gives "_iteratione".
    std::string name = (index < 10 ? "C0" : "C") + std::to_string(index);
    for (const std::string& arg : args) {
        name += "_";
        for (const char c : arg.substr(0, 12)) {
            const bool plain =
                (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
            if (plain || c == ',' || c == '.') {
                name += plain ? c : c == ',' ? 'c' : 'p';
            }
        }
    }
    return name;
}

class GoodCommandLine : public ::testing::TestWithParam<GoodCase> {};

// The comparison covers the whole RenderSettings. Any field the parser changes beyond the row's
// edits makes this test fail. The joined command line `shown` only labels failures.
TEST_P(GoodCommandLine, GivesTheSettings) {
    const GoodCase& good = GetParam();
    const std::string shown = joinArguments(good.args);
    const ParsedCommandLine parsed = parse(good.args);
    ASSERT_TRUE(parsed.commandLine) << shown << ": " << parsed.error;
    RenderSettings expected;
    good.change(expected);
    EXPECT_EQ(parsed.commandLine->settings, expected) << shown;
}

// gtest needs parameter names made of letters, digits and underscores, and no two alike. The index
// prefix from caseName keeps rows with similar arguments apart.
INSTANTIATE_TEST_SUITE_P(Options, GoodCommandLine, ::testing::ValuesIn(kGoodCases),
                         [](const ::testing::TestParamInfo<GoodCase>& row) {
                             return caseName(row.index, row.param.args);
                         });

// A second --beispiel replaces the first completely, switches included. Every check here expects
// example 1's values: Eigen on, Wechsel and Zykl off, matrix 2, and an a-row starting with "1".
TEST(Options, ExampleSwitchesFollowTheExample) {
    const auto parsed = parse({"--beispiel", "2", "--beispiel", "1"});
    ASSERT_TRUE(parsed.commandLine);
    const RenderSettings& s = parsed.commandLine->settings;
    EXPECT_TRUE(s.Eigen);
    EXPECT_FALSE(s.Wechsel);
    EXPECT_FALSE(s.Zykl);
    EXPECT_EQ(s.Matrix_Nr, 2);
    EXPECT_EQ(s.text(Field::txt_1_0), "1");  // example 1's a-row, not example 2's
}

// An option that takes a value consumes the next argument whatever it looks like. "-o --matrix"
// names an output file called "--matrix", so Matrix_Nr keeps its default of 1. "--a" then takes
// "-1,-2,-3" as its value.
TEST(Options, ValuesMayLookLikeOptions) {
    const auto parsed = parse({"-o", "--matrix", "--a", "-1,-2,-3"});
    ASSERT_TRUE(parsed.commandLine) << parsed.error;
    EXPECT_EQ(parsed.commandLine->output, "--matrix");
    EXPECT_EQ(parsed.commandLine->settings.Matrix_Nr, 1);
    EXPECT_EQ(parsed.commandLine->settings.text(Field::txt_1_0), "-1");
}

// Of --ausgabe and its alias -o, the later one decides the output. Asking for help does not make
// the other options fail: "--matrix 2" still parses alongside it.
TEST(Options, OutputTraceAndHelp) {
    const auto parsed = parse({"--ausgabe", "a.png", "--spur", "-o", "b.png"});
    ASSERT_TRUE(parsed.commandLine);
    EXPECT_EQ(parsed.commandLine->output, "b.png");
    EXPECT_TRUE(parsed.commandLine->trace);
    EXPECT_FALSE(parsed.commandLine->help);
    for (const char* help : {"--hilfe", "--help"}) {
        const auto asked = parse({"--matrix", "2", help});
        ASSERT_TRUE(asked.commandLine) << help;
        EXPECT_TRUE(asked.commandLine->help);
    }
}

// Every entry in mentions must occur somewhere in the error message. The values are quoted with „
// and “ as the parser quotes them.
struct BadCase {
    Args args;
    std::vector<std::string> mentions;  // the option and the value, as the message names them
};

// Each row must fail to parse. In the row "--seed 1 --matrix 9 --formel 0", only the matrix value
// is required in the one-line message, although "--formel 0" is also bad. Rows with "=" check the
// suggested spelling, and "--matrix" without a value must mention "Wert".
const std::vector<BadCase> kBadCases = {
    {.args = {"--matrix", "7"}, .mentions = {"--matrix", "„7“"}},
    {.args = {"--matrix", "0"}, .mentions = {"--matrix", "„0“"}},
    {.args = {"--matrix", "+2"}, .mentions = {"--matrix", "„+2“"}},
    {.args = {"--matrix", " 2"}, .mentions = {"--matrix", "„ 2“"}},
    {.args = {"--matrix", "2.0"}, .mentions = {"--matrix", "„2.0“"}},
    {.args = {"--matrix", ""}, .mentions = {"--matrix", "„“"}},
    {.args = {"--formel", "0"}, .mentions = {"--formel", "„0“"}},
    {.args = {"--formel", "12"}, .mentions = {"--formel", "„12“"}},
    {.args = {"--farbmodus", "10"}, .mentions = {"--farbmodus", "„10“"}},
    {.args = {"--beispiel", "12"}, .mentions = {"--beispiel", "„12“"}},
    {.args = {"--beispiel", "0"}, .mentions = {"--beispiel", "„0“"}},
    // The message lists the eight background names, the last one after "oder".
    {.args = {"--hintergrund", "lila"},
     .mentions = {"--hintergrund", "„lila“",
                  "rot, gruen, blau, schwarz, grau, magenta, cyan oder gelb"}},
    {.args = {"--hintergrund", "Rot"}, .mentions = {"--hintergrund", "„Rot“"}},
    {.args = {"--iterationen", "1000000000001"}, .mentions = {"--iterationen", "„1000000000001“"}},
    {.args = {"--iterationen", "-1"}, .mentions = {"--iterationen", "„-1“"}},
    {.args = {"--seed", "18446744073709551616"}, .mentions = {"--seed", "„18446744073709551616“"}},
    {.args = {"--groesse", "600"}, .mentions = {"--groesse", "„600“"}},
    {.args = {"--groesse", "0x533"}, .mentions = {"--groesse", "„0x533“"}},
    {.args = {"--groesse", "600x"}, .mentions = {"--groesse", "„600x“"}},
    {.args = {"--groesse", "600X533"}, .mentions = {"--groesse", "„600X533“"}},
    {.args = {"--groesse", "16385x1"}, .mentions = {"--groesse", "„16385x1“"}},
    {.args = {"--fx", "1,2"}, .mentions = {"--fx", "„1,2“"}},
    {.args = {"--a", "1,2,3,4"}, .mentions = {"--a", "„1,2,3,4“"}},
    {.args = {"--start", "1,2"}, .mentions = {"--start", "„1,2“"}},
    {.args = {"--offset", "1"}, .mentions = {"--offset", "„1“"}},
    {.args = {"--scala", "1,2,3"}, .mentions = {"--scala", "„1,2,3“"}},
    {.args = {"-o", ""}, .mentions = {"-o", "„“"}},
    // An option written with "=" gets the spelling that works; anything else with "=" does not.
    {.args = {"--matrix=2"}, .mentions = {"„--matrix=2“", "„--matrix 2“"}},
    {.args = {"--scala=1,5"}, .mentions = {"„--scala=1,5“", "„--scala 1,5“"}},
    {.args = {"--mat=2"}, .mentions = {"„--mat=2“", "(Hilfe: --hilfe)"}},
    {.args = {"--mat", "2"}, .mentions = {"„--mat“"}},
    {.args = {"--Matrix", "2"}, .mentions = {"„--Matrix“"}},
    {.args = {"-matrix", "2"}, .mentions = {"„-matrix“"}},
    {.args = {"--matrix"}, .mentions = {"--matrix", "Wert"}},
    {.args = {"--eigen", "1"}, .mentions = {"„1“"}},
    {.args = {"bild.png"}, .mentions = {"„bild.png“"}},
    {.args = {"--seed", "1", "--matrix", "9", "--formel", "0"}, .mentions = {"--matrix", "„9“"}},
    // Colour modes by number or by their one ASCII name, nothing else.
    {.args = {"--farbmodus", "Zufall"}, .mentions = {"--farbmodus", "„Zufall“", "zufall"}},
    {.args = {"--farbmodus", "w1 + w2"}, .mentions = {"--farbmodus", "„w1 + w2“", "w1+w2"}},
    // A decimal comma, as the examples write a scale, would silently read as x and y.
    {.args = {"--scala", "1,000"}, .mentions = {"--scala", "„1,000“", "„1“", "„1.0“"}},
    {.args = {"--scala", "10,00"}, .mentions = {"--scala", "„10,00“", "„10“", "„10.0“"}},
    {.args = {"--scala", "0,05"}, .mentions = {"--scala", "„0.05“"}},
    {.args = {"--offset", "2,05"}, .mentions = {"--offset", "„2.05“"}},
    {.args = {"--offset", "0,00"}, .mentions = {"--offset", "„0“"}},
    // The suggestion shows a byte that is no UTF-8 escaped, as the quoted value does.
    {.args = {"--scala", "1\xB9,01"}, .mentions = {"--scala", "„1\\xB9,01“", "„1\\xB9.01“"}},
    // A long value is cut in the message, as a field message cuts a field text.
    {.args = {"--matrix", std::string(1000, '9')},
     .mentions = {"--matrix", "„" + std::string(40, '9') + "…“"}},
};

class BadCommandLine : public ::testing::TestWithParam<BadCase> {};

// Besides the mentions, every message must be a single line shorter than 300 bytes. The 1000-digit
// row stays inside that only because its value is cut to 40 digits and "…".
TEST_P(BadCommandLine, NamesTheOptionAndTheValue) {
    const BadCase& bad = GetParam();
    const std::string shown = joinArguments(bad.args);
    const ParsedCommandLine parsed = parse(bad.args);
    ASSERT_FALSE(parsed.commandLine) << shown;
    EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << parsed.error;
    EXPECT_LT(parsed.error.size(), 300u) << parsed.error;
    for (const std::string& mention : bad.mentions) {
        EXPECT_NE(parsed.error.find(mention), std::string::npos)
            << shown << " -> " << parsed.error << " lacks " << mention;
    }
}

INSTANTIATE_TEST_SUITE_P(Options, BadCommandLine, ::testing::ValuesIn(kBadCases),
                         [](const ::testing::TestParamInfo<BadCase>& row) {
                             return caseName(row.index, row.param.args);
                         });

// The reader ignores the path it is given and returns the stored arguments with an empty message.
// The list is captured by value, so the reader outlives the argument passed in.
PictureSettingsReader pictureHolding(Args stored) {
    return [stored](const std::string&) { return StoredArguments{stored, {}}; };
}

// Stored settings are applied first and the command line after them, wherever --von stands. So
// "--matrix 2" before --von still beats the stored matrix 4, while the stored formel 8 and seed 9
// stay, and the size comes from the command line.
TEST(Options, PictureSettingsComeFirstWhereverVonStands) {
    const auto reader = pictureHolding({"--matrix", "4", "--formel", "8", "--seed", "9"});
    const auto parsed = parse({"--matrix", "2", "--von", "alt.png", "--groesse", "30x20"}, reader);
    ASSERT_TRUE(parsed.commandLine) << parsed.error;
    RenderSettings expected;
    expected.Matrix_Nr = 2;
    expected.Fktn = 8;
    expected.seed = 9;
    expected.width = 30;
    expected.height = 20;
    EXPECT_EQ(parsed.commandLine->settings, expected);
    EXPECT_EQ(parsed.commandLine->from, "alt.png");
}

// A picture is refused when the reader fails, and the reader's own message is passed on. It is
// also refused when the picture holds a bad value, an option with its value missing, or an option
// that is not a setting: --spur, --von or -o.
TEST(Options, PicturesWithBadSettingsAreRefused) {
    struct Case {
        PictureSettingsReader reader;
        std::string mention;
    };
    const std::vector<Case> cases = {
        {.reader = noPicture, .mention = "kein Bild: alt.png"},
        {.reader = pictureHolding({"--matrix", "9"}), .mention = "„9“"},
        {.reader = pictureHolding({"--spur"}), .mention = "--spur"},
        {.reader = pictureHolding({"--von", "x.png"}), .mention = "--von"},
        {.reader = pictureHolding({"-o", "x.png"}), .mention = "-o"},
        {.reader = pictureHolding({"--matrix"}), .mention = "--matrix"},
    };
    for (const Case& c : cases) {
        const auto parsed = parse({"--von", "alt.png"}, c.reader);
        ASSERT_FALSE(parsed.commandLine) << c.mention;
        EXPECT_NE(parsed.error.find(c.mention), std::string::npos) << parsed.error;
    }
}

// The list starts with one default RenderSettings. It then holds each example and two hand-made
// settings that test the quoting and scale rules.
std::vector<RenderSettings> variedSettings() {
    std::vector<RenderSettings> all(1);
    for (int n = 1; n <= kExampleCount; ++n) {
        RenderSettings s;
        applyExample(s, example(n));
        // The multiplier is odd, so n times it, wrapping modulo 2^64, gives each example a
        // different nonzero seed.
        s.seed = static_cast<std::uint64_t>(n) * 0x9E3779B97F4A7C15ull;
        all.push_back(s);
    }
    // These values stress the round trip: spaces around a text, an empty text, an exponent, an
    // apostrophe that needs quoting, zero passes, a tiny size and seed 0.
    RenderSettings odd;
    odd.Farbe = true;
    odd.Farb_Typ = 7;
    odd.text(Field::txt_sym) = " 3 ";
    odd.text(Field::txt_x_Start) = "";
    odd.text(Field::txt_x_scala) = "1e-3";
    odd.text(Field::txt_y_scala) = "it's";
    odd.background = "magenta";
    odd.passLimit = 0;
    odd.width = 7;
    odd.height = 3;
    odd.seed = 0;
    all.push_back(odd);
    // A scale typed with a leading zero fills x and y alike: "010,010" is no decimal comma.
    RenderSettings leadingZero;
    // "010" is given to both axes. The list must therefore spell it in a way the parser does not
    // refuse as a decimal comma.
    leadingZero.text(Field::txt_x_scala) = "010";
    leadingZero.text(Field::txt_y_scala) = "010";
    all.push_back(leadingZero);
    return all;
}

// Each settings value goes through the whole chain: settingsArguments, joinArguments,
// splitArguments, then parse. It must come back equal, so quoting, the decimal-comma check and
// every option's spelling must agree.
TEST(Options, NormalisedListGivesTheSameSettingsAgain) {
    for (const RenderSettings& settings : variedSettings()) {
        const Args args = settingsArguments(settings);
        const auto line = splitArguments(joinArguments(args));
        ASSERT_TRUE(line);
        const auto parsed = parse(*line);
        ASSERT_TRUE(parsed.commandLine) << joinArguments(args) << ": " << parsed.error;
        EXPECT_EQ(parsed.commandLine->settings, settings) << joinArguments(args);
    }
}

// The seed is set to 5 so that "--seed 5" checks the value as well as the name. The list never
// holds --beispiel, because it spells settings out one by one.
TEST(Options, NormalisedListIsComplete) {
    RenderSettings settings;
    settings.seed = 5;
    const std::string line = joinArguments(settingsArguments(settings));
    for (const char* option : {"--matrix", "--formel", "--farbmodus", "--fx", "--fy", "--fz", "--a",
                               "--start", "--symmetrie", "--scala", "--offset", "--hintergrund",
                               "--iterationen", "--groesse", "--seed 5"}) {
        EXPECT_NE(line.find(option), std::string::npos) << option << " missing in " << line;
    }
    EXPECT_EQ(line.find("--beispiel"), std::string::npos);
}

// The names a command line may use include the short spellings: "-o" for --ausgabe and
// "--help" for --hilfe, each once.
TEST(Options, NamesIncludeTheAliases) {
    // An exact count of 1 catches both a missing alias and one listed twice.
    const std::vector<std::string_view> names = optionNames();
    for (const std::string_view name : {"--ausgabe", "-o", "--hilfe", "--help", "--matrix"}) {
        EXPECT_EQ(std::count(names.begin(), names.end(), name), 1) << name;
    }
}

TEST(Options, HelpNamesEveryOption) {
    // An option counts as named only when a space or a comma follows it in the help.
    const std::string help(helpText());
    for (const std::string_view name : optionNames()) {
        // As a word: "--a" must not count as found inside "--ausgabe".
        const std::string word(name);
        EXPECT_TRUE(help.find(word + " ") != std::string::npos ||
                    help.find(word + ",") != std::string::npos)
            << name;
    }
}

// No decimal-comma refusal applies to stored arguments. "1,000" is split at the comma into x "1"
// and y "000".
TEST(Options, PicturesKeepTheirScalesAsWritten) {
    // The command line refuses "1,000"; a picture that holds it is read as it was written.
    const auto parsed = parse({"--von", "alt.png"}, pictureHolding({"--scala", "1,000"}));
    ASSERT_TRUE(parsed.commandLine) << parsed.error;
    EXPECT_EQ(parsed.commandLine->settings.text(Field::txt_x_scala), "1");
    EXPECT_EQ(parsed.commandLine->settings.text(Field::txt_y_scala), "000");
}

// Given by name or by number, a colour mode is written back by settingsArguments as its number, in
// the argument after "--farbmodus".
TEST(Options, ColourModesByNameAreStoredAsNumbers) {
    // The names of the help, each with the number of its menu item.
    const std::vector<std::pair<const char*, int>> names = {
        {"rgb", 0},   {"wuerfel1", 1}, {"wuerfel2", 2}, {"wuerfel3", 3}, {"w1+w2", 4},
        {"w2+w3", 5}, {"w3+w1", 6},    {"w1+w2+w3", 7}, {"w1xw2xw3", 8}, {"zufall", 9}};
    for (const auto& [name, number] : names) {
        const auto parsed = parse({"--farbmodus", name});
        ASSERT_TRUE(parsed.commandLine) << name << ": " << parsed.error;
        EXPECT_EQ(parsed.commandLine->settings.Farb_Typ, number) << name;
        const Args stored = settingsArguments(parsed.commandLine->settings);
        const auto at = std::find(stored.begin(), stored.end(), "--farbmodus");
        ASSERT_NE(at, stored.end());
        EXPECT_EQ(*(at + 1), std::to_string(number));
    }
}

// One option of the help: its name and the text that describes it, continuation lines included.
std::map<std::string, std::string> helpEntries() {
    // A line starting with "  -" opens an entry. Its key is the first word starting with "--",
    // without a trailing comma, so "-o, --ausgabe" files under "--ausgabe". Lines indented by 24
    // spaces are appended to the open entry without a line break. Any other line closes it.
    std::map<std::string, std::string> entries;
    std::string current;
    std::istringstream lines(helpText());
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("  -")) {
            std::istringstream words(line);
            for (std::string word; words >> word;) {
                if (word.starts_with("--")) {
                    current = word.back() == ',' ? word.substr(0, word.size() - 1) : word;
                    break;
                }
            }
            entries[current] = line;
        } else if (line.starts_with("                        ") && !current.empty()) {
            entries[current] += line;
        } else {
            current.clear();
        }
    }
    return entries;
}

// The decimal text one above, for ranges that end at the largest 64-bit number.
std::string plusOne(std::string number) {
    // This works on the text, so it goes past the largest 64-bit number without overflow.
    // "18446744073709551615" becomes "18446744073709551616", and "999" turns every digit to '0'
    // before the leading "1" makes "1000".
    for (auto digit = number.rbegin(); digit != number.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return number;
        }
        *digit = '0';
    }
    return "1" + number;
}

// For every long option except the alias --help, the help's first "N bis M" must match the parser:
// N and M pass, M+1 fails, and N-1 fails unless N is 0. A stated "(Vorgabe X)" must match the
// default list, or leave the settings unchanged when given. The totals at the end pin how many
// options matched.
TEST(Options, HelpStatesTheParsersRangesAndDefaults) {
    const auto entries = helpEntries();
    const Args defaults = settingsArguments(RenderSettings{});
    int ranges = 0, stated = 0, leftOut = 0;
    for (const std::string_view name : optionNames()) {
        // "-o" is skipped because it does not start with "--". "--help" is skipped as an alias of
        // --hilfe, which has the entry.
        if (!name.starts_with("--") || name == "--help") {
            continue;
        }
        ASSERT_TRUE(entries.contains(std::string(name))) << name;
        std::string text = entries.at(std::string(name));
        // Joined continuation lines keep their indentation, and aligned columns hold runs of
        // spaces. Collapsing them lets "N bis M" and "(Vorgabe …)" match across the joins.
        text = std::regex_replace(text, std::regex(" +"), " ");  // lines joined
        const auto valueFor = [&](const std::string& number) {
            // --groesse takes two numbers, so a bound is tested as a square: 16384 becomes
            // "16384x16384".
            return name == "--groesse" ? number + "x" + number : number;
        };
        std::smatch range;
        if (std::regex_search(text, range, std::regex(R"(\b(\d+) bis (\d+)\b)"))) {
            ++ranges;
            const std::string low = range[1], high = range[2];
            for (const std::string& good : {low, high}) {
                EXPECT_TRUE(parse({std::string(name), valueFor(good)}).commandLine)
                    << name << " " << good << " is in the help's range";
            }
            EXPECT_FALSE(parse({std::string(name), valueFor(plusOne(high))}).commandLine)
                << name << " above the help's range";
            if (low != "0") {
                // The "0" guard keeps this from wrapping below zero.
                const std::string below = std::to_string(std::stoull(low) - 1);
                EXPECT_FALSE(parse({std::string(name), valueFor(below)}).commandLine)
                    << name << " below the help's range";
            }
        }
        std::smatch given;
        // The list holds a switch alone and a valued option followed by its value. The value is
        // therefore the next element.
        const auto in = std::find(defaults.begin(), defaults.end(), name);
        if (std::regex_search(text, given, std::regex(R"(\(Vorgabe ([^)]*)\))"))) {
            ++stated;
            // A switch is in the default list exactly when the help calls it "ein".
            if (given[1] == "aus" || given[1] == "ein") {
                EXPECT_EQ(in != defaults.end(), given[1] == "ein") << name;
            } else if (in == defaults.end()) {
                // A poster setting, left out of the list while it has its default: the stated
                // default, given on the command line, changes nothing.
                ++leftOut;
                const auto parsed = parse({std::string(name), given[1].str()});
                ASSERT_TRUE(parsed.commandLine) << name << " " << given[1] << ": " << parsed.error;
                EXPECT_EQ(parsed.commandLine->settings, RenderSettings{}) << name;
            } else {
                EXPECT_EQ(*(in + 1), given[1].str()) << name;
            }
        } else {
            // No default in the help: then the default settings hold none either.
            EXPECT_EQ(in, defaults.end()) << name << " has a default the help does not state";
        }
    }
    // --beispiel, --matrix, --formel, --farbmodus, --iterationen, --groesse, --seed, --bahnen,
    // --ueberabtastung, --gamma, --helligkeit (read as "1 bis 10" of "0.1 bis 10"), --kerne
    EXPECT_EQ(ranges, 12);
    EXPECT_EQ(stated, 25);  // every setting but --beispiel and --seed
    EXPECT_EQ(leftOut, 5);  // --bahnen, --ueberabtastung, --gamma, --helligkeit, --tiefe
}

// Each mode line is two spaces, the number, two spaces and the name. These are the same names
// ColourModesByNameAreStoredAsNumbers maps to numbers.
TEST(Options, HelpListsEveryColourModeWithItsNumberAndName) {
    const std::string help = helpText();
    for (const auto& line : {"  0  rgb", "  4  w1+w2", "  7  w1+w2+w3", "  9  zufall"}) {
        EXPECT_NE(help.find(line), std::string::npos) << line;
    }
}

TEST(Options, FieldsNameTheirOption) {
    // The second index of a matrix field picks the option, as in kGoodCases: 1 is --fx and 0 is
    // --a. Both scale fields and the one symmetry field name their single option.
    EXPECT_EQ(optionForField(Field::txt_2_1), "--fx");
    EXPECT_EQ(optionForField(Field::txt_3_0), "--a");
    EXPECT_EQ(optionForField(Field::txt_y_scala), "--scala");
    EXPECT_EQ(optionForField(Field::txt_sym), "--symmetrie");
}

}  // namespace
}  // namespace fraktale::cli
