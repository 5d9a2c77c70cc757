// SPDX-License-Identifier: GPL-3.0-or-later
// Why a file could not be read or written, in the renderer's own German words.
#pragma once

#include <string>

namespace fraktale {

// The reason for an errno value, such as "kein Platz mehr auf dem Datenträger". The C library's
// texts are English without a German locale, so the common reasons have words of their own;
// any other shows the error's symbolic name.
std::string systemErrorReason(int errorNumber);

}  // namespace fraktale
