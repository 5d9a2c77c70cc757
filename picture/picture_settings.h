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

inline constexpr std::string_view kProgramName = "fraktale-render";
inline constexpr std::string_view kSoftwareKey = "Software";
inline constexpr std::string_view kOptionsKey = "Optionen";    // the normalised option list
inline constexpr std::string_view kPassesKey = "Iterationen";  // passes actually run

std::string softwareName();  // the program's name and version

// The settings must hold the seed that was used.
std::vector<PictureText> pictureTexts(const RenderSettings& settings, std::uint64_t passes);

// The option list of a picture this renderer made; refuses any other PNG.
StoredArguments readStoredArguments(const std::string& path);

}  // namespace fraktale
