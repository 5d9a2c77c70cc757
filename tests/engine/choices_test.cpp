// SPDX-License-Identifier: GPL-3.0-or-later
// Menu choices and switches: each sets its variable and nothing else; Zyklisch restarts the
// rotation at u, v, w.
#include "engine_fixture.h"

namespace fraktale {
namespace {

using testing_support::EngineTest;

enum class Menu { Formula, Matrix, ColourMode };

struct ChoiceCase {
    const char* name;
    Menu menu;
    int value;
    bool accepted;
};

class Choice : public EngineTest, public ::testing::WithParamInterface<ChoiceCase> {};

// The menus offer formulas 1..11, matrix forms 1..6 and colour modes 0..9.
TEST_P(Choice, SetsItsVariableAndNothingElse) {
    const ChoiceCase& c = GetParam();
    // Start from values no case chooses, so that a choice that changes nothing shows.
    gen.Fktn = 3;
    gen.Matrix_Nr = 4;
    gen.Farb_Typ = 5;
    GeneratorState expected = gen;
    bool accepted = false;
    switch (c.menu) {
        case Menu::Formula:
            accepted = chooseFormula(gen, c.value);
            expected.Fktn = c.accepted ? static_cast<std::int16_t>(c.value) : expected.Fktn;
            break;
        case Menu::Matrix:
            accepted = chooseMatrix(gen, c.value);
            expected.Matrix_Nr =
                c.accepted ? static_cast<std::int16_t>(c.value) : expected.Matrix_Nr;
            break;
        case Menu::ColourMode:
            accepted = chooseColourMode(gen, c.value);
            expected.Farb_Typ = c.accepted ? static_cast<std::uint8_t>(c.value) : expected.Farb_Typ;
            break;
    }
    EXPECT_EQ(accepted, c.accepted);
    EXPECT_TRUE(static_cast<const GeneratorState&>(gen) == expected);
}

INSTANTIATE_TEST_SUITE_P(
    Menus, Choice,
    ::testing::Values(ChoiceCase{"Formula1", Menu::Formula, 1, true},
                      ChoiceCase{"Formula7", Menu::Formula, 7, true},
                      ChoiceCase{"Formula11", Menu::Formula, 11, true},
                      ChoiceCase{"Formula0Refused", Menu::Formula, 0, false},
                      ChoiceCase{"Formula12Refused", Menu::Formula, 12, false},
                      ChoiceCase{"Matrix1", Menu::Matrix, 1, true},
                      ChoiceCase{"Matrix6", Menu::Matrix, 6, true},
                      ChoiceCase{"Matrix0Refused", Menu::Matrix, 0, false},
                      ChoiceCase{"Matrix7Refused", Menu::Matrix, 7, false},
                      ChoiceCase{"ColourMode0", Menu::ColourMode, 0, true},
                      ChoiceCase{"ColourMode7", Menu::ColourMode, 7, true},
                      ChoiceCase{"ColourMode9", Menu::ColourMode, 9, true},
                      ChoiceCase{"ColourModeMinus1Refused", Menu::ColourMode, -1, false},
                      ChoiceCase{"ColourMode10Refused", Menu::ColourMode, 10, false}),
    [](const ::testing::TestParamInfo<ChoiceCase>& caseInfo) { return caseInfo.param.name; });

struct SwitchCase {
    const char* name;
    Switch which;
    std::uint8_t GeneratorState::*flag;
    const char* checkBox;
    bool restartsRotation;
};

class Toggle : public EngineTest, public ::testing::WithParamInterface<SwitchCase> {
protected:
    // A rotation as a run with Zyklisch on leaves it: v, w, u.
    void rotate() {
        gen.i1 = 2;
        gen.i2 = 3;
        gen.i3 = 1;
    }
    // The state after a toggle: the flag replaced, and for Zyklisch the order u, v, w.
    GeneratorState toggled(GeneratorState state, std::uint8_t flag) const {
        state.*GetParam().flag = flag;
        if (GetParam().restartsRotation) {
            state.i1 = 1;
            state.i2 = 2;
            state.i3 = 3;
        }
        return state;
    }
};

TEST_P(Toggle, BelongsToItsCheckBox) {
    const SwitchInfo& info = switchInfo(GetParam().which);
    EXPECT_EQ(info.checkBox, GetParam().checkBox);
    EXPECT_EQ(info.flag, GetParam().flag);
}

TEST_P(Toggle, ReplacesTheFlagByOneMinusTheFlag) {
    rotate();
    const GeneratorState before = gen;

    toggleSwitch(gen, GetParam().which);
    EXPECT_TRUE(static_cast<const GeneratorState&>(gen) == toggled(before, 1));

    rotate();
    toggleSwitch(gen, GetParam().which);
    EXPECT_TRUE(static_cast<const GeneratorState&>(gen) == toggled(before, 0));
}

// Only a click changes a flag, and a click never asks what the flag should be.
TEST_P(Toggle, SetSwitchClicksOnlyWhenTheFlagDiffers) {
    rotate();
    const GeneratorState before = gen;

    setSwitch(gen, GetParam().which, false);
    EXPECT_TRUE(static_cast<const GeneratorState&>(gen) == before);

    setSwitch(gen, GetParam().which, true);
    EXPECT_TRUE(static_cast<const GeneratorState&>(gen) == toggled(before, 1));

    rotate();
    const GeneratorState on = gen;
    setSwitch(gen, GetParam().which, true);
    EXPECT_TRUE(static_cast<const GeneratorState&>(gen) == on);
}

INSTANTIATE_TEST_SUITE_P(
    CheckBoxes, Toggle,
    ::testing::Values(
        SwitchCase{"Farben", Switch::Farbe, &GeneratorState::Farbe, "Check_Farbe", false},
        SwitchCase{"Eigen", Switch::Eigen, &GeneratorState::Eigen, "Check_Eigen", false},
        SwitchCase{"Wechsel", Switch::Wechsel, &GeneratorState::Wechsel, "Check_Wechsel", false},
        SwitchCase{"Zyklisch", Switch::Zykl, &GeneratorState::Zykl, "Check_Zykl", true}),
    [](const ::testing::TestParamInfo<SwitchCase>& caseInfo) { return caseInfo.param.name; });

class Choices : public EngineTest {};

// Two clicks on "Zyklisch" leave the flag as it was and the order at u, v, w.
TEST_F(Choices, TwoClicksOnZyklischRestartTheRotationTwice) {
    gen.Zykl = 1;
    gen.i1 = 3;
    gen.i2 = 1;
    gen.i3 = 2;
    toggleSwitch(gen, Switch::Zykl);
    toggleSwitch(gen, Switch::Zykl);
    EXPECT_EQ(gen.Zykl, 1);
    EXPECT_EQ(std::tuple(gen.i1, gen.i2, gen.i3), std::tuple(1, 2, 3));
}

// A settings record's menus and switches, made on a generator as the program starts it.
TEST_F(Choices, MakeChoicesSetsMenusAndSwitchesOfTheSettings) {
    Settings settings;
    settings.Matrix_Nr = 5;
    settings.Fktn = 4;
    settings.Farb_Typ = 9;
    settings.Farbe = true;
    settings.Zykl = true;
    GeneratorState expected = gen;
    expected.Matrix_Nr = 5;
    expected.Fktn = 4;
    expected.Farb_Typ = 9;
    expected.Farbe = 1;
    expected.Zykl = 1;

    makeChoices(gen, settings);

    EXPECT_TRUE(static_cast<const GeneratorState&>(gen) == expected);
}

}  // namespace
}  // namespace fraktale
