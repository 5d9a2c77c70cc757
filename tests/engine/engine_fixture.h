// SPDX-License-Identifier: GPL-3.0-or-later
// A generator on an in-memory host with a fixed seed, and helpers to fill its fields.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/choices.h"
#include "engine/coefficients.h"
#include "engine/examples.h"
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
        std::size_t i = 0;
        for (const char* text : texts) {
            host.setFieldText(kCoefficientFields[i++].field, text);
        }
    }

    void setScales(const char* text) {
        setFields({{Field::txt_x_scala, text}, {Field::txt_y_scala, text}});
    }

    // The first settings of an example, as a user makes them after the program started: menus
    // and switches, then the fields the example names, in the host's number text.
    void enterExample(int number) {
        Settings settings;
        applyExample(settings, example(number));
        makeChoices(gen, settings);
        for (const auto& [field, text] : exampleFieldTexts(example(number), host.numberFormat())) {
            host.setFieldText(field, text);
        }
    }

    // Example 1: the triangular snowflake.
    void exampleOne() { enterExample(1); }

    std::string text(Field field) const { return host.fieldText(field); }

    MemoryHost host;
    Generator gen;
};

}  // namespace fraktale::testing_support
