// SPDX-License-Identifier: GPL-3.0-or-later
// Command-line options: strict parsing, and the normalised list that a picture keeps.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fields.h"
#include "render_settings.h"

namespace fraktale {

// The programs' names, as a shell runs them and a picture's Software text names them.
inline constexpr std::string_view kProgramName = "fraktale-render";
inline constexpr std::string_view kWindowProgramName = "fraktale";  // the window

// The largest settings the renderer takes: passes per run and pixels per side.
inline constexpr std::uint64_t kMaxPasses = 1'000'000'000'000;
inline constexpr std::uint64_t kMaxSide = poster::kMaxSide;

struct CommandLine {
    RenderSettings settings;
    bool trace = false;                 // --spur
    std::optional<std::string> output;  // -o, --ausgabe
    std::optional<std::string> from;    // --von: the picture whose settings come first
    bool help = false;
    int threads = 0;  // --kerne; 0: every core the renderer may use
};

// Either the command line or one German line that names the option and the value.
struct ParsedCommandLine {
    std::optional<CommandLine> commandLine;
    std::string error;
};

// The argument list a picture keeps, or why it cannot be had.
struct StoredArguments {
    std::optional<std::vector<std::string>> arguments;
    std::string error;
};
using PictureSettingsReader = std::function<StoredArguments(const std::string& path)>;

// Options apply left to right, a later one overriding an earlier one. The settings of a --von
// picture are taken first, wherever the option stands, so that every other option changes them.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& args,
                                   const PictureSettingsReader& readPicture);

// The complete, normalised option list of the settings: every setting with its value in a fixed
// order, the switches that are on and the seed when there is one. Parsing it gives the same
// settings again.
std::vector<std::string> settingsArguments(const RenderSettings& settings);

// The shell command that renders these settings into the output file: the normalised list,
// every value in single quotes, so that no text of a field can mean anything to the shell.
std::string renderCommandLine(const RenderSettings& settings, const std::string& output);

// The option that fills a field, so that a complaint about a field text can name it.
std::string_view optionForField(Field field);

// Every spelling the parser knows.
std::vector<std::string_view> optionNames();

// What an option's value is, as the shell completion offers it.
enum class ValueKind {
    None,     // a switch, or an option without a value
    Choice,   // one of a few words (choices)
    Free,     // a number or a list the user types
    File,     // any file name
    Picture,  // a PNG picture
};

// What the help, the manual page and the shell completion say of an option, taken from the
// parser's own table, its limits and the default settings, so that they cannot drift apart.
struct OptionDescription {
    std::string_view name;
    std::string_view alias;    // empty: none
    std::string_view value;    // placeholder; empty for an option without a value
    std::string_view text;     // German description
    std::string range;         // "1 bis 6", or empty
    std::string defaultValue;  // as the normalised list writes it, or empty
    bool setting = false;      // false: output and help options
    ValueKind valueKind = ValueKind::None;
    std::vector<std::string> choices;  // ValueKind::Choice: every value the option takes
};
std::vector<OptionDescription> optionDescriptions();

}  // namespace fraktale
