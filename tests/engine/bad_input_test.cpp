// SPDX-License-Identifier: GPL-3.0-or-later
// Start on hostile field texts, in a German and an English locale: it runs with the value the
// rules give, or it reports the field and changes nothing.
#include "engine_fixture.h"
#include "param_names.h"

namespace fraktale {
namespace {

using testing_support::EngineTest;

// German builds the fixture with NumberFormat::german(); English uses a "." and "," format, under
// which commas group digits as the "1,2,3" cases expect.
enum class Locale { German, English };

struct HostileCase {
    Locale locale;
    Field field;
    std::string text;
    // The text is set into field before Start runs.
    std::optional<double> used;  // the value Start runs with; nothing: Start reports the field
};

// Shows at most 12 characters of the text, so the 10000-digit case prints short.
void PrintTo(const HostileCase& c, std::ostream* out) {
    *out << (c.locale == Locale::German ? "de " : "en ") << fieldInfo(c.field).objectName << " \""
         << c.text.substr(0, 12) << (c.text.size() > 12 ? "...\"" : "\"");
}

// 10000 digits, far beyond any floating-point range.
const std::string kLongNumber(10000, '7');

class HostileText : public ::testing::TestWithParam<HostileCase> {};

// Reads the generator member that each tested field fills; the default branch serves txt_sym.
double valueOf(const Generator& gen, Field field) {
    switch (field) {
        case Field::txt_x_Start:
            return gen.x_next;
        case Field::txt_1_1:
            return gen.m11;
        case Field::txt_x_scala:
            return gen.x_scala;
        default:
            return gen.sym;
    }
}

TEST_P(HostileText, RunsWithTheRuleValueOrReportsAndChangesNothing) {
    const HostileCase& c = GetParam();
    // Built as a plain object, so TestBody stays empty. It exists to pick the number format and to
    // expose gen and host.
    struct Fixture : EngineTest {
        explicit Fixture(NumberFormat format) : EngineTest(std::move(format)) {}
        void TestBody() override {}
        using EngineTest::gen;
        using EngineTest::host;
    } f(c.locale == Locale::German ? NumberFormat::german() : NumberFormat{".", ","});
    // The hostile text is set before the snapshot, so a rejected run must leave it in place too.
    f.host.setFieldText(c.field, c.text);
    std::array<std::string, kFieldCount> before;
    for (const FieldInfo& info : kFields) {
        before[static_cast<std::size_t>(info.field)] = f.host.fieldText(info.field);
    }
    // Copies only the GeneratorState part, for the comparison at the end.
    const GeneratorState stateBefore = f.gen;

    // Zero passes, so any change to the state comes from reading the fields alone.
    f.gen.Run_Start(0);  // read the fields, run no pass

    if (c.used) {
        EXPECT_TRUE(f.host.errors().empty());
        EXPECT_EQ(valueOf(f.gen, c.field), *c.used);
        return;
    }
    // Exactly one error, on the field in question, naming it by its German name.
    ASSERT_EQ(f.host.errors().size(), 1u);
    EXPECT_EQ(f.host.errors().front().field, c.field);
    EXPECT_NE(f.host.errors().front().message.find(fieldInfo(c.field).germanName),
              std::string::npos);
    for (const FieldInfo& info : kFields) {
        EXPECT_EQ(f.host.fieldText(info.field), before[static_cast<std::size_t>(info.field)]);
    }
    // Compares only the GeneratorState part, just as it was copied.
    EXPECT_TRUE(stateBefore == static_cast<const GeneratorState&>(f.gen));
}

std::vector<HostileCase> hostileCases() {
    std::vector<HostileCase> cases;
    const Field fields[] = {Field::txt_x_Start, Field::txt_1_1, Field::txt_x_scala, Field::txt_sym};
    // The value each field is used with for "", " " and "1e-50" (read as 0).
    const double empty[] = {0.01f, 0, 100, 1};
    // "1e-50" reads as 0, yet the scala field is then used with 0.1 and sym with 1.
    const double zero[] = {0, 0, 0.1, 1};
    for (const Locale locale : {Locale::German, Locale::English}) {
        for (int i = 0; i < 4; ++i) {
            const Field field = fields[i];
            cases.push_back({locale, field, "", empty[i]});
            cases.push_back({locale, field, " ", empty[i]});
            cases.push_back({locale, field, "1e-50", zero[i]});
            // 1e39 lies beyond the largest float (about 3.4e38); these texts and the long number
            // must all be rejected.
            for (const char* text : {"abc", "1e39", "-1e39", "nan", "inf", "0x10"}) {
                cases.push_back({locale, field, text, std::nullopt});
            }
            cases.push_back({locale, field, kLongNumber, std::nullopt});
            // Two decimal commas are no number; in English the commas group the digits.
            cases.push_back({locale, field, "1,2,3",
                             locale == Locale::German      ? std::nullopt
                             : field == Field::txt_x_Start ? std::optional<double>(123)
                             : field == Field::txt_sym     ? std::optional<double>(9)
                                                           : std::optional<double>(123)});
        }
        // A symmetry of 40000 is rejected in both locales; it is added once per locale, outside
        // the field loop.
        cases.push_back({locale, Field::txt_sym, "40000", std::nullopt});
    }
    return cases;
}

std::string hostileName(const ::testing::TestParamInfo<HostileCase>& row) {
    // The first four characters of objectName are cut off, and spelled() shortens the text to 12,
    // which keeps the names readable.
    return std::string(row.param.locale == Locale::German ? "de_" : "en_")
        .append(fieldInfo(row.param.field).objectName.substr(4))
        .append("_")
        .append(testing_support::spelled(row.param.text, 12));
}

INSTANTIATE_TEST_SUITE_P(Texts, HostileText, ::testing::ValuesIn(hostileCases()), hostileName);

}  // namespace
}  // namespace fraktale
