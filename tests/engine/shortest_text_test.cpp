// SPDX-License-Identifier: GPL-3.0-or-later
// The shortest field text of a single-precision value: reads back exactly, in the general form.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <charconv>
#include <cstdint>
#include <string>

#include "engine/number_text.h"

namespace fraktale {
namespace {

const NumberFormat kGerman = NumberFormat::german();
const NumberFormat kPlain = NumberFormat::plain();

struct ShortestCase {
    const char* name;
    float value;
    const NumberFormat* format;
    const char* expected;
};

class WriteSingleShortest : public testing::TestWithParam<ShortestCase> {};

TEST_P(WriteSingleShortest, GivesTheFewestDigitsThatReadBack) {
    const ShortestCase& c = GetParam();
    EXPECT_EQ(writeSingleShortest(c.value, *c.format), c.expected);
}

// Worked by hand. Near 2^24 singles lie 2 apart, so seven digits (1.677722E+07 = 16777220) name
// the wrong one; near 1.2e8 they lie 8 apart and 123456790 is nearest to 123456792.
INSTANTIATE_TEST_SUITE_P(
    Values, WriteSingleShortest,
    testing::Values(
        ShortestCase{"zero", 0.0f, &kGerman, "0"},
        ShortestCase{"point_three", 0.3f, &kGerman, "0,3"},
        ShortestCase{"point_one_plain", 0.1f, &kPlain, "0.1"},
        ShortestCase{"quarter_negative", -0.25f, &kGerman, "-0,25"},
        ShortestCase{"offset", 33.25f, &kGerman, "33,25"},
        ShortestCase{"million_without_exponent", 1e6f, &kGerman, "1000000"},
        ShortestCase{"seven_nines", 9999999.0f, &kGerman, "9999999"},
        ShortestCase{"ten_million_exponent", 1e7f, &kGerman, "1E+07"},
        ShortestCase{"two_to_the_24_needs_eight_digits", 16777216.0f, &kGerman, "16777216"},
        ShortestCase{"one_ulp_above_one", 1.00000011920928955f, &kGerman, "1,0000001"},
        ShortestCase{"large_needs_eight_digits", 123456792.0f, &kGerman, "1,2345679E+08"},
        ShortestCase{"ten_thousandth_fixed", 0.0001f, &kPlain, "0.0001"},
        ShortestCase{"hundred_thousandth_exponent", 1e-5f, &kPlain, "1E-05"},
        ShortestCase{"small_with_fraction", 1.5e-7f, &kGerman, "1,5E-07"},
        ShortestCase{"largest_single", FLT_MAX, &kPlain, "3.4028235E+38"},
        ShortestCase{"smallest_normal", FLT_MIN, &kPlain, "1.1754944E-38"}),
    [](const testing::TestParamInfo<ShortestCase>& param) {
        return std::string(param.param.name);
    });

std::size_t significantDigits(const std::string& text) {
    std::size_t digits = 0;
    bool started = false;
    for (char c : text) {
        if (c == 'E') {
            break;
        }
        if (c >= '1' && c <= '9') {
            started = true;
        }
        digits += started && c >= '0' && c <= '9';
    }
    return digits;
}

// Over a spread of bit patterns: the text reads back as the same single, and the same value
// rounded to one significant digit fewer would not.
TEST(WriteSingleShortestSweep, ReadsBackExactlyWithNoDigitToSpare) {
    for (std::uint32_t bits = 0x00800000u; bits < 0x7F800000u; bits += 0x000F4243u) {
        const float value = std::bit_cast<float>(bits);
        for (const float signedValue : {value, -value}) {
            const std::string text = writeSingleShortest(signedValue, kGerman);
            const auto back = readSingle(text, kGerman);
            ASSERT_TRUE(back.has_value()) << text;
            ASSERT_EQ(*back, signedValue) << text;
            const std::size_t digits = significantDigits(text);
            ASSERT_LE(digits, 9u) << text;
            if (digits > 1) {
                char shorter[64];
                const auto end =
                    std::to_chars(shorter, shorter + sizeof shorter, signedValue,
                                  std::chars_format::scientific, static_cast<int>(digits) - 2)
                        .ptr;
                float fewer = 0;
                std::from_chars(shorter, end, fewer);
                ASSERT_NE(fewer, signedValue) << text;
            }
        }
    }
}

}  // namespace
}  // namespace fraktale
