// SPDX-License-Identifier: GPL-3.0-or-later
// Workbench menu: the surface's context menu and the window-wide keys, built from the table.
#include "bench_menu.h"

#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QShortcut>
#include <map>

#include "engine/examples.h"
#include "table_text.h"

namespace fraktale {

// Builds the menu in table order. Separators and the examples submenu are handled inside the
// switch and then skip the rest of the loop. Commands and choices fall through to get a caption
// and an action, an exclusive group if they are choices, and a window-wide shortcut if they have
// keys.
BenchMenu::BenchMenu(QWidget* window, std::span<const BenchEntry> table, Run run, Test enabled,
                     Test checked)
    : m_menu(std::make_unique<QMenu>()),
      m_run(std::move(run)),
      m_enabled(std::move(enabled)),
      m_checked(std::move(checked)) {
    m_menu->setObjectName(QStringLiteral("Bild_Kontextmenue"));
    // One exclusive action group per group number, created on first use and parented to the menu;
    // the table's two run-length choices share group 1 and so land in one group.
    std::map<int, QActionGroup*> groups;
    for (const BenchEntry& entry : table) {
        switch (entry.kind) {
            case BenchEntryKind::Separator:
                m_menu->addSeparator();
                continue;
            case BenchEntryKind::Examples: {
                // The examples table names them; the menu only numbers them as the window does.
                QMenu* examplesMenu = m_menu->addMenu(qs(entry.caption));
                examplesMenu->setObjectName(qs(entry.name));
                // Each example's action carries its own number, so triggering it runs
                // BenchCommand::Example with that number; its object name adds "_" and the number
                // to the entry's name.
                for (const Example& example : examples()) {
                    add(entry, examplesMenu,
                        QString::number(example.number) + QLatin1Char(' ') + qs(example.name),
                        example.number);
                }
                continue;
            }
            case BenchEntryKind::Command:
            case BenchEntryKind::Choice:
                break;
        }
        QString caption = qs(entry.caption);
        if (!entry.shownKeys.empty()) {
            caption += QLatin1Char('\t') + qs(entry.shownKeys);  // shown right-aligned
        }
        add(entry, m_menu.get(), caption, 0);
        // add() has just pushed this entry, so the back of m_actions holds its action.
        QAction* action = m_actions.back().action;
        if (entry.kind == BenchEntryKind::Choice) {
            action->setCheckable(true);
            QActionGroup*& group = groups[entry.group];
            if (!group) {
                group = new QActionGroup(m_menu.get());
            }
            group->addAction(action);
        }
        if (!entry.keys.empty()) {
            // Parented to the window, so the key fires wherever the focus is in it; m_shortcuts
            // holds it through a QPointer so the destructor can tell whether the window has
            // already deleted it.
            auto* shortcut = new QShortcut(QKeySequence(qs(entry.keys)), window);
            shortcut->setObjectName(qs(entry.name) + QStringLiteral("_Taste"));
            m_shortcuts.emplace_back(shortcut);
            const BenchCommand command = entry.command;
            // The menu is the context object, so the connection ends with the menu. The key checks
            // m_enabled at the moment it is pressed, because the actions' enabled states are only
            // refreshed when the menu pops up. A key always runs its command with number 0.
            QObject::connect(shortcut, &QShortcut::activated, m_menu.get(), [this, command] {
                if (m_enabled(command)) {
                    m_run(command, 0);
                }
            });
        }
    }
}

// The shortcuts belong to the window, which may outlive this menu, and their lambdas capture this.
// If the window has already deleted one, its QPointer reads null, and deleting null does nothing.
BenchMenu::~BenchMenu() {
    for (const QPointer<QShortcut>& shortcut : m_shortcuts) {
        delete shortcut.data();
    }
}

// Number 0 keeps the entry's name as it is; otherwise the number is appended, e.g. "ctx_Beispiele"
// with number 3 becomes "ctx_Beispiele_3".
void BenchMenu::add(const BenchEntry& entry, QMenu* menu, const QString& caption, int number) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(
        number == 0 ? qs(entry.name) : qs(entry.name) + QLatin1Char('_') + QString::number(number));
    const BenchCommand command = entry.command;
    QObject::connect(action, &QAction::triggered, m_menu.get(),
                     [this, command, number] { m_run(command, number); });
    m_actions.push_back({.command = command, .number = number, .action = action});
}

// Returns the first matching action in build order. With number 0 any number matches, so for
// Example it returns the first example's action; it returns nullptr if the command has no entry.
QAction* BenchMenu::action(BenchCommand command, int number) const {
    for (const Entry& entry : m_actions) {
        if (entry.command == command && (number == 0 || entry.number == number)) {
            return entry.action;
        }
    }
    return nullptr;
}

// Only checkable actions, the choices, have their checked state set from m_checked.
void BenchMenu::refresh() {
    for (const Entry& entry : m_actions) {
        entry.action->setEnabled(m_enabled(entry.command));
        if (entry.action->isCheckable()) {
            entry.action->setChecked(m_checked(entry.command));
        }
    }
}

void BenchMenu::popup(QPoint globalPosition) {
    refresh();
    // popup() rather than exec(): a run going on keeps running while the menu is open.
    m_menu->popup(globalPosition);
}

}  // namespace fraktale
