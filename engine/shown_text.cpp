// SPDX-License-Identifier: GPL-3.0-or-later
// How a message quotes a text the user gave: short enough for one line of a message.
#include "shown_text.h"

namespace fraktale {

std::string shownText(std::string_view text) {
    if (text.size() <= kShownTextLength) {
        return std::string(text);
    }
    std::size_t cut = kShownTextLength;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;  // keep whole UTF-8 characters
    }
    return std::string(text.substr(0, cut)) + "…";
}

}  // namespace fraktale
