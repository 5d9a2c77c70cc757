// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the settings of a --von picture, from the bytes of the file to the settings.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "picture/argument_text.h"
#include "picture/options.h"
#include "picture/png_texts.h"

namespace {

using fraktale::fuzz::check;
using namespace fraktale;

// Only these two keys are asked for; the loop over the texts below checks that the reader returns
// no other key.
constexpr std::array<std::string_view, 2> kKeys{"Software", "Optionen"};
// The name the reader quotes in its messages and the one --von is given, so the message checks and
// the picture reader below compare against it.
const std::string kName = "bild.png";

// Any byte below 0x20, tab included, breaks the line; bytes from 0x80 up count as printable
// because of the unsigned cast.
bool isOneLine(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x20) {
            return false;
        }
    }
    // An empty message counts as no message at all.
    return !text.empty();
}

}  // namespace

// The input is the whole file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const PictureTexts read = parsePictureTexts(bytes, kName, kKeys);
    // Exactly one of the two is set: texts on success, a message otherwise.
    check(read.texts.has_value() == read.error.empty(), "either texts or a message");
    if (!read.texts) {
        check(isOneLine(read.error), "the message is one line");
        // Two message forms are accepted: one about the picture as a whole, one about a text found
        // inside it.
        check(read.error.starts_with("Das Bild „bild.png“") ||
                  (read.error.starts_with("Der Text „") &&
                   read.error.find(" im Bild „bild.png“ ") != std::string::npos),
              "the message names the picture");
        return 0;
    }
    for (const auto& [key, text] : *read.texts) {
        check(key == kKeys[0] || key == kKeys[1], "only the wanted keys are kept");
        check(text.size() <= kMaxPictureText, "no text beyond the bound");
    }
    const auto options = read.texts->find("Optionen");
    if (options == read.texts->end()) {
        return 0;
    }
    // What --von makes of the option list: settings, or one German line.
    const auto args = splitArguments(options->second);
    // A list that cannot be split (open quote, double quote, trailing backslash) ends this input
    // without further checks.
    if (!args) {
        return 0;
    }
    // The reader given to parseCommandLine hands back the split list, so --von sees exactly the
    // option list the file held and no file is opened.
    const ParsedCommandLine parsed =
        parseCommandLine({"--von", kName}, [&](const std::string& path) {
            check(path == kName, "the picture named is the one read");
            return StoredArguments{*args, {}};
        });
    check(parsed.commandLine.has_value() == parsed.error.empty(), "either settings or a message");
    if (parsed.commandLine) {
        // Settings a picture held are settings the renderer can keep again.
        const RenderSettings& settings = parsed.commandLine->settings;
        // Settings to argument list to quoted line to split list; only the last step's success is
        // checked here.
        const auto kept = splitArguments(joinArguments(settingsArguments(settings)));
        check(kept.has_value(), "the settings quote and read back");
    } else {
        check(parsed.error.starts_with("Die Einstellungen im Bild „bild.png“"),
              "a refused list names the picture");
    }
    return 0;
}
