// SPDX-License-Identifier: GPL-3.0-or-later
// How the renderer's messages show names and values: quoted, one line, bad bytes escaped.
#include "message_text.h"

#include <cstdio>

#include "engine/shown_text.h"

namespace fraktale {

namespace {

// The length of the well-formed UTF-8 character at the start of text, or 0.
std::size_t utf8Length(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;   // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return 0;
        }
    }
    return length;
}

}  // namespace

std::string quotedName(std::string_view name) {
    return "„" + oneLine(name) + "“";
}

std::string quotedValue(std::string_view value) {
    return "„" + oneLine(shownText(value)) + "“";
}

std::string oneLine(std::string_view message) {
    std::string line;
    while (!message.empty()) {
        const auto c = static_cast<unsigned char>(message[0]);
        std::size_t length = 1;
        if (c < 0x20 || c == 0x7F) {
            line += '?';
        } else if (c < 0x80) {
            line += message[0];
        } else if ((length = utf8Length(message)) != 0) {
            line.append(message.substr(0, length));
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            line += escaped;
            length = 1;
        }
        message.remove_prefix(length);
    }
    return line;
}

}  // namespace fraktale
