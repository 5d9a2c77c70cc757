// SPDX-License-Identifier: GPL-3.0-or-later
// Default field texts of the renderer: the window's grid, but scales that show the fractal.
#include "render_settings.h"

#include <string_view>

namespace fraktale::cli {

namespace {

struct DefaultText {
    Field field;
    std::string_view text;
};

constexpr DefaultText kDefaultTexts[] = {
    {.field = Field::txt_1_1, .text = "0.6"},
    {.field = Field::txt_2_1, .text = "0.7"},
    {.field = Field::txt_3_1, .text = "0.2"},
    {.field = Field::txt_1_2, .text = "0.1"},
    {.field = Field::txt_2_2, .text = "0.5"},
    {.field = Field::txt_3_2, .text = "0.9"},
    {.field = Field::txt_1_3, .text = "0.8"},
    {.field = Field::txt_2_3, .text = "0.3"},
    {.field = Field::txt_3_3, .text = "0.4"},
    {.field = Field::txt_1_0, .text = "-1"},
    {.field = Field::txt_2_0, .text = "0"},
    {.field = Field::txt_3_0, .text = "1"},
    {.field = Field::txt_x_Start, .text = "0.01"},
    {.field = Field::txt_y_Start, .text = "0.02"},
    {.field = Field::txt_z_Start, .text = "0.03"},
    {.field = Field::txt_sym, .text = "3"},
    // The window starts at 1000000, where every orbit shrinks to a few pixels; a picture made
    // without a window should show something.
    {.field = Field::txt_x_scala, .text = "10"},
    {.field = Field::txt_y_scala, .text = "10"},
    {.field = Field::txt_x_offset, .text = "0"},
    {.field = Field::txt_y_offset, .text = "0"},
};

}  // namespace

std::array<std::string, kFieldCount> RenderSettings::defaultFieldTexts() {
    std::array<std::string, kFieldCount> texts;
    for (const DefaultText& entry : kDefaultTexts) {
        texts[static_cast<std::size_t>(entry.field)] = std::string(entry.text);
    }
    return texts;
}

}  // namespace fraktale::cli
