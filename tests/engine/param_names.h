// SPDX-License-Identifier: GPL-3.0-or-later
// Readable, stable names for parameterised cases, so a failing case names itself in CTest.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace fraktale::testing_support {

// For case tables whose rows carry a `name` (letters, digits and underscores only).
struct ByName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& row) const {
        return std::string(row.param.name);
    }
};

}  // namespace fraktale::testing_support
