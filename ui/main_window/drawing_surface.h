// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing surface: keeps the picture in its own image and maps user coordinates to pixels.
#pragma once

#include <QImage>
#include <QPointF>
#include <QWidget>

#include "engine/palette.h"
#include "engine/pixel_canvas.h"
#include "engine/viewport.h"

namespace fraktale {

// The run loop writes straight into the image through canvas(); the image is never shared, so
// the pixel pointer stays valid while clearing and recolouring fill it in place.
class DrawingSurface : public QWidget {
    Q_OBJECT

public:
    DrawingSurface(QSize size, Rgb background, QWidget* parent = nullptr);

    PixelCanvas canvas();
    const QImage& image() const { return m_image; }

    void setViewport(const Viewport& view) { m_viewport = view; }
    const Viewport& viewport() const { return m_viewport; }
    // User coordinates of a position on the surface, given in pixels.
    QPointF toUser(QPointF pixel) const;

    // Plots one point in user coordinates; a point outside the surface leaves no mark.
    void plot(double x, double y, Rgb colour);
    // Erases what was drawn since the last erasing; costs what was drawn, not the surface's size.
    void clear();
    // Repaints the whole surface in the new colour: the picture drawn so far is gone.
    void setBackground(Rgb colour);
    Rgb background() const { return m_background; }

signals:
    void mouseMoved(QPointF pixel);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    PixelMapping mapping() const;

    QImage m_image;
    TouchedTiles m_touched;  // what to erase when the picture is cleared
    Rgb m_background;
    Viewport m_viewport;
};

}  // namespace fraktale
