// SPDX-License-Identifier: GPL-3.0-or-later
// The German manual page fraktale-render(1), made from the same table as the help.
#pragma once

#include <string>

namespace fraktale::cli {

// The page in man(7) markup, UTF-8.
std::string manualPage();

}  // namespace fraktale::cli
