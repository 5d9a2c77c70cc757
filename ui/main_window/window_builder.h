// SPDX-License-Identifier: GPL-3.0-or-later
// Builder: turns the layout and menu tables into widgets and actions.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "control_table.h"
#include "menu_table.h"

class QAction;
class QMenuBar;
class QWidget;

namespace fraktale {

// Creates every control of the table as a child of the client area, named, placed and coloured.
void buildControls(QWidget* client, std::span<const Control> table);

// Chains the named controls for the keyboard focus and gives the first one the focus.
void setFocusOrder(QWidget* client, std::span<const std::string_view> names);

// One command of the menus, with what it acts on.
struct MenuAction {
    QAction* action = nullptr;
    MenuCommand command = MenuCommand::None;
    int value = 0;
    Rgb colour{};
};

// Fills the menu bar: drop-down menus with their items, and commands on the bar itself. Items of
// the option menus can carry a mark; none carries one yet.
std::vector<MenuAction> buildMenus(QMenuBar* bar, std::span<const MenuEntry> table);

}  // namespace fraktale
