// SPDX-License-Identifier: GPL-3.0-or-later
// What a menu choice or a check box does to the generator, for every caller alike.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "generator.h"
#include "settings.h"

namespace fraktale {

// The window's commands call these and then write their fields and marks; the renderer, the
// benchmarks, the fuzz target and the tests call them as a user's clicks would. A run going on
// reads the new values from its next step on.

inline constexpr int kFormulaCount = 11;     // formulas 1..11
inline constexpr int kMatrixFormCount = 6;   // matrix forms 1..6
inline constexpr int kColourModeCount = 10;  // colour modes 0..9

// Each sets its variable and returns true; a number out of range changes nothing.
bool chooseFormula(Generator& generator, int k);           // Fktn
bool chooseMatrix(Generator& generator, int k);            // Matrix_Nr
bool chooseColourMode(Generator& generator, int farbTyp);  // Farb_Typ

enum class Switch : std::uint8_t { Farbe, Eigen, Wechsel, Zykl };

struct SwitchInfo {
    Switch which;
    std::string_view checkBox;  // the window's check box
    std::uint8_t GeneratorState::*flag;
    bool Settings::*setting;
    bool restartsRotation = false;  // a rotation switched on always advances from u, v, w
};

inline constexpr std::array<SwitchInfo, 4> kSwitches{{
    {.which = Switch::Farbe,
     .checkBox = "Check_Farbe",
     .flag = &GeneratorState::Farbe,
     .setting = &Settings::Farbe},
    {.which = Switch::Eigen,
     .checkBox = "Check_Eigen",
     .flag = &GeneratorState::Eigen,
     .setting = &Settings::Eigen},
    {.which = Switch::Wechsel,
     .checkBox = "Check_Wechsel",
     .flag = &GeneratorState::Wechsel,
     .setting = &Settings::Wechsel},
    {.which = Switch::Zykl,
     .checkBox = "Check_Zykl",
     .flag = &GeneratorState::Zykl,
     .setting = &Settings::Zykl,
     .restartsRotation = true},
}};

constexpr const SwitchInfo& switchInfo(Switch which) {
    for (const SwitchInfo& info : kSwitches) {
        if (info.which == which) {
            return info;
        }
    }
    return kSwitches.front();  // every switch has its row
}

// A click on the switch's check box: the flag becomes 1 minus the flag, whatever the box shows,
// so box and flag agree only as long as nothing else sets the flag. "Zyklisch" then restarts
// the rotation at i1, i2, i3 = 1, 2, 3, whether it is now on or off.
void toggleSwitch(Generator& generator, Switch which);

// Toggles the switch when its flag is not the wanted one.
void setSwitch(Generator& generator, Switch which, bool on);

// The settings' formula, matrix form and colour mode, then each switch set as they say; as a
// user sets them in the window after the program started. The settings' numbers must be in range.
void makeChoices(Generator& generator, const Settings& settings);

}  // namespace fraktale
