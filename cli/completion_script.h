// SPDX-License-Identifier: GPL-3.0-or-later
// The bash completion of fraktale-render, made from the same table as the help.
#pragma once

#include <string>

namespace fraktale::cli {

// A bash script that defines the completion function and registers it for fraktale-render.
std::string completionScript();

}  // namespace fraktale::cli
