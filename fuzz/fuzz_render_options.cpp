// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the renderer's option parser, and the renderer's refusals, on any command line.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "cli/render_command.h"
#include "fuzz_check.h"
#include "picture/argument_text.h"
#include "picture/options.h"
#include "picture/picture_settings.h"

namespace {

using fraktale::fuzz::check;
namespace cli = fraktale::cli;

// How the parser's refusals begin; each goes on to name the option or the picture.
constexpr std::string_view kRefusals[] = {
    "Unbekannte Option ",   "Überzähliges Argument ",     "Option ",
    "Ungültiger Wert für ", "Die Einstellungen im Bild ", "Das Bild ",
};
// How Start's refusals begin, after the option that filled the field.
constexpr std::string_view kFieldRefusals[] = {
    "Ungültige Zahl im Feld ",
    "Zahl außerhalb des zulässigen Bereichs im Feld ",
};

// On one line: a message goes to a terminal or a log, where a line break would split it.
bool isOneLine(std::string_view text) {
    return !text.empty() && std::none_of(text.begin(), text.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 && c != '\t';
    });
}

template <std::size_t N>
bool beginsWithOneOf(std::string_view text, const std::string_view (&openings)[N]) {
    return std::any_of(std::begin(openings), std::end(openings),
                       [&](std::string_view opening) { return text.starts_with(opening); });
}

// A --von name beginning "Optionen:" stands for a picture whose option list is the rest of the
// name, so that the settings a picture keeps get fuzzed too. Any other name without a slash
// goes to the real reader inside a folder that does not exist, so no file is ever read.
constexpr std::string_view kHolding = "Optionen:";
constexpr std::string_view kNowhere = "/nonexistent/fraktale-fuzz/";

fraktale::StoredArguments readPicture(const std::string& path) {
    if (path.starts_with(kHolding)) {
        auto args = fraktale::splitArguments(path.substr(kHolding.size()));
        if (!args) {
            return {std::nullopt, "Die Einstellungen im Bild sind nicht lesbar"};
        }
        return {std::move(args), {}};
    }
    if (path.find('/') != std::string::npos) {
        return {std::nullopt, "Das Bild ist keine lesbare PNG-Datei"};
    }
    return fraktale::readStoredArguments(std::string(kNowhere) + path);
}

fraktale::StoredArguments noPicture(const std::string&) {
    return {std::nullopt, "Das Bild fehlt"};
}

// The renderer as a whole, its two streams kept in memory.
struct Outcome {
    int status = 0;
    std::string out, err;
};

Outcome render(const std::vector<std::string>& args) {
    char* outText = nullptr;
    char* errText = nullptr;
    std::size_t outSize = 0, errSize = 0;
    std::FILE* out = open_memstream(&outText, &outSize);
    std::FILE* err = open_memstream(&errText, &errSize);
    check(out && err, "memory streams open");
    Outcome outcome;
    outcome.status = cli::runRenderCommand(args, out, err);
    std::fclose(out);
    std::fclose(err);
    outcome.out.assign(outText, outSize);
    outcome.err.assign(errText, errSize);
    std::free(outText);
    std::free(errText);
    return outcome;
}

// "fraktale-render: <message>\n", the message on one line.
std::string_view complaint(std::string_view err) {
    const std::string prefix = std::string(fraktale::kProgramName) + ": ";
    if (!err.starts_with(prefix) || !err.ends_with('\n')) {
        return {};
    }
    err.remove_prefix(prefix.size());
    err.remove_suffix(1);
    return isOneLine(err) ? err : std::string_view{};
}

// A refused field text: "--fx: Ungültige Zahl im Feld ...".
bool isFieldRefusal(std::string_view message) {
    const auto colon = message.find(": ");
    return message.starts_with("--") && colon != std::string_view::npos &&
           beginsWithOneOf(message.substr(colon + 2), kFieldRefusals);
}

std::vector<std::string> splitAtNul(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args;
    if (size == 0) {
        return args;
    }
    const std::string_view all(reinterpret_cast<const char*>(data), size);
    std::size_t begin = 0;
    for (;;) {
        const auto nul = all.find('\0', begin);
        args.emplace_back(all.substr(begin, nul - begin));
        if (nul == std::string_view::npos) {
            return args;
        }
        begin = nul + 1;
    }
}

}  // namespace

// The arguments are the input split at NUL bytes: "--beispiel\0" "3" is two of them.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> args = splitAtNul(data, size);
    bool pictureRead = false;
    const fraktale::ParsedCommandLine parsed =
        fraktale::parseCommandLine(args, [&](const std::string& path) {
            pictureRead = true;
            return readPicture(path);
        });
    check(parsed.commandLine.has_value() == parsed.error.empty(),
          "the parse gives either a command line or a message");

    if (!parsed.commandLine) {
        check(!parsed.error.empty() && beginsWithOneOf(parsed.error, kRefusals),
              "a refused command line gets a German message");
        // A picture reader's message quotes the file name as given, so only the parser's own
        // messages are one line already; the renderer makes every message one line to print.
        if (!pictureRead) {
            check(isOneLine(parsed.error), "the parser's own message is one line");
            // The renderer parses the same line the same way and must stop before it makes
            // anything: status 2, the message on the error stream, nothing else.
            const Outcome outcome = render(args);
            check(outcome.status == cli::kBadInput, "a refused command line exits with 2");
            check(outcome.out.empty(), "a refused command line prints nothing");
            check(complaint(outcome.err) == parsed.error,
                  "a refused command line prints its message, on one line");
        }
        return 0;
    }

    // The normalised list, quoted as a picture keeps it, gives the same settings again.
    const fraktale::RenderSettings& settings = parsed.commandLine->settings;
    std::vector<std::string> normalised = fraktale::settingsArguments(settings);
    const auto kept = fraktale::splitArguments(fraktale::joinArguments(normalised));
    check(kept.has_value(), "the quoted normalised list reads back");
    const fraktale::ParsedCommandLine again = fraktale::parseCommandLine(*kept, noPicture);
    check(again.commandLine && again.commandLine->settings == settings,
          "the normalised list gives the same settings again");

    // Start on these settings, without a pass, on one pixel and with no file (the trace of no
    // pass is empty): it accepts the
    // field texts or ends the renderer with status 2 and one line that names the option.
    // A trace follows one orbit, so the probe runs one, whatever the line asked for.
    normalised.insert(normalised.end(), {"--bahnen", "1", "--iterationen", "0", "--groesse", "1x1",
                                         "--seed", "1", "--spur"});
    const Outcome outcome = render(normalised);
    check(outcome.out.empty(), "a run without --spur prints nothing");
    if (outcome.status == cli::kSuccess) {
        check(outcome.err.empty(), "an accepted run complains about nothing");
    } else {
        check(outcome.status == cli::kBadInput, "a refused field text exits with 2");
        check(isFieldRefusal(complaint(outcome.err)),
              "a refused field text gets one German line naming the option");
    }
    return 0;
}
