// SPDX-License-Identifier: GPL-3.0-or-later
// What a menu choice or a check box does to the generator, for every caller alike.
#include "choices.h"

namespace fraktale {

bool chooseFormula(Generator& generator, int k) {
    // Checked against the same bounds the header names, so the narrowing cast below cannot change
    // the number.
    if (k < 1 || k > kFormulaCount) {
        return false;
    }
    generator.Fktn = static_cast<std::int16_t>(k);
    return true;
}

bool chooseMatrix(Generator& generator, int k) {
    if (k < 1 || k > kMatrixFormCount) {
        return false;
    }
    generator.Matrix_Nr = static_cast<std::int16_t>(k);
    return true;
}

bool chooseColourMode(Generator& generator, int farbTyp) {
    if (farbTyp < 0 || farbTyp >= kColourModeCount) {
        return false;
    }
    generator.Farb_Typ = static_cast<std::uint8_t>(farbTyp);
    return true;
}

void toggleSwitch(Generator& generator, Switch which) {
    const SwitchInfo& info = switchInfo(which);
    std::uint8_t& flag = generator.*info.flag;
    // Flips 0 to 1 and 1 to 0.
    flag = static_cast<std::uint8_t>(1 - flag);
    if (info.restartsRotation) {
        generator.resetRotation();
    }
}

void setSwitch(Generator& generator, Switch which, bool on) {
    // Only a flag of exactly 1 counts as on. Going through toggleSwitch means a real change to
    // Zykl also restarts the rotation.
    if ((generator.*switchInfo(which).flag == 1) != on) {
        toggleSwitch(generator, which);
    }
}

void makeChoices(Generator& generator, const Settings& settings) {
    // The return values are not checked, so a number out of range leaves the generator's earlier
    // choice in place.
    chooseMatrix(generator, settings.Matrix_Nr);
    chooseFormula(generator, settings.Fktn);
    chooseColourMode(generator, settings.Farb_Typ);
    // Runs through the switches in table order; the member pointer picks each switch's bool out of
    // the settings.
    for (const SwitchInfo& info : kSwitches) {
        setSwitch(generator, info.which, settings.*info.setting);
    }
}

}  // namespace fraktale
