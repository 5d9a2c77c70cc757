// SPDX-License-Identifier: GPL-3.0-or-later
// Settings whose orbit recovers now and then: for tests of what recoveries clear and keep.
#pragma once

#include <utility>

#include "engine/settings.h"

namespace fraktale::testing_support {

// Matrix form 1, formula 1 and a stretching z row: from seed 3, 49 recoveries in 100000 passes,
// each of which clears the window's picture. Field texts with a decimal point.
inline Settings rareRecoveries() {
    Settings settings;
    settings.Matrix_Nr = 1;
    settings.Fktn = 1;
    const std::pair<Field, const char*> texts[] = {
        {Field::txt_1_1, "0.5"},    {Field::txt_2_1, "0"},     {Field::txt_3_1, "0"},
        {Field::txt_1_2, "0"},      {Field::txt_2_2, "0.5"},   {Field::txt_3_2, "0"},
        {Field::txt_1_3, "0"},      {Field::txt_2_3, "0"},     {Field::txt_3_3, "2.2"},
        {Field::txt_x_scala, "10"}, {Field::txt_y_scala, "10"}};
    for (const auto& [field, text] : texts) {
        settings.text(field) = text;
    }
    return settings;
}

}  // namespace fraktale::testing_support
