// SPDX-License-Identifier: GPL-3.0-or-later
// What Start reads from the fields: one table of the fields with their rules, and a pure reader.
#include "start_fields.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "shown_text.h"

namespace fraktale {

namespace {

bool isBlankText(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

std::string refusal(Field field, const std::string& text, const NumberFormat& format) {
    const char* problem = looksLikeNumber(text, format)
                              ? "Zahl außerhalb des zulässigen Bereichs im Feld "
                              : "Ungültige Zahl im Feld ";
    return problem + std::string(fieldInfo(field).germanName) + ": „" + shownText(text) + "“";
}

struct RuleValue {
    double value;
    bool writtenBack;
};

// The value the field's rule gives its text; nothing when the text cannot be read.
std::optional<RuleValue> applyRule(const InputField& input, const std::string& text,
                                   const NumberFormat& format) {
    if (isBlankText(text)) {
        return RuleValue{input.fallback, true};
    }
    if (input.rule == FieldRule::Symmetry) {
        const auto value = readInt16(text, format);
        if (!value) {
            return std::nullopt;
        }
        // Written back even when it was in range, as the user typed it rounded.
        return RuleValue{
            static_cast<double>(std::clamp(*value, kSmallestSymmetry, kLargestSymmetry)), true};
    }
    const auto value = readSingle(text, format);
    if (!value) {
        return std::nullopt;
    }
    if (input.rule == FieldRule::StartValue && std::fabs(*value) > kStartValueLimit) {
        return RuleValue{input.fallback, true};
    }
    if (input.rule == FieldRule::Scale && *value <= 0) {
        return RuleValue{kSmallestScale, true};
    }
    return RuleValue{*value, false};
}

}  // namespace

std::variant<StartReading, InputError> readStartFields(const FieldTexts& texts,
                                                       const NumberFormat& format) {
    StartReading reading;
    for (const InputField& input : kInputFields) {
        const std::string& text = texts[fieldIndex(input.field)];
        const auto ruled = applyRule(input, text, format);
        if (!ruled) {
            return InputError{input.field, refusal(input.field, text, format)};
        }
        reading.values[fieldIndex(input.field)] = ruled->value;
        if (ruled->writtenBack) {
            reading.corrections.push_back({input.field, writeDouble(ruled->value, format)});
        }
    }
    return reading;
}

std::variant<FieldTexts, InputError> convertFieldTexts(const FieldTexts& texts,
                                                       const NumberFormat& from,
                                                       const NumberFormat& to) {
    if (const auto reading = readStartFields(texts, from);
        const auto* error = std::get_if<InputError>(&reading)) {
        return *error;
    }
    FieldTexts converted;
    for (const InputField& input : kInputFields) {
        const std::string& text = texts[fieldIndex(input.field)];
        std::string& result = converted[fieldIndex(input.field)];
        if (isBlankText(text)) {
            continue;
        }
        if (input.rule == FieldRule::Symmetry) {
            result = std::to_string(readInt16(text, from).value());
            continue;
        }
        const float value = readSingle(text, from).value();
        // The shortest text of zero is "0"; a typed "-0" keeps its sign, which a product carries.
        result = value == 0 && std::signbit(value) ? "-0" : writeSingleShortest(value, to);
    }
    return converted;
}

}  // namespace fraktale
