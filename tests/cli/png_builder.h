// SPDX-License-Identifier: GPL-3.0-or-later
// Builds PNG files chunk by chunk for tests: well-formed ones and every kind of broken one.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace fraktale::cli::testing_support {

inline std::string bigEndian32(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
            static_cast<char>(value >> 8), static_cast<char>(value)};
}

// A chunk with its length and checksum as the format wants them.
inline std::string pngChunk(std::string_view type, std::string_view data) {
    std::string body = std::string(type) + std::string(data);
    const auto crc =
        crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
    return bigEndian32(static_cast<std::uint32_t>(data.size())) + body +
           bigEndian32(static_cast<std::uint32_t>(crc));
}

inline std::string zlibPacked(std::string_view text) {
    uLongf size = compressBound(static_cast<uLong>(text.size()));
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
              reinterpret_cast<const Bytef*>(text.data()), static_cast<uLong>(text.size()), 9);
    packed.resize(size);
    return packed;
}

inline const std::string kPngSignature("\x89PNG\r\n\x1a\n", 8);

// A 1 x 1 black picture's header, data and end, with the given chunks before the data.
inline std::string pngWith(const std::string& chunks) {
    const std::string header = bigEndian32(1) + bigEndian32(1) + std::string("\x08\x02\0\0\0", 5);
    const std::string pixel("\0\0\0\0", 4);  // filter byte and one RGB pixel
    return kPngSignature + pngChunk("IHDR", header) + chunks + pngChunk("IDAT", zlibPacked(pixel)) +
           pngChunk("IEND", "");
}

inline std::string textChunk(std::string_view key, std::string_view text) {
    return pngChunk("tEXt", std::string(key) + '\0' + std::string(text));
}

inline std::string packedTextChunk(std::string_view key, std::string_view text) {
    return pngChunk("zTXt", std::string(key) + '\0' + '\0' + zlibPacked(text));
}

// An international text chunk, packed or not, with a language tag and a translated key.
inline std::string internationalTextChunk(std::string_view key, std::string_view text,
                                          bool packed) {
    std::string data =
        std::string(key) + '\0' + (packed ? '\1' : '\0') + '\0' + "de" + '\0' + "Schlüssel" + '\0';
    data += packed ? zlibPacked(text) : std::string(text);
    return pngChunk("iTXt", data);
}

}  // namespace fraktale::cli::testing_support
