// SPDX-License-Identifier: GPL-3.0-or-later
// The German usage text of fraktale-render.
#pragma once

#include <string_view>

namespace fraktale::cli {

std::string_view helpText();

}  // namespace fraktale::cli
