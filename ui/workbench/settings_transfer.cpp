// SPDX-License-Identifier: GPL-3.0-or-later
// Settings transfer: reads the window's settings, and sets them the way a user would.
#include "settings_transfer.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>

#include "controls.h"
#include "drawing_surface.h"
#include "engine/backgrounds.h"
#include "engine/choices.h"
#include "engine/generator_state.h"
#include "engine/start_fields.h"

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

Settings captureSettings(const Controls& controls, const GeneratorState& state) {
    Settings settings;
    settings.fieldTexts = {};
    for (const InputField& input : kInputFields) {
        settings.text(input.field) = controls.field(input.field)->text().toStdString();
    }
    settings.Fktn = state.Fktn;
    settings.Matrix_Nr = state.Matrix_Nr;
    settings.Farb_Typ = state.Farb_Typ;
    // Every colour the surface can have is one of the menu's.
    settings.background = backgroundName(controls.surface()->background()).value_or("");
    for (const SwitchInfo& info : kSwitches) {
        settings.*info.setting = controls.checkBox(info.checkBox)->isChecked();
    }
    return settings;
}

void applySettings(const Settings& settings, const Controls& controls,
                   const GeneratorState& state) {
    for (const InputField& input : kInputFields) {
        controls.field(input.field)->setText(QString::fromStdString(settings.text(input.field)));
    }
    choose(controls, MenuCommand::Formula, state.Fktn == settings.Fktn,
           [&](const MenuAction& item) { return item.value == settings.Fktn; });
    choose(controls, MenuCommand::Matrix, state.Matrix_Nr == settings.Matrix_Nr,
           [&](const MenuAction& item) { return item.value == settings.Matrix_Nr; });
    choose(controls, MenuCommand::ColourMode, state.Farb_Typ == settings.Farb_Typ,
           [&](const MenuAction& item) { return item.value == settings.Farb_Typ; });
    if (const auto colour = backgroundByName(settings.background)) {
        choose(controls, MenuCommand::Background, controls.surface()->background() == *colour,
               [&](const MenuAction& item) { return item.colour == *colour; });
    }
    for (const SwitchInfo& info : kSwitches) {
        QCheckBox* box = controls.checkBox(info.checkBox);
        if (box->isChecked() != settings.*info.setting) {
            box->click();
        }
    }
}

}  // namespace fraktale
