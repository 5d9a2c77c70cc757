// SPDX-License-Identifier: GPL-3.0-or-later
// The eleven worked examples: their first settings, as the examples window gives them.
#include "examples.h"

#include "coefficients.h"

namespace fraktale {

namespace {

// The examples window writes scales with a decimal comma ("1,000" is 1) and its grid is read as
// a decimal-comma window reads it. Example 4 names no symmetry and no scales; a user coming from
// example 3 keeps 9 and 1. Example 11 prints its grid as "0.6 0.7 0.2 ...", which a decimal-comma
// window reads as 6, 7, 2: those values draw its jet, while 0.6 ... collapses to a dot.
constexpr std::array<Example, kExampleCount> kExamples{{
    {.number = 1,
     .name = "Dreiecks-Flocke",
     .Matrix_Nr = 2,
     .Fktn = 7,
     .Eigen = true,
     .Wechsel = false,
     .Zykl = false,
     .symmetry = 3,
     .scale = 1,
     .fx = {5, 0, 0},
     .fy = {0, 5, 0},
     .fz = {0, 0, 0},
     .a = {1, 0, 0}},
    {.number = 2,
     .name = "Orchidee",
     .Matrix_Nr = 2,
     .Fktn = 7,
     .Eigen = true,
     .Wechsel = true,
     .Zykl = true,
     .symmetry = 5,
     .scale = 1,
     .fx = {9, 0, 0},
     .fy = {0, 5, 0},
     .fz = {0, 0, 0},
     .a = {3, 0, 0}},
    {.number = 3,
     .name = "Zahnrad",
     .Matrix_Nr = 2,
     .Fktn = 7,
     .Eigen = true,
     .Wechsel = true,
     .Zykl = true,
     .symmetry = 9,
     .scale = 1,
     .fx = {9, 0, 0},
     .fy = {0, 5, 0},
     .fz = {0, 0, 0},
     .a = {0, 0, 1}},
    {.number = 4,
     .name = "Ornament",
     .Matrix_Nr = 2,
     .Fktn = 7,
     .Eigen = true,
     .Wechsel = false,
     .Zykl = false,
     .symmetry = 9,
     .scale = 1,
     .fx = {5, 0, 0},
     .fy = {0, 5, 0},
     .fz = {0, 0, 0},
     .a = {0, 5, 5}},
    {.number = 5,
     .name = "Fußball",
     .Matrix_Nr = 3,
     .Fktn = 7,
     .Eigen = true,
     .Wechsel = false,
     .Zykl = false,
     .symmetry = 5,
     .scale = 1,
     .fx = {0, 5, 5},
     .fy = {0, 5, 5},
     .fz = {0, 0, 0},
     .a = {1, 9, 0}},
    {.number = 6,
     .name = "Spiralen",
     .Matrix_Nr = 5,
     .Fktn = 4,
     .Eigen = false,
     .Wechsel = false,
     .Zykl = false,
     .symmetry = 1,
     .scale = 10,
     .fx = {0, 0, 0},
     .fy = {0, 0, 0},
     .fz = {0, 0, 0},
     .a = {1, 1, 1}},
    {.number = 7,
     .name = "Schmetterling",
     .Matrix_Nr = 1,
     .Fktn = 6,
     .Eigen = false,
     .Wechsel = false,
     .Zykl = false,
     .symmetry = 1,
     .scale = 10,
     .fx = {0, 0, 0},
     .fy = {0, 0, 0},
     .fz = {0, 0, 0},
     .a = {1, 1, 1}},
    {.number = 8,
     .name = "Fliege",
     .Matrix_Nr = 1,
     .Fktn = 6,
     .Eigen = false,
     .Wechsel = false,
     .Zykl = true,
     .symmetry = 3,
     .scale = 10,
     .fx = {0, 0, 0},
     .fy = {0, 0, 0},
     .fz = {0, 0, 0},
     .a = {1, 2, 3}},
    {.number = 9,
     .name = "Silberfischchen",
     .Matrix_Nr = 1,
     .Fktn = 8,
     .Eigen = true,
     .Wechsel = true,
     .Zykl = true,
     .symmetry = 3,
     .scale = 10,
     .fx = {1, 0, 0},
     .fy = {2, 5, 0},
     .fz = {5, 1, 0},
     .a = {5, 1, 1}},
    {.number = 10,
     .name = "Libellenlarve",
     .Matrix_Nr = 1,
     .Fktn = 8,
     .Eigen = true,
     .Wechsel = true,
     .Zykl = true,
     .symmetry = 3,
     .scale = 10,
     .fx = {1, 0, 0},
     .fy = {5, 5, 0},
     .fz = {5, 1, 0},
     .a = {5, 1, 1}},
    {.number = 11,
     .name = "Düsenjäger",
     .Matrix_Nr = 1,
     .Fktn = 8,
     .Eigen = true,
     .Wechsel = false,
     .Zykl = false,
     .symmetry = 3,
     .scale = 1,
     .fx = {6, 7, 2},
     .fy = {1, 5, 9},
     .fz = {8, 3, 4},
     .a = {-1, 0, 1}},
}};

}  // namespace

// Returns the whole table as a fixed-extent span. The array is a namespace-scope constant, so the
// span stays valid for the life of the program.
std::span<const Example, kExampleCount> examples() {
    return kExamples;
}

// Maps the 1-based example number to a table index; for example, 11 gives index 10, "Düsenjäger".
// The at call throws std::out_of_range for any number outside 1..kExampleCount; 0 becomes the
// largest size_t after the cast and is caught the same way.
const Example& example(int number) {
    return kExamples.at(static_cast<std::size_t>(number - 1));
}

// Builds fifteen texts in a fixed order: symmetry, the x scale, the y scale, then the twelve grid
// fields row by row. Both scale fields get the same value, and the integer symmetry is written
// through the same double writer as the rest.
std::vector<FieldText> exampleFieldTexts(const Example& chosen, const NumberFormat& format) {
    std::vector<FieldText> texts{
        {Field::txt_sym, writeDouble(chosen.symmetry, format)},
        {Field::txt_x_scala, writeDouble(chosen.scale, format)},
        {Field::txt_y_scala, writeDouble(chosen.scale, format)},
    };
    // The example's rows are taken in the order gridRow numbers them (0: f(x), 1: f(y), 2: f(z),
    // 3: a). This way row r, column c pairs with gridRow(r)[c]: row 3, column 0 is a[0] and lands
    // in txt_1_0.
    const std::array<const std::array<double, 3>*, kGridRows> rows{&chosen.fx, &chosen.fy,
                                                                   &chosen.fz, &chosen.a};
    for (std::size_t row = 0; row < kGridRows; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            // For example 11, row 0 writes 6, 7 and 2 into txt_1_1, txt_2_1 and txt_3_1, in the
            // caller's number format.
            texts.push_back(
                {gridRow(row)[column].field, writeDouble((*rows[row])[column], format)});
        }
    }
    return texts;
}

// The matrix, the formula and the three switches are set as values. Everything the examples window
// enters as text goes through exampleFieldTexts, so applying an example and filling the window
// yield the same field texts. Settings the example does not name are not touched.
void applyExample(Settings& settings, const Example& chosen, const NumberFormat& format) {
    settings.Matrix_Nr = chosen.Matrix_Nr;
    settings.Fktn = chosen.Fktn;
    settings.Eigen = chosen.Eigen;
    settings.Wechsel = chosen.Wechsel;
    settings.Zykl = chosen.Zykl;
    // The returned vector is a temporary that lives until the loop ends. Each text can therefore
    // be moved into the settings instead of copied.
    for (auto& [field, text] : exampleFieldTexts(chosen, format)) {
        settings.text(field) = std::move(text);
    }
}

}  // namespace fraktale
