// SPDX-License-Identifier: GPL-3.0-or-later
// Number text: strict, locale-parameterised conversions between field texts and numbers.
#include "number_text.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <system_error>

namespace fraktale {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The text in the renderer's plain form ("-12.5e3"), or nothing if it does not have the shape
// of a number. The locale's group separators are dropped wherever they stand.
std::optional<std::string> normalise(std::string_view text, const NumberFormat& format) {
    text = trimBlanks(text);
    std::string out;
    out.reserve(text.size());
    bool seenPoint = false;
    while (!text.empty()) {
        const auto& group = format.groupSeparator;
        const auto& point = format.decimalSeparator;
        if (!group.empty() && text.starts_with(group)) {
            text.remove_prefix(group.size());
        } else if (!point.empty() && text.starts_with(point)) {
            if (seenPoint) {
                return std::nullopt;
            }
            seenPoint = true;
            out += '.';
            text.remove_prefix(point.size());
        } else {
            const char c = text.front();
            if (c == '.') {  // a dot that is neither separator of this locale
                return std::nullopt;
            }
            out += c;
            text.remove_prefix(1);
        }
    }

    // [+-]?(digits[.digits]|.digits)([eE][+-]?digits)?
    std::size_t i = 0;
    const auto digitsFrom = [&](std::size_t start) {
        std::size_t end = start;
        while (end < out.size() && isDigit(out[end])) {
            ++end;
        }
        return end - start;
    };
    if (i < out.size() && (out[i] == '+' || out[i] == '-')) {
        ++i;
    }
    const std::size_t whole = digitsFrom(i);
    i += whole;
    if (i < out.size() && out[i] == '.') {
        const std::size_t fraction = digitsFrom(i + 1);
        if (fraction == 0) {
            return std::nullopt;
        }
        i += 1 + fraction;
    } else if (whole == 0) {
        return std::nullopt;
    }
    if (i < out.size() && (out[i] == 'e' || out[i] == 'E')) {
        ++i;
        if (i < out.size() && (out[i] == '+' || out[i] == '-')) {
            ++i;
        }
        const std::size_t exponent = digitsFrom(i);
        if (exponent == 0) {
            return std::nullopt;
        }
        i += exponent;
    }
    if (i != out.size()) {
        return std::nullopt;
    }
    // from_chars takes no leading '+'.
    if (out.front() == '+') {
        out.erase(0, 1);
    }
    return out;
}

// Whether a normalised number text that does not fit a type is too small (rather than too
// large): the decimal order of its first significant digit is negative.
bool isBelowOne(const std::string& plain) {
    long long order = 0;
    bool found = false;
    long long position = 0;  // order of the next digit before any exponent, relative to 10^0
    std::size_t i = plain.front() == '-' ? 1 : 0;
    // Count the whole digits first so that position starts at the right order.
    std::size_t wholeDigits = 0;
    for (std::size_t j = i; j < plain.size() && isDigit(plain[j]); ++j) {
        ++wholeDigits;
    }
    position = static_cast<long long>(wholeDigits) - 1;
    for (; i < plain.size() && plain[i] != 'e' && plain[i] != 'E'; ++i) {
        if (plain[i] == '.') {
            continue;
        }
        if (!found && plain[i] != '0') {
            order = position;
            found = true;
        }
        --position;
    }
    if (!found) {
        return true;  // zero
    }
    long long exponent = 0;
    if (i < plain.size()) {
        ++i;
        bool negative = false;
        if (plain[i] == '+' || plain[i] == '-') {
            negative = plain[i] == '-';
            ++i;
        }
        for (; i < plain.size(); ++i) {
            if (exponent < LLONG_MAX / 20) {
                exponent = exponent * 10 + (plain[i] - '0');
            }
        }
        if (negative) {
            exponent = -exponent;
        }
    }
    return order + exponent < 0;
}

template <typename T>
std::optional<T> readFloating(std::string_view text, const NumberFormat& format) {
    const auto plain = normalise(text, format);
    if (!plain) {
        return std::nullopt;
    }
    T value{};
    const auto result = std::from_chars(plain->data(), plain->data() + plain->size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        if (!isBelowOne(*plain)) {
            return std::nullopt;
        }
        return plain->front() == '-' ? -T(0) : T(0);
    }
    if (result.ec != std::errc() || result.ptr != plain->data() + plain->size() ||
        !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// The text of to_chars with the locale's decimal separator and an upper-case exponent letter.
std::string localised(const char* begin, const char* end, const NumberFormat& format) {
    std::string text;
    for (const char* p = begin; p != end; ++p) {
        if (*p == '.') {
            text += format.decimalSeparator;
        } else if (*p == 'e') {
            text += 'E';
        } else {
            text += *p;
        }
    }
    return text;
}

std::string writeGeneral(double value, int digits, const NumberFormat& format) {
    if (value == 0) {
        return "0";  // also for -0
    }
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    return localised(buffer, result.ptr, format);
}

}  // namespace

bool looksLikeNumber(std::string_view text, const NumberFormat& format) {
    return normalise(text, format).has_value();
}

std::optional<double> readDouble(std::string_view text, const NumberFormat& format) {
    return readFloating<double>(text, format);
}

std::optional<float> readSingle(std::string_view text, const NumberFormat& format) {
    return readFloating<float>(text, format);
}

std::optional<std::int16_t> readInt16(std::string_view text, const NumberFormat& format) {
    const auto value = readDouble(text, format);
    if (!value) {
        return std::nullopt;
    }
    const double rounded = std::nearbyint(*value);  // halves to even
    if (rounded < INT16_MIN || rounded > INT16_MAX) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(rounded);
}

std::string writeDouble(double value, const NumberFormat& format) {
    return writeGeneral(value, 15, format);
}

std::string writeSingle(float value, const NumberFormat& format) {
    return writeGeneral(value, 7, format);
}

std::string writeSingleShortest(float value, const NumberFormat& format) {
    if (value == 0 || !std::isfinite(value)) {
        return writeSingle(value, format);
    }
    char buffer[64];
    // The fewest significant digits whose correctly rounded text reads back the same single;
    // nine always do.
    int digits = 1;
    for (; digits < 9; ++digits) {
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value,
                                       std::chars_format::scientific, digits - 1)
                             .ptr;
        float back = 0;
        std::from_chars(buffer, end, back);
        if (back == value) {
            break;
        }
    }
    // The decimal order of the first digit, as those digits round it (9.9999 can become 1E+01).
    const auto scientific = std::to_chars(buffer, buffer + sizeof buffer, value,
                                          std::chars_format::scientific, digits - 1)
                                .ptr;
    const char* exponentText = std::find(buffer, scientific, 'e') + 1;
    int order = 0;
    std::from_chars(exponentText + (*exponentText == '+' ? 1 : 0), scientific, order);
    // As in writeSingle's general form: an exponent below 1E-04, and from 1E+07 on unless the
    // digits needed show the whole number anyway (16777216 rather than 1.677722E+07).
    constexpr int kGeneralDigits = 7;
    if (order < -4 || order >= std::max(digits, kGeneralDigits)) {
        return localised(buffer, scientific, format);
    }
    const auto fixed = std::to_chars(buffer, buffer + sizeof buffer, value,
                                     std::chars_format::fixed, std::max(0, digits - 1 - order))
                           .ptr;
    return localised(buffer, fixed, format);
}

}  // namespace fraktale
