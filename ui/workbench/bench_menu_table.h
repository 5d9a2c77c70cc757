// SPDX-License-Identifier: GPL-3.0-or-later
// Workbench menu table: the entries of the surface's context menu and their keys.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace fraktale {

enum class BenchCommand : std::uint8_t {
    Back,                // "Zurück": the settings of the previous Start
    Forward,             // "Vor": the settings of the next Start
    RunLengthPassLimit,  // runs end after 1 000 000 passes
    RunLengthUntilHalt,  // runs go on until Halt
};

enum class BenchEntryKind : std::uint8_t {
    Command,
    Choice,  // checkable; the choices of one group exclude each other
    Separator,
};

struct BenchEntry {
    BenchEntryKind kind = BenchEntryKind::Command;
    std::string_view name{};     // object name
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
