// SPDX-License-Identifier: GPL-3.0-or-later
// Workbench menu: the surface's context menu and the window-wide keys, built from the table.
#include "bench_menu.h"

#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QShortcut>
#include <map>

#include "table_text.h"

namespace fraktale {

BenchMenu::BenchMenu(QWidget* window, std::span<const BenchEntry> table, Run run, Test enabled,
                     Test checked)
    : m_menu(std::make_unique<QMenu>()),
      m_run(std::move(run)),
      m_enabled(std::move(enabled)),
      m_checked(std::move(checked)) {
    m_menu->setObjectName(QStringLiteral("Bild_Kontextmenue"));
    std::map<int, QActionGroup*> groups;
    for (const BenchEntry& entry : table) {
        if (entry.kind == BenchEntryKind::Separator) {
            m_menu->addSeparator();
            continue;
        }
        QString caption = qs(entry.caption);
        if (!entry.shownKeys.empty()) {
            caption += QLatin1Char('\t') + qs(entry.shownKeys);  // shown right-aligned
        }
        QAction* action = m_menu->addAction(caption);
        action->setObjectName(qs(entry.name));
        if (entry.kind == BenchEntryKind::Choice) {
            action->setCheckable(true);
            QActionGroup*& group = groups[entry.group];
            if (!group) {
                group = new QActionGroup(m_menu.get());
            }
            group->addAction(action);
        }
        const BenchCommand command = entry.command;
        QObject::connect(action, &QAction::triggered, m_menu.get(),
                         [this, command] { m_run(command); });
        if (!entry.keys.empty()) {
            auto* shortcut = new QShortcut(QKeySequence(qs(entry.keys)), window);
            shortcut->setObjectName(qs(entry.name) + QStringLiteral("_Taste"));
            m_shortcuts.emplace_back(shortcut);
            QObject::connect(shortcut, &QShortcut::activated, m_menu.get(), [this, command] {
                if (m_enabled(command)) {
                    m_run(command);
                }
            });
        }
        m_actions.emplace_back(command, action);
    }
}

BenchMenu::~BenchMenu() {
    for (const QPointer<QShortcut>& shortcut : m_shortcuts) {
        delete shortcut.data();
    }
}

QAction* BenchMenu::action(BenchCommand command) const {
    for (const auto& [entryCommand, action] : m_actions) {
        if (entryCommand == command) {
            return action;
        }
    }
    return nullptr;
}

void BenchMenu::refresh() {
    for (const auto& [command, action] : m_actions) {
        action->setEnabled(m_enabled(command));
        if (action->isCheckable()) {
            action->setChecked(m_checked(command));
        }
    }
}

void BenchMenu::popup(QPoint globalPosition) {
    refresh();
    // popup() rather than exec(): a run going on keeps running while the menu is open.
    m_menu->popup(globalPosition);
}

}  // namespace fraktale
