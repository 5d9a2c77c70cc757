// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a picture in the format its name asks for; only PNG carries the text chunks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "image_format.h"
#include "output_file.h"

namespace fraktale {

struct PictureText {
    std::string key;
    std::string value;
};

// How the pixels handed to PictureOutput lie in memory, row after row.
enum class PixelLayout {
    Rgb32,   // 0xFFRRGGBB
    Argb32,  // 0xAARRGGBB, not premultiplied
    Rgba64,  // red, green, blue, alpha as 16-bit values, not premultiplied
    Rgbx64,  // the same with every alpha full: written without an alpha channel
};

class PictureOutput {
public:
    // standardOutput is written for the name "-".
    PictureOutput(std::string name, const ImageFormat& format, int standardOutput);

    // Opened before the long work, so that an unwritable target is known at once.
    bool open();
    // Pixels as 0xFFRRGGBB, row after row. The texts go into a PNG and nowhere else.
    bool write(const std::uint32_t* pixels, int width, int height,
               const std::vector<PictureText>& texts);
    bool write(const void* pixels, PixelLayout layout, int width, int height,
               const std::vector<PictureText>& texts);

    bool isOpen() const { return m_file.isOpen(); }
    const std::string& errorMessage() const;

private:
    OutputFile m_file;
    const ImageFormat& m_format;
    std::string m_error;
};

}  // namespace fraktale
