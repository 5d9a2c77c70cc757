// SPDX-License-Identifier: GPL-3.0-or-later
// Usage notes shown in the rules window frm_Regeln.
#pragma once

#include <QString>

namespace fraktale {

// The whole rules text, lines joined by CR LF; the same on every call.
const QString& rulesText();

}  // namespace fraktale
