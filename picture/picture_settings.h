// SPDX-License-Identifier: GPL-3.0-or-later
// The settings a picture carries in its text chunks, written after a run and read by --von.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "options.h"
#include "picture_file.h"
#include "render_settings.h"

namespace fraktale {

inline constexpr std::string_view kSoftwareKey = "Software";
inline constexpr std::string_view kOptionsKey = "Optionen";    // the normalised option list
inline constexpr std::string_view kPassesKey = "Iterationen";  // passes actually run

// The program's name and version, as the Software text gives them.
std::string softwareName(std::string_view program = kProgramName);

// The settings must hold the seed that was used, if one was.
std::vector<PictureText> pictureTexts(const RenderSettings& settings, std::uint64_t passes,
                                      std::string_view program = kProgramName);

// Whether a Software text names the renderer (any text that starts with its name) or the window
// (its name as the first word).
bool isOwnSoftware(std::string_view software);

// The option list of a picture the renderer or the window made; refuses any other PNG.
StoredArguments readStoredArguments(const std::string& path);

}  // namespace fraktale
