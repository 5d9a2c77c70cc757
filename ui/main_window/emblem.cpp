// SPDX-License-Identifier: GPL-3.0-or-later
// Corner emblem: a circle, five lines and an arc that the main window paints in window units.
#include "emblem.h"

#include <QPainter>
#include <cmath>
#include <numbers>

#include "twips.h"

namespace fraktale {

namespace {

// Qt measures arcs in sixteenths of a degree, counter-clockwise on the screen from 3 o'clock.
int sixteenthsOfDegree(double radians) {
    return static_cast<int>(std::lround(radians * 180 / std::numbers::pi * 16));
}

}  // namespace

EmblemGeometry emblemGeometry(float a, float b, float c) {
    // Every value is stored in single precision and later points build on the stored ones, so
    // the figure has the same corners wherever it is drawn.
    const float r3 = static_cast<float>(std::sqrt(3.0));
    const float s = static_cast<float>(double(c) * r3);
    float x[8] = {}, y[8] = {};
    x[1] = float(double(a) - s);
    y[1] = float(double(b) + c);
    x[2] = float(double(a) + s);
    y[2] = float(double(b) + c);
    x[3] = a;
    y[3] = float(double(b) - s - 4);  // a fixed 4 units, whatever the size
    x[4] = float(double(a) + c / 1.5);
    y[4] = float(double(b) - s / 2.0);
    x[5] = float(double(x[4]) + c / 4.0);
    y[5] = float(double(y[4]) - s / 3.0);
    x[6] = float(double(x[5]) - s / 4.0);
    y[6] = float(double(y[5]) + c / 3.0);
    x[7] = x[5];
    y[7] = float(double(y[5]) + c / 1.8);

    EmblemGeometry g{.a = a, .b = b, .c = c, .s = s};
    for (int i = 1; i <= 7; ++i) {
        g.p[i] = QPointF(x[i], y[i]);
    }
    return g;
}

void Draw_Emblem(QPainter& painter, float a, float b, float c, int red, int green, int blue) {
    const QPen savedPen = painter.pen();
    painter.setPen(QPen(QColor(red, green, blue), 1));  // a one-pixel line

    const EmblemGeometry g = emblemGeometry(a, b, c);
    const auto px = [](QPointF twips) { return toPixels(float(twips.x()), float(twips.y())); };
    const auto square = [&](QPointF centre, double radius) {
        const double r = radius / kTwipsPerPixel;
        const QPointF mid = px(centre);
        return QRectF(mid.x() - r, mid.y() - r, 2 * r, 2 * r);
    };

    painter.drawEllipse(square(QPointF(a, b), c));
    painter.drawLine(px(g.p[1]), px(g.p[2]));
    painter.drawLine(px(g.p[1]), px(g.p[3]));
    painter.drawLine(px(g.p[4]), px(g.p[5]));
    painter.drawLine(px(g.p[5]), px(g.p[6]));
    painter.drawLine(px(g.p[5]), px(g.p[7]));

    // From 5.6 counter-clockwise through 0 to 1.58 radians: about 129.7 degrees.
    const float start = 5.6f, end = 1.58f;
    const double span = double(end) - double(start) + 2 * std::numbers::pi;
    painter.drawArc(square(g.p[1], g.s), sixteenthsOfDegree(start), sixteenthsOfDegree(span));

    painter.setPen(savedPen);
}

}  // namespace fraktale
