// SPDX-License-Identifier: GPL-3.0-or-later
// Field texts carried between number formats, the texts a Start read, the texts a record keeps
// and the background names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "engine/backgrounds.h"
#include "engine/settings.h"
#include "engine/start_fields.h"
#include "engine_fixture.h"

namespace fraktale {
namespace {

// Tests carrying field texts from one number format to another, where each converted text must
// read back to the same value Start reads from the original. It also tests reading the start
// fields, keeping only the texts Start reads, naming background colours, and the texts a generator
// keeps from its last Start. Each conversion case starts from the window's start texts in the
// source format and changes one field. It converts them, checks that field's text, and then reads
// both text sets in full to compare every input value. The fixture tests drive a generator on an
// in-memory host through Run_Start.
const NumberFormat kGerman = NumberFormat::german();
const NumberFormat kPlain = NumberFormat::plain();

// One conversion row: the one field changed, its text in the source format, the direction, and the
// text expected in the target format; the name also becomes the test's name.
struct ConvertCase {
    std::string name;
    Field field;
    std::string text;      // in the source format, over the window's start texts
    bool fromGerman;       // else from plain to German
    std::string expected;  // in the target format
};

// Worked by hand: the value Start reads from the text (single precision, the symmetry rounded
// with halves to even), then the shortest text that reads back the same single.
const ConvertCase kConvertCases[] = {
    {"start_value_comma", Field::txt_x_Start, "0,01", true, "0.01"},
    {"grid_dot_is_a_group_separator", Field::txt_1_1, "0.6", true, "6"},
    {"groups_dropped", Field::txt_2_2, "1.000,5", true, "1000.5"},
    {"negative_scale_kept_for_the_rule", Field::txt_x_scala, "-5", true, "-5"},
    {"zero_scale_kept_for_the_rule", Field::txt_y_scala, "0", true, "0"},
    {"far_start_value_kept_for_the_rule", Field::txt_z_Start, "123456", true, "123456"},
    {"blank_stays_empty", Field::txt_x_offset, "  ", true, ""},
    {"empty_stays_empty", Field::txt_sym, "", true, ""},
    {"symmetry_half_to_even_down", Field::txt_sym, "2,5", true, "2"},
    {"symmetry_half_to_even_up", Field::txt_sym, "3,5", true, "4"},
    {"symmetry_out_of_range_kept", Field::txt_sym, "12", true, "12"},
    {"tiny_value_with_exponent", Field::txt_3_3, "0,00001", true, "1E-05"},
    {"beyond_the_singles_digits", Field::txt_1_0, "16777217", true, "16777216"},
    {"negative_zero_keeps_its_sign", Field::txt_3_0, "-0", true, "-0"},
    {"third_rounded_to_single", Field::txt_y_offset, "0,1", true, "0.1"},
    {"plain_to_german_fraction", Field::txt_2_1, "0.6", false, "0,6"},
    {"plain_to_german_large", Field::txt_x_scala, "1000000", false, "1000000"},
    {"plain_to_german_exponent", Field::txt_y_scala, "1E+07", false, "1E+07"},
    {"plain_to_german_negative", Field::txt_x_offset, "-0.25", false, "-0,25"},
};

class ConvertFieldTexts : public ::testing::TestWithParam<ConvertCase> {};

TEST_P(ConvertFieldTexts, GivesTheTextOfTheValueStartReads) {
    const ConvertCase& c = GetParam();
    const NumberFormat& from = c.fromGerman ? kGerman : kPlain;
    const NumberFormat& to = c.fromGerman ? kPlain : kGerman;
    // The other fields keep the window's start texts, so both readings below are full Start
    // readings and not just one field.
    FieldTexts texts = initialFieldTexts(from);
    texts[fieldIndex(c.field)] = c.text;

    const auto converted = convertFieldTexts(texts, from, to);

    ASSERT_TRUE(std::holds_alternative<FieldTexts>(converted));
    const FieldTexts& result = std::get<FieldTexts>(converted);
    EXPECT_EQ(result[fieldIndex(c.field)], c.expected);
    // Start reads the same values from both, and corrects the same fields.
    const auto before = std::get<StartReading>(readStartFields(texts, from));
    const auto after = std::get<StartReading>(readStartFields(result, to));
    for (const InputField& input : kInputFields) {
        const double a = before.value(input.field);
        const double b = after.value(input.field);
        EXPECT_EQ(a, b) << fieldInfo(input.field).objectName;
        // EXPECT_EQ counts -0 and 0 as equal, so the sign is compared on its own; this is what
        // makes the negative_zero case bite.
        EXPECT_EQ(std::signbit(a), std::signbit(b)) << fieldInfo(input.field).objectName;
    }
    // Values Start corrects, such as the scale of -5 or the symmetry of 12 kept for the rule, must
    // be corrected alike on both sides, so the counts match.
    EXPECT_EQ(before.corrections.size(), after.corrections.size());
}

// The case name is the test's suffix, so each name may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ConvertFieldTexts, ::testing::ValuesIn(kConvertCases),
                         [](const auto& param) { return param.param.name; });

TEST(ConvertFieldTextsOf, TheWindowsStartTextsInGerman) {
    const auto converted = convertFieldTexts(initialFieldTexts(kGerman), kGerman, kPlain);
    ASSERT_TRUE(std::holds_alternative<FieldTexts>(converted));
    const FieldTexts& texts = std::get<FieldTexts>(converted);
    // The grid's "0.6" ... read with a decimal comma: the dot separates groups.
    const std::vector<std::pair<Field, std::string>> expected{
        {Field::txt_x_Start, "0.01"},    {Field::txt_y_Start, "0.02"},
        {Field::txt_z_Start, "0.03"},    {Field::txt_1_1, "6"},
        {Field::txt_2_1, "7"},           {Field::txt_3_1, "2"},
        {Field::txt_1_2, "1"},           {Field::txt_2_2, "5"},
        {Field::txt_3_2, "9"},           {Field::txt_1_3, "8"},
        {Field::txt_2_3, "3"},           {Field::txt_3_3, "4"},
        {Field::txt_1_0, "-1"},          {Field::txt_2_0, "0"},
        {Field::txt_3_0, "1"},           {Field::txt_x_offset, "0"},
        {Field::txt_y_offset, "0"},      {Field::txt_x_scala, "1000000"},
        {Field::txt_y_scala, "1000000"}, {Field::txt_sym, "3"},
    };
    for (const auto& [field, text] : expected) {
        EXPECT_EQ(texts[fieldIndex(field)], text) << fieldInfo(field).objectName;
    }
    // The fields Start does not read are left empty.
    for (const Field field : {Field::txt_Iterat, Field::txt_x_Koord, Field::txt_y_Koord,
                              Field::txt_Matrix, Field::txt_Fktn}) {
        EXPECT_EQ(texts[fieldIndex(field)], "") << fieldInfo(field).objectName;
    }
}

TEST(ConvertFieldTextsOf, AnUnreadableTextGivesStartsOwnMessage) {
    FieldTexts texts = initialFieldTexts(kPlain);
    texts[fieldIndex(Field::txt_y_offset)] = "1,5";  // a comma is no decimal point here
    texts[fieldIndex(Field::txt_x_scala)] = "abc";

    // Both the y offset and the x scale are unreadable here, yet only one error comes back, and it
    // names the y offset.
    const auto converted = convertFieldTexts(texts, kPlain, kGerman);

    ASSERT_TRUE(std::holds_alternative<InputError>(converted));
    EXPECT_EQ(std::get<InputError>(converted),
              (InputError{Field::txt_y_offset, "Ungültige Zahl im Feld y Offset: „1,5“"}));
}

TEST(ConvertFieldTextsOf, ASymmetryBeyondSixteenBitsIsRefused) {
    FieldTexts texts = initialFieldTexts(kPlain);
    // 40000 lies above 32767, the largest signed 16-bit value, so the symmetry cannot be read at
    // all rather than being corrected.
    texts[fieldIndex(Field::txt_sym)] = "40000";
    const auto converted = convertFieldTexts(texts, kPlain, kGerman);
    ASSERT_TRUE(std::holds_alternative<InputError>(converted));
    EXPECT_EQ(std::get<InputError>(converted).field, Field::txt_sym);
}

TEST(InputTexts, KeepsOnlyTheTextsStartReads) {
    FieldTexts texts;
    // Each text is distinct (100 plus its index), so a text copied into the wrong field would
    // show; the symmetry sits at index 19, hence "119".
    for (std::size_t i = 0; i < texts.size(); ++i) {
        texts[i] = std::to_string(100 + i);
    }
    const FieldTexts kept = inputTexts(texts);
    for (const FieldInfo& info : kFields) {
        const bool read = std::ranges::any_of(
            kInputFields, [&](const InputField& input) { return input.field == info.field; });
        EXPECT_EQ(kept[fieldIndex(info.field)], read ? texts[fieldIndex(info.field)] : "")
            << info.objectName;
    }
    EXPECT_EQ(kept[fieldIndex(Field::txt_sym)], "119");
    EXPECT_EQ(kept[fieldIndex(Field::txt_Iterat)], "");
}

TEST(BackgroundName, NamesEachColourOfTheMenu) {
    EXPECT_EQ(backgroundName(kPalette[0]), "schwarz");
    EXPECT_EQ(backgroundName(Rgb{200, 200, 200}), "grau");
    EXPECT_EQ(backgroundName(kPalette[14]), "gelb");
    for (const BackgroundColour& background : kBackgrounds) {
        EXPECT_EQ(backgroundName(background.colour), background.name);
    }
    // Silver is in the palette but not among the menu's backgrounds; the 200, 200, 201 case shows
    // a name needs an exact colour match.
    EXPECT_EQ(backgroundName(kPalette[7]), std::nullopt);  // silver is no background
    EXPECT_EQ(backgroundName(Rgb{200, 200, 201}), std::nullopt);
}

class TextsOfLastStart : public testing_support::EngineTest {};

TEST_F(TextsOfLastStart, AreTheTextsBeforeTheCorrections) {
    // An empty scale, a symmetry of 12 and the grid text "2,5" are each entered so that Start has
    // to correct or round them.
    setFields({{Field::txt_x_scala, ""}, {Field::txt_sym, "12"}, {Field::txt_1_1, "2,5"}});
    gen.Run_Start(10);
    const FieldTexts& read = gen.textsOfLastStart();
    EXPECT_EQ(read[fieldIndex(Field::txt_x_scala)], "");
    EXPECT_EQ(read[fieldIndex(Field::txt_sym)], "12");
    EXPECT_EQ(read[fieldIndex(Field::txt_1_1)], "2,5");
    // Fields not set here keep the window's start text, which the kept copy holds unchanged.
    EXPECT_EQ(read[fieldIndex(Field::txt_x_Start)], "0,01");
    // The corrections went into the fields all the same.
    EXPECT_EQ(text(Field::txt_x_scala), "100");
    EXPECT_EQ(text(Field::txt_sym), "9");
}

TEST_F(TextsOfLastStart, StayWhenAStartIsRefused) {
    // The first Start succeeds and becomes the last Start whose texts are kept.
    setFields({{Field::txt_y_offset, "7"}});
    gen.Run_Start(10);
    setFields({{Field::txt_y_offset, "abc"}, {Field::txt_x_offset, "3"}});
    gen.Run_Start(10);
    ASSERT_EQ(host.errors().size(), 1u);
    // The refused Start leaves the kept texts at the first Start's: y offset "7", and x offset "0"
    // rather than the "3" entered for the refused Start.
    EXPECT_EQ(gen.textsOfLastStart()[fieldIndex(Field::txt_y_offset)], "7");
    EXPECT_EQ(gen.textsOfLastStart()[fieldIndex(Field::txt_x_offset)], "0");
}

}  // namespace
}  // namespace fraktale
