// SPDX-License-Identifier: GPL-3.0-or-later
// The picture formats the renderer writes, chosen by the suffix of the output name.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace fraktale {

struct ImageFormat {
    std::string_view name;  // as the image library and the messages name it
    std::array<std::string_view, 2> suffixes;
    bool carriesSettings = false;  // only PNG keeps the settings for --von
    bool needsPlugins = false;     // written by Debian's qt6-image-formats-plugins
    bool keepsAlpha = false;       // --transparent
    bool keeps16Bits = false;      // --tiefe 16
};

inline constexpr std::array<ImageFormat, 5> kImageFormats{{
    {.name = "png",
     .suffixes = {".png", ""},
     .carriesSettings = true,
     .keepsAlpha = true,
     .keeps16Bits = true},
    {.name = "jpeg", .suffixes = {".jpg", ".jpeg"}},
    {.name = "webp", .suffixes = {".webp", ""}, .needsPlugins = true, .keepsAlpha = true},
    {.name = "tiff", .suffixes = {".tif", ".tiff"}, .needsPlugins = true, .keepsAlpha = true},
    {.name = "bmp", .suffixes = {".bmp", ""}},
}};

inline constexpr const ImageFormat& kPngFormat = kImageFormats[0];

// The format an output name asks for: its suffix, in any case; PNG without a suffix and for
// standard output. Nothing with a German message when the suffix names no format written here.
struct FormatChoice {
    const ImageFormat* format = nullptr;
    std::string error;
};
FormatChoice formatForName(const std::string& name);

// "png, jpg, jpeg, ..." for messages and the help.
std::string suffixList();

}  // namespace fraktale
