// SPDX-License-Identifier: GPL-3.0-or-later
// Picture text chunks: the program, the option list that makes the picture again, the passes.
#include "picture_settings.h"

#include <array>

#include "argument_text.h"
#include "message_text.h"
#include "png_texts.h"

namespace fraktale {

// The version comes from the build's FRAKTALE_VERSION macro and follows one space, which is the
// space isOwnSoftware splits at to find the window's name.
std::string softwareName(std::string_view program) {
    return std::string(program) + " " + FRAKTALE_VERSION;
}

// The option text is the normalised list joined into one string, which readStoredArguments splits
// again; the passes are written as plain decimal digits.
std::vector<PictureText> pictureTexts(const RenderSettings& settings, std::uint64_t passes,
                                      std::string_view program) {
    return {
        {.key = std::string(kSoftwareKey), .value = softwareName(program)},
        {.key = std::string(kOptionsKey), .value = joinArguments(settingsArguments(settings))},
        {.key = std::string(kPassesKey), .value = std::to_string(passes)},
    };
}

bool isOwnSoftware(std::string_view software) {
    // The window's name is a prefix of the renderer's, so it must stand alone as a word.
    return software.starts_with(kProgramName) ||
           software.substr(0, software.find(' ')) == kWindowProgramName;
}

StoredArguments readStoredArguments(const std::string& path) {
    constexpr std::array<std::string_view, 2> kKeys{kSoftwareKey, kOptionsKey};
    const PictureTexts read = readPictureTexts(path, kKeys);
    if (!read.texts) {
        return {std::nullopt, read.error};
    }
    const auto& texts = *read.texts;
    const auto software = texts.find(std::string(kSoftwareKey));
    const auto options = texts.find(std::string(kOptionsKey));
    // Both texts must be present, and the Software text must name one of the two programs; a PNG
    // from any other program is refused, even when it carries an Optionen text.
    if (software == texts.end() || !isOwnSoftware(software->second) || options == texts.end()) {
        return {std::nullopt, "Das Bild " + quotedName(path) + " enthält keine Einstellungen von " +
                                  std::string(kWindowProgramName) + " oder " +
                                  std::string(kProgramName)};
    }
    auto args = splitArguments(options->second);
    // An empty result from splitArguments is reported as invalid quotation marks, naming the
    // picture so the user knows which --von file is at fault.
    if (!args) {
        return {std::nullopt, "Die Einstellungen im Bild " + quotedName(path) +
                                  " sind nicht lesbar: ungültige Anführungszeichen"};
    }
    return {std::move(args), {}};
}

}  // namespace fraktale
