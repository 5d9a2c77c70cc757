// SPDX-License-Identifier: GPL-3.0-or-later
// Workbench menu table: the entries of the surface's context menu and their keys.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace fraktale {

enum class BenchCommand : std::uint8_t {
    SavePicture,   // "Bild speichern …": the picture with the settings of the last Start
    CopyPicture,   // "Bild kopieren": the picture onto the clipboard
    CopyCommand,   // "Als Befehl kopieren": the renderer's command line onto the clipboard
    RenderPoster,  // "Poster rendern …": a poster of the last Start's settings, beside the window
    OpenSettings,  // "Einstellungen öffnen …": the settings of a picture
    Example,       // one of the examples: its first settings, clear and start
    Back,          // "Zurück": the settings of the previous Start
    Forward,       // "Vor": the settings of the next Start
    RunLengthPassLimit,  // runs end after 1 000 000 passes
    RunLengthUntilHalt,  // runs go on until Halt
};

enum class BenchEntryKind : std::uint8_t {
    Command,
    Choice,    // checkable; the choices of one group exclude each other
    Examples,  // a submenu with one entry per example of the examples table, by number
    Separator,
};

struct BenchEntry {
    BenchEntryKind kind = BenchEntryKind::Command;
    std::string_view name{};     // object name; an example's entry adds "_" and its number
    std::string_view caption{};  // German
    BenchCommand command = BenchCommand::Back;
    // Works wherever the focus is in the main window: a key sequence in Qt's portable form,
    // and how the menu shows it in German.
    std::string_view keys{};
    std::string_view shownKeys{};
    int group = 0;  // for choices
};

std::span<const BenchEntry> benchMenuTable();

}  // namespace fraktale
