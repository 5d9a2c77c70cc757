// SPDX-License-Identifier: GPL-3.0-or-later
// An example chosen from the context menu: its first settings over the window's own.
#include "example_settings.h"

namespace fraktale {

Settings exampleSettings(const Settings& current, const Example& example,
                         const NumberFormat& format) {
    Settings settings = current;
    applyExample(settings, example, format);
    const FieldTexts start = initialFieldTexts(format);
    for (const Field field : {Field::txt_x_Start, Field::txt_y_Start, Field::txt_z_Start,
                              Field::txt_x_offset, Field::txt_y_offset}) {
        settings.text(field) = start[fieldIndex(field)];
    }
    return settings;
}

}  // namespace fraktale
