// SPDX-License-Identifier: GPL-3.0-or-later
// Layout table: every control of the main window with its kind, place, text, flags and colours.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "engine/palette.h"
#include "twips.h"

namespace fraktale {

enum class ControlKind : std::uint8_t { Label, TextField, Button, CheckBox, Surface };

// Combinable properties of a control.
enum ControlFlag : std::uint8_t {
    kNoFlags = 0,
    kBold = 1 << 0,         // "MS Sans Serif" 9.75 pt, weight 700
    kRegular = 1 << 1,      // the same face at weight 400
    kAlignRight = 1 << 2,   // text fields
    kAlignCenter = 1 << 3,  // text fields
    kLocked = 1 << 4,       // the user cannot edit the text
};

struct Control {
    ControlKind kind;
    std::string_view name;    // object name
    std::string_view text{};  // caption or initial text, UTF-8
    TwipsRect rect;           // in the client area, below the menu bar
    std::uint8_t flags = kNoFlags;
    std::optional<Rgb> background{};  // none: the toolkit's colours
    std::string_view toolTip{};
};

// The window's background, which every label and check box shares.
inline constexpr Rgb kWindowRed{192, 0, 0};
// The client area below the menu bar, in twips.
inline constexpr int kClientWidthTwips = 11910;
inline constexpr int kClientHeightTwips = 9345;

std::span<const Control> controlTable();
const Control* findControl(std::string_view name);

// Object names in the order the keyboard focus moves through them; Start comes first.
std::span<const std::string_view> focusOrder();

}  // namespace fraktale
