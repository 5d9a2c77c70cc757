// SPDX-License-Identifier: GPL-3.0-or-later
// Window settings: everything a Start of the window depends on, as one comparable value.
#include "window_settings.h"

#include <algorithm>
#include <stdexcept>

namespace fraktale {

namespace {

std::size_t indexOf(Field field) {
    const auto* found = std::ranges::find(kSettingFields, field);
    if (found == kSettingFields.end()) {
        throw std::out_of_range("no setting field");
    }
    return static_cast<std::size_t>(found - kSettingFields.begin());
}

}  // namespace

std::string& WindowSettings::text(Field field) {
    return texts[indexOf(field)];
}

const std::string& WindowSettings::text(Field field) const {
    return texts[indexOf(field)];
}

}  // namespace fraktale
