// SPDX-License-Identifier: GPL-3.0-or-later
// Formula of a matrix form, as the matrix window frm_Matrizen shows it.
#include "matrix_text.h"

#include "text_lines.h"

#include <array>
#include <string_view>

namespace fraktale {

namespace {

struct MatrixFormText {
    std::u16string_view header;
    std::u16string_view u;
    std::u16string_view v;
    std::u16string_view w;
};

// Display text only: the products stand side by side without plus signs and the division by 9
// is left out. Forms 1 and 2, and forms 3 and 4, share their u row. The semicolon in the header
// of form 6 is part of the text.
// clang-format off
constexpr std::u16string_view kUFormsOneTwo    = u" u = m11 z1 * x  m12 z2 * y  m13 z3 * z  m10 * zz";
constexpr std::u16string_view kUFormsThreeFour = u" u = m11 z1 * x  m12 z2 * x  m13 z3 * x  m10 * zz";

constexpr auto kMatrixForms = std::to_array<MatrixFormText>({
    {.header = u"Matrix 1:",
     .u = kUFormsOneTwo,
     .v = u" v = m21 z2 * x  m22 z3 * y  m23 z1 * z  m20 * zz",
     .w = u" w = m31 z3 * x  m32 z1 * y  m33 z2 * z  m30 * zz"},
    {.header = u"Matrix 2:",
     .u = kUFormsOneTwo,
     .v = u" v = m21 z1 * x  m22 z2 * y  m23 z3 * z  m20 * zz",
     .w = u" w = m31 z1 * x  m32 z2 * y  m33 z3 * z  m30 * zz"},
    {.header = u"Matrix 3:",
     .u = kUFormsThreeFour,
     .v = u" v = m21 z2 * y  m22 z3 * y  m23 z1 * y  m20 * zz",
     .w = u" w = m31 z3 * z  m32 z1 * z  m33 z2 * z  m30 * zz"},
    {.header = u"Matrix 4:",
     .u = kUFormsThreeFour,
     .v = u" v = m21 z1 * y  m22 z2 * y  m23 z3 * y  m20 * zz",
     .w = u" w = m31 z1 * z  m32 z2 * z  m33 z3 * z  m30 * zz"},
    {.header = u"Matrix 5:",
     .u = u" u = (m11 z1 + m12 z1 + m13 z1) * x  m10 * zz",
     .v = u" v = (m21 z2 + m22 z2 + m23 z2) * y  m20 * zz",
     .w = u" w = (m31 z3 + m32 z3 + m33 z3) * z  m30 * zz"},
    {.header = u"Matrix; 6:",
     .u = u" u = m11 z1 * x + m10",
     .v = u" v = m21 z2 * y + m20",
     .w = u" w = m31 z3 * z + m30"},
});
// clang-format on

}  // namespace

QString matrixText(int matrixNr) {
    if (matrixNr < 1 || matrixNr > static_cast<int>(kMatrixForms.size())) {
        return {};
    }
    const MatrixFormText& form = kMatrixForms[static_cast<std::size_t>(matrixNr - 1)];
    const std::array<std::u16string_view, 4> rows = {form.header, form.u, form.v, form.w};
    return QStringView(kLineBreak).toString() + joinLines(rows);
}

}  // namespace fraktale
