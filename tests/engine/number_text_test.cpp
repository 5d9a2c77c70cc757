// SPDX-License-Identifier: GPL-3.0-or-later
// Number text in a German, an English and a French locale: strict reading, general writing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "engine/number_text.h"
#include "param_names.h"

namespace fraktale {
namespace {

const NumberFormat kGerman = NumberFormat::german();
const NumberFormat kEnglish{".", ","};
const NumberFormat kFrench{",", "\u202F"};  // narrow no-break space groups the digits

struct ReadCase {
    const char* text;
    const NumberFormat* format;
    std::optional<float> expected;
};

class ReadSingle : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadSingle, GivesTheNearestSingleOrNothing) {
    const ReadCase& c = GetParam();
    const auto value = readSingle(c.text, *c.format);
    ASSERT_EQ(value.has_value(), c.expected.has_value()) << c.text;
    if (c.expected) {
        EXPECT_EQ(*value, *c.expected) << c.text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReadSingle,
    testing::Values(
        // The window's own texts, read in a decimal-comma locale.
        ReadCase{"0,01", &kGerman, 0.01f}, ReadCase{"0.6", &kGerman, 6.0f},
        ReadCase{"1,000", &kGerman, 1.0f}, ReadCase{"10,00", &kGerman, 10.0f},
        ReadCase{"-1", &kGerman, -1.0f}, ReadCase{"1.000.000", &kGerman, 1e6f},
        ReadCase{"1.0.0,5", &kGerman, 100.5f}, ReadCase{"  3,5 ", &kGerman, 3.5f},
        ReadCase{",5", &kGerman, 0.5f}, ReadCase{"+2,5e3", &kGerman, 2500.0f},
        ReadCase{"1E-2", &kGerman, 0.01f},
        // ... and in a decimal-point locale.
        ReadCase{"0.6", &kEnglish, 0.6f}, ReadCase{"0,01", &kEnglish, 1.0f},
        ReadCase{"1,000.25", &kEnglish, 1000.25f}, ReadCase{"1\u202F234,5", &kFrench, 1234.5f},
        // Rounded once, straight to single precision.
        ReadCase{"0.1", &kEnglish, 0.1f}, ReadCase{"16777217", &kEnglish, 16777216.0f},
        ReadCase{"3.4028234e38", &kEnglish, std::numeric_limits<float>::max()},
        // Too small for single precision: zero, not an error.
        ReadCase{"1e-50", &kEnglish, 0.0f}, ReadCase{"1e-40", &kEnglish, 1e-40f},
        // Not numbers, or beyond single precision.
        ReadCase{"abc", &kGerman, std::nullopt}, ReadCase{"inf", &kEnglish, std::nullopt},
        ReadCase{"nan", &kEnglish, std::nullopt}, ReadCase{"0x10", &kEnglish, std::nullopt},
        ReadCase{"1,2,3", &kGerman, std::nullopt}, ReadCase{"1.2.3", &kEnglish, std::nullopt},
        ReadCase{"5,", &kGerman, std::nullopt}, ReadCase{"", &kGerman, std::nullopt},
        ReadCase{"-", &kGerman, std::nullopt}, ReadCase{"e5", &kGerman, std::nullopt},
        ReadCase{"1e", &kGerman, std::nullopt}, ReadCase{"1 2", &kGerman, std::nullopt},
        ReadCase{"0.5", &kFrench, std::nullopt}, ReadCase{"1e39", &kEnglish, std::nullopt},
        ReadCase{"-1e39", &kEnglish, std::nullopt},
        ReadCase{"3.4028236e38", &kEnglish, std::nullopt}),
    [](const testing::TestParamInfo<ReadCase>& row) {
        const NumberFormat* f = row.param.format;
        return std::string(f == &kGerman    ? "de_"
                           : f == &kEnglish ? "en_"
                                            : "fr_") +
               testing_support::spelled(row.param.text);
    });

// Texts beyond single precision: too small becomes 0, too large is no value. The decision goes
// by the order of the first significant digit, so these put it far from where a digit count,
// the exponent's sign or its digits alone would.
struct RangeCase {
    const char* name;
    std::string text;
    std::optional<float> expected;
};

class OutOfRange : public testing::TestWithParam<RangeCase> {};

TEST_P(OutOfRange, TooSmallIsZeroTooLargeIsNothing) {
    const RangeCase& c = GetParam();
    const auto value = readSingle(c.text, kEnglish);
    ASSERT_EQ(value.has_value(), c.expected.has_value());
    if (c.expected) {
        EXPECT_EQ(*value, *c.expected);
    }
}

// A digit text with this many zeros between the head and the tail.
std::string withZeros(const char* head, std::size_t zeros, const char* tail) {
    return std::string(head).append(zeros, '0').append(tail);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, OutOfRange,
    testing::Values(
        RangeCase{"MinusTinyIsZero", "-1e-50", 0.0f},
        RangeCase{"LongFractionTinyIsZero", withZeros("0.", 100, "1"), 0.0f},
        // 100 digits times 10^-50 is 10^49.
        RangeCase{"HundredDigitsShiftedDownStillHuge", withZeros("1", 99, "e-50"), std::nullopt},
        // Its first significant digit decides, not its last one.
        RangeCase{"HundredDigitsEndingInOneStillHuge", withZeros("1", 98, "1e-50"), std::nullopt},
        RangeCase{"MinusHundredDigitsShiftedDownStillHuge", withZeros("-1", 99, "e-50"),
                  std::nullopt},
        // 10^-101 times 10^150 is 10^49.
        RangeCase{"TinyShiftedUpIsHuge", withZeros("0.", 100, "1e150"), std::nullopt},
        RangeCase{"TinyShiftedUpWithPlusIsHuge", withZeros("0.", 100, "1e+150"), std::nullopt},
        RangeCase{"HugeWithExponentZero", withZeros("1", 40, "e0"), std::nullopt},
        RangeCase{"HugeWithAOneDigitExponent", withZeros("1", 60, "e-5"), std::nullopt},
        // 10^1100 times 10^-1000 is 10^100.
        RangeCase{"HugeWithAFourDigitExponent", withZeros("1", 1100, "e-1000"), std::nullopt}),
    [](const testing::TestParamInfo<RangeCase>& row) { return std::string(row.param.name); });

TEST(ReadInt16, RoundsHalvesToEvenAndKeepsSixteenBits) {
    EXPECT_EQ(readInt16("2,5", kGerman), 2);
    EXPECT_EQ(readInt16("3,5", kGerman), 4);
    EXPECT_EQ(readInt16("2,5000001", kGerman), 3);
    EXPECT_EQ(readInt16("-3,5", kGerman), -4);
    EXPECT_EQ(readInt16("32767", kGerman), 32767);
    EXPECT_EQ(readInt16("-32768", kGerman), -32768);
    EXPECT_FALSE(readInt16("32768", kGerman));
    EXPECT_FALSE(readInt16("40000", kGerman));
    EXPECT_FALSE(readInt16("1e400", kGerman));
    EXPECT_FALSE(readInt16("drei", kGerman));
}

TEST(ReadNumber, AcceptsAVeryLongNumber) {
    const std::string digits(10000, '7');
    EXPECT_FALSE(readSingle(digits, kEnglish));  // far beyond single precision
    EXPECT_EQ(readSingle("0." + digits, kEnglish), 0.7777778f);
}

TEST(WriteNumber, GeneralFormInTheLocale) {
    EXPECT_EQ(writeDouble(double(0.3f), kGerman), "0,300000011920929");
    EXPECT_EQ(writeDouble(0.01, kGerman), "0,01");
    EXPECT_EQ(writeDouble(0.01, kEnglish), "0.01");
    EXPECT_EQ(writeDouble(0.1, kGerman), "0,1");
    EXPECT_EQ(writeDouble(1000000, kGerman), "1000000");
    EXPECT_EQ(writeDouble(123456789012345, kGerman), "123456789012345");
    EXPECT_EQ(writeDouble(1e15, kGerman), "1E+15");
    EXPECT_EQ(writeDouble(0.0001, kGerman), "0,0001");
    EXPECT_EQ(writeDouble(0.00001, kGerman), "1E-05");
    EXPECT_EQ(writeDouble(-2.5, kGerman), "-2,5");
    EXPECT_EQ(writeDouble(-0.0, kGerman), "0");
    EXPECT_EQ(writeDouble(1.0 / 3, kFrench), "0,333333333333333");
    EXPECT_EQ(writeSingle(1.0f / 3, kGerman), "0,3333333");
    EXPECT_EQ(writeSingle(0.3f, kGerman), "0,3");
    EXPECT_EQ(writeSingle(-500000.0f, kGerman), "-500000");
    EXPECT_EQ(writeSingle(12345678.0f, kGerman), "1,234568E+07");
}

TEST(WriteNumber, ReadsBackToTheSameSingle) {
    for (const float value : {0.01f, -1.5e-7f, 3.4e38f, 6.0f, 123456.7f, 1e-38f}) {
        for (const NumberFormat* format : {&kGerman, &kEnglish, &kFrench}) {
            EXPECT_EQ(readSingle(writeDouble(value, *format), *format), value) << value;
            EXPECT_EQ(readSingle(writeSingle(value, *format), *format), value) << value;
        }
    }
}

}  // namespace
}  // namespace fraktale
