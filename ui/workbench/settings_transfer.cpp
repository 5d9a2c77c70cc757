// SPDX-License-Identifier: GPL-3.0-or-later
// Settings transfer: reads the window's settings, and sets them the way a user would.
#include "settings_transfer.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>

#include "controls.h"
#include "drawing_surface.h"
#include "engine/generator_state.h"

namespace fraktale {

namespace {

// Chooses the item of an option menu for which the test holds, unless the window already has
// that choice with its mark.
void choose(const Controls& controls, MenuCommand menu, bool alreadyChosen,
            const std::function<bool(const MenuAction&)>& wanted) {
    for (const MenuAction& item : controls.menus()) {
        if (item.command == menu && wanted(item)) {
            if (!alreadyChosen || !item.action->isChecked()) {
                item.action->trigger();
            }
            return;
        }
    }
}

}  // namespace

WindowSettings captureSettings(const Controls& controls, const GeneratorState& state) {
    WindowSettings settings;
    for (std::size_t i = 0; i < kSettingFields.size(); ++i) {
        settings.texts[i] = controls.field(kSettingFields[i])->text().toStdString();
    }
    settings.formula = state.Fktn;
    settings.matrix = state.Matrix_Nr;
    settings.colourMode = state.Farb_Typ;
    settings.background = controls.surface()->background();
    for (std::size_t i = 0; i < kSwitchBoxes.size(); ++i) {
        settings.switches[i] = controls.checkBox(kSwitchBoxes[i])->isChecked();
    }
    return settings;
}

void applySettings(const WindowSettings& settings, const Controls& controls,
                   const GeneratorState& state) {
    for (std::size_t i = 0; i < kSettingFields.size(); ++i) {
        controls.field(kSettingFields[i])->setText(QString::fromStdString(settings.texts[i]));
    }
    choose(controls, MenuCommand::Formula, state.Fktn == settings.formula,
           [&](const MenuAction& item) { return item.value == settings.formula; });
    choose(controls, MenuCommand::Matrix, state.Matrix_Nr == settings.matrix,
           [&](const MenuAction& item) { return item.value == settings.matrix; });
    choose(controls, MenuCommand::ColourMode, state.Farb_Typ == settings.colourMode,
           [&](const MenuAction& item) { return item.value == settings.colourMode; });
    choose(controls, MenuCommand::Background,
           controls.surface()->background() == settings.background,
           [&](const MenuAction& item) { return item.colour == settings.background; });
    for (std::size_t i = 0; i < kSwitchBoxes.size(); ++i) {
        QCheckBox* box = controls.checkBox(kSwitchBoxes[i]);
        if (box->isChecked() != settings.switches[i]) {
            box->click();
        }
    }
}

}  // namespace fraktale
