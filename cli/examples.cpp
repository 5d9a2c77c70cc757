// SPDX-License-Identifier: GPL-3.0-or-later
// The examples table. Its numbers are decimal-point field texts; the examples text writes
// scales with a decimal comma ("1,000" is 1) and reads its grid as a decimal-comma window does.
#include "examples.h"

#include "field_targets.h"

namespace fraktale::cli {

namespace {

// Example 4 names no symmetry and no scales; a user coming from example 3 keeps 9 and 1.
// Example 11 prints its grid as "0.6 0.7 0.2 ...", which a decimal-comma window reads as
// 6, 7, 2: those values draw its jet, while 0.6 ... collapses to a dot.
constexpr std::array<Example, kExampleCount> kExamples{{
    {.number = 1,
     .Matrix_Nr = 2,
     .Fktn = 7,
     .Eigen = true,
     .Wechsel = false,
     .Zykl = false,
     .symmetry = "3",
     .scale = "1",
     .fx = {"5", "0", "0"},
     .fy = {"0", "5", "0"},
     .fz = {"0", "0", "0"},
     .a = {"1", "0", "0"}},
    {.number = 2,
     .Matrix_Nr = 2,
     .Fktn = 7,
     .Eigen = true,
     .Wechsel = true,
     .Zykl = true,
     .symmetry = "5",
     .scale = "1",
     .fx = {"9", "0", "0"},
     .fy = {"0", "5", "0"},
     .fz = {"0", "0", "0"},
     .a = {"3", "0", "0"}},
    {.number = 3,
     .Matrix_Nr = 2,
     .Fktn = 7,
     .Eigen = true,
     .Wechsel = true,
     .Zykl = true,
     .symmetry = "9",
     .scale = "1",
     .fx = {"9", "0", "0"},
     .fy = {"0", "5", "0"},
     .fz = {"0", "0", "0"},
     .a = {"0", "0", "1"}},
    {.number = 4,
     .Matrix_Nr = 2,
     .Fktn = 7,
     .Eigen = true,
     .Wechsel = false,
     .Zykl = false,
     .symmetry = "9",
     .scale = "1",
     .fx = {"5", "0", "0"},
     .fy = {"0", "5", "0"},
     .fz = {"0", "0", "0"},
     .a = {"0", "5", "5"}},
    {.number = 5,
     .Matrix_Nr = 3,
     .Fktn = 7,
     .Eigen = true,
     .Wechsel = false,
     .Zykl = false,
     .symmetry = "5",
     .scale = "1",
     .fx = {"0", "5", "5"},
     .fy = {"0", "5", "5"},
     .fz = {"0", "0", "0"},
     .a = {"1", "9", "0"}},
    {.number = 6,
     .Matrix_Nr = 5,
     .Fktn = 4,
     .Eigen = false,
     .Wechsel = false,
     .Zykl = false,
     .symmetry = "1",
     .scale = "10",
     .fx = {"0", "0", "0"},
     .fy = {"0", "0", "0"},
     .fz = {"0", "0", "0"},
     .a = {"1", "1", "1"}},
    {.number = 7,
     .Matrix_Nr = 1,
     .Fktn = 6,
     .Eigen = false,
     .Wechsel = false,
     .Zykl = false,
     .symmetry = "1",
     .scale = "10",
     .fx = {"0", "0", "0"},
     .fy = {"0", "0", "0"},
     .fz = {"0", "0", "0"},
     .a = {"1", "1", "1"}},
    {.number = 8,
     .Matrix_Nr = 1,
     .Fktn = 6,
     .Eigen = false,
     .Wechsel = false,
     .Zykl = true,
     .symmetry = "3",
     .scale = "10",
     .fx = {"0", "0", "0"},
     .fy = {"0", "0", "0"},
     .fz = {"0", "0", "0"},
     .a = {"1", "2", "3"}},
    {.number = 9,
     .Matrix_Nr = 1,
     .Fktn = 8,
     .Eigen = true,
     .Wechsel = true,
     .Zykl = true,
     .symmetry = "3",
     .scale = "10",
     .fx = {"1", "0", "0"},
     .fy = {"2", "5", "0"},
     .fz = {"5", "1", "0"},
     .a = {"5", "1", "1"}},
    {.number = 10,
     .Matrix_Nr = 1,
     .Fktn = 8,
     .Eigen = true,
     .Wechsel = true,
     .Zykl = true,
     .symmetry = "3",
     .scale = "10",
     .fx = {"1", "0", "0"},
     .fy = {"5", "5", "0"},
     .fz = {"5", "1", "0"},
     .a = {"5", "1", "1"}},
    {.number = 11,
     .Matrix_Nr = 1,
     .Fktn = 8,
     .Eigen = true,
     .Wechsel = false,
     .Zykl = false,
     .symmetry = "3",
     .scale = "1",
     .fx = {"6", "7", "2"},
     .fy = {"1", "5", "9"},
     .fz = {"8", "3", "4"},
     .a = {"-1", "0", "1"}},
}};

// Writes the first target.count texts of a row into the target's fields, position by position;
// where a target has fewer than three fields, only the leftmost texts are used.
void setRow(RenderSettings& settings, const FieldTarget& target,
            const std::array<std::string_view, 3>& texts) {
    for (std::size_t i = 0; i < target.count; ++i) {
        // The index runs over fields and texts together, so the table's left-to-right order
        // becomes the order of the target's fields.
        settings.text(target.fields[i]) = texts[i];
    }
}

}  // namespace

// Examples are numbered from 1 and the table from 0: example 3 is kExamples[2].
const Example& example(int number) {
    // at() checks the index, so 12 throws std::out_of_range; 0 turns into the largest size_t after
    // subtracting 1 and casting, and throws as well instead of reaching an entry.
    return kExamples.at(static_cast<std::size_t>(number - 1));
}

// The three switches are assigned, not combined with what was there, so applying example 1 after
// example 2 turns Wechsel and Zykl off again.
void applyExample(RenderSettings& settings, const Example& chosen) {
    settings.Matrix_Nr = chosen.Matrix_Nr;
    settings.Fktn = chosen.Fktn;
    settings.Eigen = chosen.Eigen;
    settings.Wechsel = chosen.Wechsel;
    settings.Zykl = chosen.Zykl;
    // The symmetry goes in as a text, the way a user types it into its field: "3" for example 1.
    settings.text(Field::txt_sym) = chosen.symmetry;
    // One scale text fills every field kScales names: example 6 writes "10" into each of them.
    for (std::size_t i = 0; i < kScales.count; ++i) {
        settings.text(kScales.fields[i]) = chosen.scale;
    }
    // Example 11's fx row, for instance, puts "6", "7" and "2" into kRowFx's fields in that order.
    setRow(settings, kRowFx, chosen.fx);
    setRow(settings, kRowFy, chosen.fy);
    setRow(settings, kRowFz, chosen.fz);
    setRow(settings, kRowA, chosen.a);
}

}  // namespace fraktale::cli
