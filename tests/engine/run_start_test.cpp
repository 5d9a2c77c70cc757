// SPDX-License-Identifier: GPL-3.0-or-later
// The run-start notification: once Start has accepted the fields, before the first pass.
#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace fraktale {
namespace {

using testing_support::EngineTest;

class RunStart : public EngineTest {};

TEST_F(RunStart, ComesAfterTheCorrectionsAndBeforeTheFirstPass) {
    // An empty x scale is corrected to 100 and a symmetry of 12 to 9, so the handler shows whether
    // corrections were written back first.
    setFields({{Field::txt_x_scala, ""}, {Field::txt_sym, "12"}});
    int calls = 0;
    std::string scaleSeen, symmetrySeen;
    std::uint64_t pumpsBefore = 0, pumps = 0;
    host.onPump([&](const RunProgress&) { ++pumps; });
    gen.setRunStartHandler([&] {
        ++calls;
        scaleSeen = text(Field::txt_x_scala);
        symmetrySeen = text(Field::txt_sym);
        // Snapshotting the pump count here shows whether any pass had reported progress yet.
        pumpsBefore = pumps;
    });
    gen.Run_Start(10);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scaleSeen, "100");
    EXPECT_EQ(symmetrySeen, "9");
    // No pumps at the handler but some afterwards places it before the first pass.
    EXPECT_EQ(pumpsBefore, 0u);
    EXPECT_GT(pumps, 0u);
}

TEST_F(RunStart, IsNotCalledWhenAFieldIsRefused) {
    // "abc" cannot be read, so Start refuses the field and reports one error.
    setFields({{Field::txt_y_offset, "abc"}});
    int calls = 0;
    gen.setRunStartHandler([&] { ++calls; });
    gen.Run_Start(10);
    EXPECT_EQ(calls, 0);
    ASSERT_EQ(host.errors().size(), 1u);
}

}  // namespace
}  // namespace fraktale
