// SPDX-License-Identifier: GPL-3.0-or-later
// Table texts (UTF-8 string views) as Qt strings.
#pragma once

#include <QString>
#include <string_view>

namespace fraktale {

inline QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace fraktale
