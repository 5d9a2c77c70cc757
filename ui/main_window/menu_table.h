// SPDX-License-Identifier: GPL-3.0-or-later
// Menu table: the menu bar's entries and items with their captions and commands.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/palette.h"

namespace fraktale {

// What an item does; the four option commands each stand for one menu with a single mark.
enum class MenuCommand : std::uint8_t {
    None,  // a drop-down menu's own entry
    New,
    Quit,
    Rules,
    Examples,
    Formula,     // value: formula 1..11
    Matrix,      // value: matrix form 1..6
    Background,  // colour: the surface's new background
    ColourMode,  // value: Farb_Typ 0..9
};

struct MenuItem {
    std::string_view name;     // object name; the items of an array share it
    std::string_view caption;  // UTF-8, '&' before the access key
    MenuCommand command = MenuCommand::None;
    int value = 0;
    Rgb colour{};
};

struct MenuEntry {
    std::string_view name;
    std::string_view caption;
    MenuCommand command = MenuCommand::None;  // set for a command on the bar itself
    std::span<const MenuItem> items{};        // empty for a command on the bar itself
};

std::span<const MenuEntry> menuTable();

// The option commands whose menus keep exactly one mark.
inline constexpr MenuCommand kOptionCommands[] = {MenuCommand::Formula, MenuCommand::Matrix,
                                                  MenuCommand::Background, MenuCommand::ColourMode};

}  // namespace fraktale
