// Usage notes shown in the rules window frm_Regeln.
#pragma once

#include <QString>

namespace fraktale {

// The whole rules text, lines joined by CR LF; the same on every call.
const QString& rulesText();

}  // namespace fraktale
