// SPDX-License-Identifier: GPL-3.0-or-later
// Joins the stored lines of an information text into the text its field shows.
#pragma once

#include <QString>

#include <span>
#include <string_view>

namespace fraktale {

// The texts were written for a Windows text box, so lines are separated by CR LF and the last
// line has no break after it.
inline constexpr std::u16string_view kLineBreak = u"\r\n";

QString joinLines(std::span<const std::u16string_view> lines);

}  // namespace fraktale
