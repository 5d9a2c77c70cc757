// SPDX-License-Identifier: GPL-3.0-or-later
// A picture's settings as a user makes them: menu choices, switches, background and field texts.
#include "settings.h"

#include "coefficients.h"
#include "run_host.h"
#include "start_fields.h"

namespace fraktale {

// Fills the input fields plus the iteration count, matrix and formula fields; any other field
// keeps an empty text. Whole numbers come from std::to_string, so they read the same in every
// number format.
FieldTexts initialFieldTexts(const NumberFormat& format) {
    FieldTexts texts;
    const auto set = [&](Field field, std::string text) {
        texts[fieldIndex(field)] = std::move(text);
    };
    set(Field::txt_x_Start, writeDouble(kStartPoint.x, format));
    set(Field::txt_y_Start, writeDouble(kStartPoint.y, format));
    set(Field::txt_z_Start, writeDouble(kStartPoint.z, format));
    // The coefficient texts come from resetText, which is not given the format.
    for (const CoefficientField& entry : kCoefficientFields) {
        set(entry.field, resetText(entry));
    }
    set(Field::txt_x_offset, writeDouble(0, format));
    set(Field::txt_y_offset, writeDouble(0, format));
    set(Field::txt_x_scala, writeDouble(kStartScale, format));
    set(Field::txt_y_scala, writeDouble(kStartScale, format));
    set(Field::txt_sym, std::to_string(kStartSymmetry));
    set(Field::txt_Iterat, "0");
    set(Field::txt_Matrix, std::to_string(kStartMatrixForm));
    set(Field::txt_Fktn, std::to_string(kStartFormula));
    return texts;
}

FieldTexts inputTexts(const FieldTexts& texts) {
    FieldTexts kept;
    // Copies by field index, so every field outside kInputFields stays default-constructed and
    // empty in the result.
    for (const InputField& input : kInputFields) {
        kept[fieldIndex(input.field)] = texts[fieldIndex(input.field)];
    }
    return kept;
}

void enterFieldTexts(RunHost& host, const FieldTexts& texts) {
    // Sets the fields one by one in kInputFields order and leaves the host's other fields as they
    // are.
    for (const InputField& input : kInputFields) {
        host.setFieldText(input.field, texts[fieldIndex(input.field)]);
    }
}

}  // namespace fraktale
