// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a test once per compiled variant of the run loop; variants this processor lacks skip.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

#include "engine/loop_variant.h"

namespace fraktale {
inline void PrintTo(const LoopVariantInfo& info, std::ostream* os) {
    *os << info.name;
}
}  // namespace fraktale

namespace fraktale::testing_support {

// Uses a variant until the end of the test, then the one in use before it.
class UsingLoopVariant {
public:
    UsingLoopVariant() = default;
    UsingLoopVariant(const UsingLoopVariant&) = delete;
    UsingLoopVariant& operator=(const UsingLoopVariant&) = delete;
    ~UsingLoopVariant() { useLoopVariant(m_before); }

    // False when this program or processor cannot run it; the runs then keep their variant.
    bool use(LoopVariant variant) { return useLoopVariant(variant); }

private:
    LoopVariant m_before = loopVariant();
};

// From SetUp: the variant for this test, or the test is skipped (gtest then skips the body).
inline void useOrSkip(UsingLoopVariant& guard, const LoopVariantInfo& info) {
    if (!guard.use(info.variant)) {
        GTEST_SKIP() << "this build or processor cannot run the " << info.name
                     << " variant of the run loop";
    }
}

// A case table run once per variant.
template <class Case>
class PerLoopVariant : public ::testing::TestWithParam<std::tuple<LoopVariantInfo, Case>> {
protected:
    void SetUp() override { useOrSkip(m_variant, std::get<0>(this->GetParam())); }
    const Case& row() const { return std::get<1>(this->GetParam()); }

private:
    UsingLoopVariant m_variant;
};

inline auto allLoopVariants() {
    return ::testing::ValuesIn(kLoopVariants);
}

// Names for a variant alone, and for a variant combined with a case that has a `name`.
struct ByVariant {
    std::string operator()(const ::testing::TestParamInfo<LoopVariantInfo>& row) const {
        return std::string(row.param.name);
    }
};
struct ByVariantAndName {
    template <class Case>
    std::string operator()(
        const ::testing::TestParamInfo<std::tuple<LoopVariantInfo, Case>>& row) const {
        return std::string(std::get<0>(row.param).name)
            .append("_")
            .append(std::get<1>(row.param).name);
    }
};

}  // namespace fraktale::testing_support
