// SPDX-License-Identifier: GPL-3.0-or-later
// Which input fields of the window a command-line option or an example fills.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/fields.h"

namespace fraktale {

// The fields of one option, left to right; a list value fills them in this order.
struct FieldTarget {
    std::array<Field, 3> fields{};
    std::size_t count = 0;
    bool oneFillsAll = false;  // a single value fills every field (both scales)
};

inline constexpr FieldTarget kRowFx{.fields = {Field::txt_1_1, Field::txt_2_1, Field::txt_3_1},
                                    .count = 3};
inline constexpr FieldTarget kRowFy{.fields = {Field::txt_1_2, Field::txt_2_2, Field::txt_3_2},
                                    .count = 3};
inline constexpr FieldTarget kRowFz{.fields = {Field::txt_1_3, Field::txt_2_3, Field::txt_3_3},
                                    .count = 3};
inline constexpr FieldTarget kRowA{.fields = {Field::txt_1_0, Field::txt_2_0, Field::txt_3_0},
                                   .count = 3};
inline constexpr FieldTarget kStartFields{
    .fields = {Field::txt_x_Start, Field::txt_y_Start, Field::txt_z_Start}, .count = 3};
inline constexpr FieldTarget kSymmetry{.fields = {Field::txt_sym}, .count = 1};
inline constexpr FieldTarget kScales{
    .fields = {Field::txt_x_scala, Field::txt_y_scala}, .count = 2, .oneFillsAll = true};
inline constexpr FieldTarget kOffsets{.fields = {Field::txt_x_offset, Field::txt_y_offset},
                                      .count = 2};

}  // namespace fraktale
