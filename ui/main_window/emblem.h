// SPDX-License-Identifier: GPL-3.0-or-later
// Corner emblem: a circle, five lines and an arc that the main window paints in window units.
#pragma once

#include <QPointF>

class QPainter;

namespace fraktale {

// Points in window units (twips), each rounded to single precision as the figure is built.
struct EmblemGeometry {
    float a = 0, b = 0, c = 0;  // circle centre and radius
    float s = 0;                // c times the square root of 3: the arc's radius
    QPointF p[8]{};             // P1..P7; p[0] unused
};

EmblemGeometry emblemGeometry(float a, float b, float c);

// Draws the figure with a one-pixel pen in the given colour (components 0..255) on a painter
// that works in pixels; the painter's pen is the same afterwards.
void Draw_Emblem(QPainter& painter, float a, float b, float c, int red, int green, int blue);

// Where the main window puts it: below the surface, right of the mouse display.
inline constexpr float kEmblemX = 11000, kEmblemY = 8700, kEmblemSize = 200;

}  // namespace fraktale
