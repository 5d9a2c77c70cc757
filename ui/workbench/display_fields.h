// SPDX-License-Identifier: GPL-3.0-or-later
// Display fields: a long number text written by the program shows its beginning.
#pragma once

#include <initializer_list>

class QLineEdit;

namespace fraktale {

// A text set by the program leaves the cursor at its end, and a narrow right-aligned field then
// shows the last digits of "-123456,789012345": the sign and the leading digits matter more.
// Each text the program sets moves the cursor to the start; what the user types stays as typed.
void showBeginningOfProgramTexts(std::initializer_list<QLineEdit*> fields);

}  // namespace fraktale
