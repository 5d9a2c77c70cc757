// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the text chunks of a PNG without the image library: bounded, exact and quiet.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace fraktale {

// The longest text a picture may hold under one key, once unpacked. The renderer never writes
// a longer one, so every picture it writes reads back; a larger one is refused unread.
inline constexpr std::size_t kMaxPictureText = std::size_t{1} << 20;

// The texts under the wanted keys, exactly as written (tEXt, zTXt or iTXt, Latin-1 given as
// UTF-8), or a German message naming the picture and what is wrong with it. The whole file is
// checked chunk by chunk: signature, lengths, checksums and the end chunk; the pixels are not
// decoded. Reading costs memory only for the wanted texts.
struct PictureTexts {
    std::optional<std::map<std::string, std::string>> texts;
    std::string error;
};

PictureTexts readPictureTexts(const std::string& path, std::span<const std::string_view> keys);

// The same for the bytes of a file; name is what messages call it.
PictureTexts parsePictureTexts(std::string_view bytes, const std::string& name,
                               std::span<const std::string_view> keys);

}  // namespace fraktale
