// SPDX-License-Identifier: GPL-3.0-or-later
// Workbench menu: the surface's context menu and the window-wide keys, built from the table.
#pragma once

#include <QPoint>
#include <QPointer>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "bench_menu_table.h"

class QAction;
class QMenu;
class QShortcut;
class QWidget;

namespace fraktale {

// The menu has no parent in the main window, so its entries never mix with the window's own
// menus and marks. Entries are enabled and checked afresh each time the menu comes up, and a key
// runs its command only while the entry would be enabled.
class BenchMenu {
public:
    // The number is the example's for BenchCommand::Example, and 0 for every other command.
    using Run = std::function<void(BenchCommand, int number)>;
    using Test = std::function<bool(BenchCommand)>;

    BenchMenu(QWidget* window, std::span<const BenchEntry> table, Run run, Test enabled,
              Test checked);
    ~BenchMenu();

    void popup(QPoint globalPosition);
    QMenu* menu() const { return m_menu.get(); }
    // The first entry of the command; an example's entry by its number.
    QAction* action(BenchCommand command, int number = 0) const;

private:
    void refresh();

    std::unique_ptr<QMenu> m_menu;
    struct Entry {
        BenchCommand command;
        int number;
        QAction* action;
    };
    void add(const BenchEntry& entry, QMenu* menu, const QString& caption, int number);

    std::vector<Entry> m_actions;
    std::vector<QPointer<QShortcut>> m_shortcuts;  // children of the main window
    Run m_run;
    Test m_enabled;
    Test m_checked;
};

}  // namespace fraktale
