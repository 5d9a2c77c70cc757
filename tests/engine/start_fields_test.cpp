// SPDX-License-Identifier: GPL-3.0-or-later
// Start's reading of the fields on its own: texts in, values and corrections or the first
// refused field out.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/settings.h"
#include "engine/start_fields.h"

namespace fraktale {
namespace {

const NumberFormat kGerman = NumberFormat::german();

struct ReadCase {
    std::string name;
    std::vector<FieldText> texts;  // over the window's start texts in a decimal-comma locale
    std::vector<std::pair<Field, double>> values;
    std::vector<FieldText> corrections;  // all of them, in order
    std::optional<InputError> error;
};

class ReadStartFields : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadStartFields, GivesTheValuesAndCorrectionsOrTheFirstRefusal) {
    const ReadCase& c = GetParam();
    FieldTexts texts = initialFieldTexts(kGerman);
    for (const auto& [field, text] : c.texts) {
        texts[fieldIndex(field)] = text;
    }

    const auto result = readStartFields(texts, kGerman);

    if (c.error) {
        ASSERT_TRUE(std::holds_alternative<InputError>(result));
        EXPECT_EQ(std::get<InputError>(result), *c.error);
        return;
    }
    ASSERT_TRUE(std::holds_alternative<StartReading>(result));
    const StartReading& reading = std::get<StartReading>(result);
    for (const auto& [field, value] : c.values) {
        EXPECT_EQ(reading.value(field), value) << fieldInfo(field).objectName;
    }
    EXPECT_EQ(reading.corrections, c.corrections);
}

// Every field Start reads, empty.
std::vector<FieldText> allEmpty() {
    std::vector<FieldText> texts;
    for (const InputField& input : kInputFields) {
        texts.push_back({input.field, ""});
    }
    return texts;
}

// The grid fields in reading order: row by row as the window shows them, the a-row last.
constexpr Field kGrid[] = {Field::txt_1_1, Field::txt_2_1, Field::txt_3_1, Field::txt_1_2,
                           Field::txt_2_2, Field::txt_3_2, Field::txt_1_3, Field::txt_2_3,
                           Field::txt_3_3, Field::txt_1_0, Field::txt_2_0, Field::txt_3_0};

std::vector<ReadCase> readCases() {
    std::vector<ReadCase> cases;

    // The window's own texts: the grid's "0.6" reads as 6 where the dot groups digits, and the
    // symmetry is written back even when it stays.
    cases.push_back({.name = "WindowTexts",
                     .texts = {},
                     .values = {{Field::txt_x_Start, double(0.01f)},
                                {Field::txt_z_Start, double(0.03f)},
                                {Field::txt_1_1, 6},
                                {Field::txt_3_3, 4},
                                {Field::txt_1_0, -1},
                                {Field::txt_3_0, 1},
                                {Field::txt_x_offset, 0},
                                {Field::txt_y_scala, 1000000},
                                {Field::txt_sym, 3}},
                     .corrections = {{Field::txt_sym, "3"}},
                     .error = std::nullopt});

    // Empty fields: the start point (in double precision), 0, 100 and 1, each written back, in
    // reading order.
    ReadCase empty{.name = "EmptyFieldsTakeTheirFallbacks",
                   .texts = allEmpty(),
                   .values = {{Field::txt_x_Start, 0.01},
                              {Field::txt_y_Start, 0.02},
                              {Field::txt_z_Start, 0.03},
                              {Field::txt_x_offset, 0},
                              {Field::txt_y_offset, 0},
                              {Field::txt_x_scala, 100},
                              {Field::txt_y_scala, 100},
                              {Field::txt_sym, 1}},
                   .corrections = {{Field::txt_x_Start, "0,01"},
                                   {Field::txt_y_Start, "0,02"},
                                   {Field::txt_z_Start, "0,03"}},
                   .error = std::nullopt};
    for (const Field field : kGrid) {
        empty.values.push_back({field, 0});
        empty.corrections.push_back({field, "0"});
    }
    empty.corrections.insert(empty.corrections.end(), {{Field::txt_x_offset, "0"},
                                                       {Field::txt_y_offset, "0"},
                                                       {Field::txt_x_scala, "100"},
                                                       {Field::txt_y_scala, "100"},
                                                       {Field::txt_sym, "1"}});
    cases.push_back(std::move(empty));

    // Blanks count as empty.
    cases.push_back({.name = "BlanksAreEmpty",
                     .texts = {{Field::txt_y_Start, " \t "}, {Field::txt_2_2, "  "}},
                     .values = {{Field::txt_y_Start, 0.02}, {Field::txt_2_2, 0}},
                     .corrections = {{Field::txt_y_Start, "0,02"},
                                     {Field::txt_2_2, "0"},
                                     {Field::txt_sym, "3"}},
                     .error = std::nullopt});

    // Start values: 99999 is used as entered, anything beyond in either direction falls back.
    cases.push_back({.name = "StartValuesBeyond99999FallBack",
                     .texts = {{Field::txt_x_Start, "-99999,5"},
                               {Field::txt_y_Start, "99999"},
                               {Field::txt_z_Start, "99999,01"}},
                     .values = {{Field::txt_x_Start, 0.01},
                                {Field::txt_y_Start, 99999},
                                {Field::txt_z_Start, 0.03}},
                     .corrections = {{Field::txt_x_Start, "0,01"},
                                     {Field::txt_z_Start, "0,03"},
                                     {Field::txt_sym, "3"}},
                     .error = std::nullopt});

    // Values are single precision: 0,3 is the nearest single to 0.3. Coefficients and offsets
    // have no range.
    cases.push_back({.name = "ValuesAreSinglePrecision",
                     .texts = {{Field::txt_x_Start, "0,3"},
                               {Field::txt_3_3, "1e30"},
                               {Field::txt_y_offset, "-12345,5"}},
                     .values = {{Field::txt_x_Start, double(0.3f)},
                                {Field::txt_3_3, double(1e30f)},
                                {Field::txt_y_offset, -12345.5}},
                     .corrections = {{Field::txt_sym, "3"}},
                     .error = std::nullopt});

    // Scales of 0 or below become 0.1; a small positive scale stays.
    cases.push_back({.name = "ScalesOfZeroOrBelowBecomeATenth",
                     .texts = {{Field::txt_x_scala, "0"}, {Field::txt_y_scala, "-5"}},
                     .values = {{Field::txt_x_scala, 0.1}, {Field::txt_y_scala, 0.1}},
                     .corrections = {{Field::txt_x_scala, "0,1"},
                                     {Field::txt_y_scala, "0,1"},
                                     {Field::txt_sym, "3"}},
                     .error = std::nullopt});
    cases.push_back({.name = "ASmallPositiveScaleStays",
                     .texts = {{Field::txt_x_scala, "0,001"}},
                     .values = {{Field::txt_x_scala, double(0.001f)}},
                     .corrections = {{Field::txt_sym, "3"}},
                     .error = std::nullopt});

    // The symmetry is rounded to a whole number, halves to even, and kept within 1..9.
    const std::pair<const char*, const char*> symmetries[] = {
        {"2,5", "2"}, {"3,5", "4"}, {"0", "1"}, {"-3", "1"}, {"12", "9"}, {"9", "9"}};
    for (const auto& [typed, kept] : symmetries) {
        std::string name = "Symmetry";
        for (const char* ch = typed; *ch; ++ch) {
            name += *ch == ',' ? std::string("Comma") : *ch == '-' ? "Minus" : std::string(1, *ch);
        }
        name += std::string("Becomes") + kept;
        cases.push_back({.name = name,
                         .texts = {{Field::txt_sym, typed}},
                         .values = {{Field::txt_sym, std::stod(kept)}},
                         .corrections = {{Field::txt_sym, kept}},
                         .error = std::nullopt});
    }

    // The first field that cannot be read, in reading order, is the one reported.
    cases.push_back(
        {.name = "FirstRefusalInReadingOrder",
         .texts = {{Field::txt_sym, "x"}, {Field::txt_2_1, "y"}, {Field::txt_x_Start, ""}},
         .values = {},
         .corrections = {},
         .error = InputError{Field::txt_2_1, "Ungültige Zahl im Feld f(x), Spalte 2: „y“"}});
    cases.push_back(
        {.name = "OutOfRangeIsNamedSo",
         .texts = {{Field::txt_y_offset, "1e39"}, {Field::txt_x_scala, "abc"}},
         .values = {},
         .corrections = {},
         .error = InputError{Field::txt_y_offset,
                             "Zahl außerhalb des zulässigen Bereichs im Feld y Offset: „1e39“"}});
    cases.push_back(
        {.name = "SymmetryBeyondSixteenBits",
         .texts = {{Field::txt_sym, "32768"}},
         .values = {},
         .corrections = {},
         .error = InputError{Field::txt_sym,
                             "Zahl außerhalb des zulässigen Bereichs im Feld Symmetrie: „32768“"}});
    // A refused text is shown up to 40 bytes, cut between whole UTF-8 characters.
    const std::string forty(40, '7');
    cases.push_back({.name = "TheFirstFortyBytesAreShown",
                     .texts = {{Field::txt_x_offset, forty + "x"}},
                     .values = {},
                     .corrections = {},
                     .error = InputError{Field::txt_x_offset,
                                         "Ungültige Zahl im Feld x Offset: „" + forty + "…“"}});
    cases.push_back({.name = "FortyBytesAreShownWhole",
                     .texts = {{Field::txt_x_offset, forty.substr(1) + "x"}},
                     .values = {},
                     .corrections = {},
                     .error = InputError{Field::txt_x_offset, "Ungültige Zahl im Feld x Offset: „" +
                                                                  forty.substr(1) + "x“"}});
    // "ß" takes bytes 40 and 41; half of it would be no character.
    cases.push_back({.name = "CutBeforeACharacterThatWouldBeSplit",
                     .texts = {{Field::txt_x_offset, forty.substr(1) + "ß7"}},
                     .values = {},
                     .corrections = {},
                     .error = InputError{Field::txt_x_offset, "Ungültige Zahl im Feld x Offset: „" +
                                                                  forty.substr(1) + "…“"}});
    // A command line can hand over bytes that are no UTF-8 at all: nothing whole is left.
    cases.push_back(
        {.name = "NothingWholeToShow",
         .texts = {{Field::txt_x_offset, std::string(45, '\x80')}},
         .values = {},
         .corrections = {},
         .error = InputError{Field::txt_x_offset, "Ungültige Zahl im Feld x Offset: „…“"}});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Texts, ReadStartFields, ::testing::ValuesIn(readCases()),
                         [](const ::testing::TestParamInfo<ReadCase>& caseInfo) {
                             return caseInfo.param.name;
                         });

// The table holds every field Start reads exactly once, in the order the rules give.
TEST(InputFields, ReadInOrderStartValuesGridOffsetsScalesSymmetry) {
    std::vector<Field> expected = {Field::txt_x_Start, Field::txt_y_Start, Field::txt_z_Start};
    expected.insert(expected.end(), std::begin(kGrid), std::end(kGrid));
    expected.insert(expected.end(), {Field::txt_x_offset, Field::txt_y_offset, Field::txt_x_scala,
                                     Field::txt_y_scala, Field::txt_sym});
    std::vector<Field> fields;
    for (const InputField& input : kInputFields) {
        fields.push_back(input.field);
    }
    EXPECT_EQ(fields, expected);
}

}  // namespace
}  // namespace fraktale
