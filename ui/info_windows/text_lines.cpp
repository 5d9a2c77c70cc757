// SPDX-License-Identifier: GPL-3.0-or-later
// Joins the stored lines of an information text into the text its field shows.
#include "text_lines.h"

namespace fraktale {

QString joinLines(std::span<const std::u16string_view> lines) {
    QString text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            text += QStringView(kLineBreak);
        }
        text += QStringView(lines[i]);
    }
    return text;
}

}  // namespace fraktale
