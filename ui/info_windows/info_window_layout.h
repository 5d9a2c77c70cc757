// SPDX-License-Identifier: GPL-3.0-or-later
// Layouts of the three information windows: names, captions, sizes and colours.
#pragma once

#include <QRect>
#include <QRgb>
#include <QSize>

#include <optional>

namespace fraktale {

// Places and sizes are in twips, measured in the window's client area, as the layouts were
// designed; twipsToPixels converts them for a 96 dpi screen.
struct InfoWindowLayout {
    const char* windowName;
    const char* fieldName;
    const char* caption;
    QSize clientTwips;
    QRect fieldTwips;
    // Sizable with minimise and maximise buttons; otherwise fixed, with a close button only.
    bool sizable;
    bool verticalScrollBar;                // without it the field has no scroll bars at all
    bool wrapLines;                        // wrap long lines at the field's width
    std::optional<QRgb> windowBackground;  // unset: the toolkit's default
    std::optional<QRgb> fieldBackground;
};

constexpr int twipsToPixels(int twips) {
    return twips / 15;
}

inline constexpr InfoWindowLayout kRulesLayout = {
    .windowName = "frm_Regeln",
    .fieldName = "txt_Regeln",
    .caption = "Regeln",
    .clientTwips = {6660, 5730},
    .fieldTwips = {240, 120, 6255, 5295},
    .sizable = true,
    .verticalScrollBar = true,
    .wrapLines = true,
    .windowBackground = std::nullopt,
    .fieldBackground = std::nullopt,
};

// The green window background shows as a frame around the light red field.
inline constexpr InfoWindowLayout kExamplesLayout = {
    .windowName = "frm_Beispiele",
    .fieldName = "txt_Beispiele",
    .caption = "Beispiele",
    .clientTwips = {6135, 8340},
    .fieldTwips = {360, 120, 5415, 7935},
    .sizable = false,
    .verticalScrollBar = true,
    .wrapLines = true,
    .windowBackground = qRgb(0, 255, 0),
    .fieldBackground = qRgb(255, 192, 192),
};

// Not to be confused with the main window's own txt_Matrix, which shows only the number.
// The rows are not wrapped: in common default fonts a row is wider than the field, and wrapped
// rows would push the w row below the bottom of a field that has no scroll bar. Instead the
// field's font shrinks until the widest row fits.
inline constexpr InfoWindowLayout kMatrixLayout = {
    .windowName = "frm_Matrizen",
    .fieldName = "txt_Matrix",
    .caption = "Matrizen",
    .clientTwips = {4215, 1740},
    .fieldTwips = {240, 120, 3735, 1335},
    .sizable = false,
    .verticalScrollBar = false,
    .wrapLines = false,
    .windowBackground = std::nullopt,
    .fieldBackground = std::nullopt,
};

}  // namespace fraktale
