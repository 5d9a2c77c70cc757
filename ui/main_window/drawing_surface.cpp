// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing surface: keeps the picture in its own image and maps user coordinates to pixels.
#include "drawing_surface.h"

#include <QMouseEvent>
#include <QPainter>

namespace fraktale {

DrawingSurface::DrawingSurface(QSize size, Rgb background, QWidget* parent)
    : QWidget(parent),
      m_image(size, QImage::Format_RGB32),
      m_touched(size.width(), size.height()),
      m_background(background) {
    // Its size never changes, whatever asks it to: the picture maps onto exactly these pixels.
    setFixedSize(size);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_image.fill(m_background.argb());
}

PixelCanvas DrawingSurface::canvas() {
    // bits() on the unshared image hands out its own buffer without copying it.
    return {reinterpret_cast<std::uint32_t*>(m_image.bits()), m_image.width(), m_image.height(),
            m_image.bytesPerLine() / 4, &m_touched};
}

PixelMapping DrawingSurface::mapping() const {
    return PixelMapping(m_viewport, m_image.width(), m_image.height());
}

QPointF DrawingSurface::toUser(QPointF pixel) const {
    const PixelMapping map = mapping();
    return {map.userX(pixel.x()), map.userY(pixel.y())};
}

void DrawingSurface::plot(double x, double y, Rgb colour) {
    if (const auto pixel = mapping().toPixel(x, y)) {
        canvas().set(*pixel, colour.argb());
        update(pixel->x, pixel->y, 1, 1);
    }
}

void DrawingSurface::clear() {
    const PixelCanvas pixels = canvas();
    m_touched.clear(pixels.pixels, pixels.stride, pixels.width, pixels.height, m_background.argb());
    update();
}

void DrawingSurface::setBackground(Rgb colour) {
    if (colour == m_background) {
        clear();  // only what was drawn differs from it
        return;
    }
    m_background = colour;
    m_image.fill(m_background.argb());
    m_touched.forgetAll();
    update();
}

void DrawingSurface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), m_image, event->rect());
}

void DrawingSurface::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(event->position());
    QWidget::mouseMoveEvent(event);
}

}  // namespace fraktale
