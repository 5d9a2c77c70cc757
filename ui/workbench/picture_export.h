// SPDX-License-Identifier: GPL-3.0-or-later
// Picture export: saving the picture with its settings, copying it and its renderer command.
#pragma once

#include <QImage>
#include <string>

#include "window_picture.h"

namespace fraktale {

class Controls;
class FileDialogs;
class LastStartRecord;
class PictureFolder;
struct GeneratorState;

// What leaves the window carries the settings of the last Start: the fields as it read them,
// the menus and switches its run ended with (or has now, while it goes on).
class PictureExport {
public:
    PictureExport(const Controls& controls, const GeneratorState& state,
                  const LastStartRecord& lastStart, PictureFolder& folder);

    // Saving and the command need a Start to take the settings from.
    bool hasSettings() const;
    // The settings of the picture on show, as saving writes them; only with settings.
    WindowPicture picture() const;

    // Asks for a name (the pictures folder or the last one used, a name with date and time)
    // and writes a PNG with the settings in its text chunks, atomically. A failure gets a
    // German message with its reason, and the old file stays as it was.
    void save(FileDialogs& dialogs);
    // The picture onto the clipboard, as an image.
    void copyPicture();
    // The fraktale-render command for the same settings onto the clipboard, every value quoted.
    void copyCommand();

private:
    const Controls& m_controls;
    const GeneratorState& m_state;
    const LastStartRecord& m_lastStart;
    PictureFolder& m_folder;
};

// Writes the picture as a PNG with the texts; empty on success, else the German message.
std::string writePicture(const QImage& image, const std::vector<PictureText>& texts,
                         const std::string& fileName);

}  // namespace fraktale
