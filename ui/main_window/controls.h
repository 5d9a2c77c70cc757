// SPDX-License-Identifier: GPL-3.0-or-later
// The built window's controls, looked up once by name, for the commands and the run host.
#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/fields.h"
#include "window_builder.h"

class QCheckBox;
class QLineEdit;

namespace fraktale {

class DrawingSurface;

class Controls {
public:
    Controls(QWidget* client, std::vector<MenuAction> menus);

    QWidget* client() const { return m_client; }
    DrawingSurface* surface() const { return m_surface; }
    QLineEdit* field(Field field) const { return m_fields[static_cast<std::size_t>(field)]; }
    QLineEdit* lineEdit(std::string_view name) const;
    QCheckBox* checkBox(std::string_view name) const;
    const std::vector<MenuAction>& menus() const { return m_menus; }

    // Marks the items of one option menu for which the test holds and clears the others.
    void mark(MenuCommand menu, const std::function<bool(const MenuAction&)>& chosen) const;

private:
    QWidget* m_client;
    DrawingSurface* m_surface;
    std::array<QLineEdit*, kFieldCount> m_fields{};
    std::vector<MenuAction> m_menus;
};

}  // namespace fraktale
