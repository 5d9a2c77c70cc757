// SPDX-License-Identifier: GPL-3.0-or-later
// How a message quotes a text the user gave: short enough for one line of a message.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace fraktale {

// Longer texts are cut after this many bytes, at the start of a whole UTF-8 character.
inline constexpr std::size_t kShownTextLength = 40;

// The text as a message quotes it: cut with "…" when it is longer than kShownTextLength.
std::string shownText(std::string_view text);

}  // namespace fraktale
