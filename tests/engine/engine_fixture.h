// SPDX-License-Identifier: GPL-3.0-or-later
// A generator on an in-memory host with a fixed seed, and helpers to fill its fields.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/generator.h"
#include "engine/memory_host.h"

namespace fraktale::testing_support {

// Records every pass for inspection.
class PassLog : public PassObserver {
public:
    void passDone(const PassRecord& record) override { records.push_back(record); }
    std::vector<PassRecord> records;
};

class EngineTest : public ::testing::Test {
protected:
    explicit EngineTest(NumberFormat format = NumberFormat::german(), std::uint64_t seed = 42)
        : host(600, 533, std::move(format)), gen(host, Random::seeded(seed)) {
        host.setPumpInterval(1);
        gen.Load();
    }

    void setFields(std::initializer_list<std::pair<Field, const char*>> texts) {
        for (const auto& [field, text] : texts) {
            host.setFieldText(field, text);
        }
    }

    // Grid rows as in the window: f(x), f(y), f(z), a; each left to right.
    void setGrid(std::initializer_list<const char*> texts) {
        static constexpr Field kGrid[12] = {
            Field::txt_1_1, Field::txt_2_1, Field::txt_3_1, Field::txt_1_2,
            Field::txt_2_2, Field::txt_3_2, Field::txt_1_3, Field::txt_2_3,
            Field::txt_3_3, Field::txt_1_0, Field::txt_2_0, Field::txt_3_0,
        };
        int i = 0;
        for (const char* text : texts) {
            host.setFieldText(kGrid[i++], text);
        }
    }

    void setScales(const char* text) {
        setFields({{Field::txt_x_scala, text}, {Field::txt_y_scala, text}});
    }

    // The first settings of example 1: the triangular snowflake.
    void exampleOne() {
        gen.Matrix_Nr = 2;
        gen.Fktn = 7;
        gen.Eigen = 1;
        setGrid({"5", "0", "0", "0", "5", "0", "0", "0", "0", "1", "0", "0"});
        setScales("1");
        setFields({{Field::txt_sym, "3"}});
    }

    std::string text(Field field) const { return host.fieldText(field); }

    MemoryHost host;
    Generator gen;
};

}  // namespace fraktale::testing_support
