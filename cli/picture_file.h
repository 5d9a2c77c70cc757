// SPDX-License-Identifier: GPL-3.0-or-later
// PNG files: writing a picture with its text chunks safely, and reading the text chunks back.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QSaveFile;

namespace fraktale::cli {

struct PictureText {
    std::string key;
    std::string value;
};

// The target name only ever holds a complete picture: the data goes to a temporary file beside
// it, which takes the name when everything is written. Dropping the output unwritten leaves
// nothing behind.
class PngOutput {
public:
    explicit PngOutput(std::string path);
    ~PngOutput();
    PngOutput(const PngOutput&) = delete;
    PngOutput& operator=(const PngOutput&) = delete;

    // Opened before the long work, so that an unwritable target is known at once.
    bool open();
    // Pixels as 0xFFRRGGBB, row after row.
    bool write(const std::uint32_t* pixels, int width, int height,
               const std::vector<PictureText>& texts);

    bool isOpen() const;
    const std::string& errorMessage() const { return m_error; }

private:
    void fail();

    std::string m_path;
    std::unique_ptr<QSaveFile> m_file;
    std::string m_error;
};

// The text chunks of a PNG by key, or a German message why there are none.
struct PictureTexts {
    std::optional<std::map<std::string, std::string>> texts;
    std::string error;
};
PictureTexts readPictureTexts(const std::string& path);

}  // namespace fraktale::cli
