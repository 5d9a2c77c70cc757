// SPDX-License-Identifier: GPL-3.0-or-later
// What Start does before the first pass: the counter shows 0, empty fields take their values.
#include <string>

#include "engine_fixture.h"
#include "param_names.h"

namespace fraktale {
namespace {

using testing_support::ByName;
using testing_support::EngineTest;

// Start writes "0" into the counter before the first pass; the first pump shows it.
TEST_F(EngineTest, TheCounterShowsZeroWhenTheFirstPassBegins) {
    setFields({{Field::txt_Iterat, "123"}});
    std::string shownAtFirstPump;
    host.onPump([&](const RunProgress& progress) {
        if (progress.passes == 0) {
            shownAtFirstPump = text(Field::txt_Iterat);
        }
    });
    gen.Run_Start(5);
    EXPECT_EQ(shownAtFirstPump, "0");
    EXPECT_EQ(text(Field::txt_Iterat), "5");
}

struct EmptyCase {
    const char* name;
    Field field;
    double GeneratorState::*value;  // for the doubles
    float GeneratorState::*single;  // for the coefficients
    double expected;
    const char* shown;
};

class EmptyField : public EngineTest, public ::testing::WithParamInterface<EmptyCase> {};

// An empty field is used with its default and shows it.
TEST_P(EmptyField, TakesItsDefault) {
    const EmptyCase& c = GetParam();
    setFields({{Field::txt_x_offset, "2"}, {Field::txt_y_offset, "3"}});
    host.setFieldText(c.field, "");
    gen.Run_Start(0);
    const double used = c.value ? gen.*c.value : gen.*c.single;
    EXPECT_EQ(used, c.expected);
    EXPECT_EQ(text(c.field), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, EmptyField,
    ::testing::Values(
        EmptyCase{"XOffset", Field::txt_x_offset, &GeneratorState::x_offset, nullptr, 0, "0"},
        EmptyCase{"YOffset", Field::txt_y_offset, &GeneratorState::y_offset, nullptr, 0, "0"},
        EmptyCase{"YStart", Field::txt_y_Start, &GeneratorState::y, nullptr, 0.02, "0,02"},
        EmptyCase{"ZStart", Field::txt_z_Start, &GeneratorState::z, nullptr, 0.03, "0,03"},
        EmptyCase{"YScala", Field::txt_y_scala, &GeneratorState::y_scala, nullptr, 100, "100"},
        EmptyCase{"A3", Field::txt_3_0, nullptr, &GeneratorState::m30, 0, "0"},
        EmptyCase{"Coefficient32", Field::txt_3_2, nullptr, &GeneratorState::m32, 0, "0"}),
    ByName());

}  // namespace
}  // namespace fraktale
