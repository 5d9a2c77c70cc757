// SPDX-License-Identifier: GPL-3.0-or-later
// The built window's controls, looked up once by name, for the commands and the run host.
#include "controls.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>

#include "drawing_surface.h"
#include "table_text.h"

namespace fraktale {

// This must run after the controls have been built, because every lookup here goes through
// findChild. A missing name leaves a null pointer.
Controls::Controls(QWidget* client, std::vector<MenuAction> menus)
    : m_client(client),
      m_surface(client->findChild<DrawingSurface*>(QStringLiteral("Bild"))),
      m_menus(std::move(menus)) {
    // Indexing by the Field value means field() later costs one array read instead of a child
    // search.
    for (const FieldInfo& info : kFields) {
        m_fields[static_cast<std::size_t>(info.field)] = lineEdit(info.objectName);
    }
}

// Each call searches the client's whole child tree again.
QLineEdit* Controls::lineEdit(std::string_view name) const {
    return m_client->findChild<QLineEdit*>(qs(name));
}

QCheckBox* Controls::checkBox(std::string_view name) const {
    return m_client->findChild<QCheckBox*>(qs(name));
}

// Items of other menus are left alone. The test may hold for several items, and each of them is
// then checked.
void Controls::mark(MenuCommand menu, const std::function<bool(const MenuAction&)>& chosen) const {
    for (const MenuAction& item : m_menus) {
        if (item.command == menu) {
            item.action->setChecked(chosen(item));
        }
    }
}

}  // namespace fraktale
