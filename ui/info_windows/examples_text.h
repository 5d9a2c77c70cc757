// SPDX-License-Identifier: GPL-3.0-or-later
// Worked examples shown in the examples window frm_Beispiele.
#pragma once

#include <QString>

namespace fraktale {

// The whole examples text, lines joined by CR LF; the same on every call.
const QString& examplesText();

}  // namespace fraktale
