// SPDX-License-Identifier: GPL-3.0-or-later
// How the renderer's messages show names and values: quoted, one line, bad bytes escaped.
#pragma once

#include <string>
#include <string_view>

namespace fraktale {

// A file name in German quotes, whole (the user must recognise it), as oneLine shows it.
std::string quotedName(std::string_view name);

// An option value in German quotes, cut as the field messages cut their texts, as oneLine
// shows it.
std::string quotedValue(std::string_view value);

// A message as it is printed: control characters (a line break in a name) become '?', and
// bytes that are no UTF-8 show as \xFF, so the line stays one line of readable text. What it
// gives back it leaves as it is.
std::string oneLine(std::string_view message);

}  // namespace fraktale
