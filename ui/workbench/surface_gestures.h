// SPDX-License-Identifier: GPL-3.0-or-later
// Gestures on the drawing surface: zoom rectangle, wheel, context menu by mouse and keyboard.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointF>

#include "zoom.h"

class QRubberBand;
class QWidget;

namespace fraktale {

// Watches the surface through an event filter, so the surface itself stays as it is. The
// rubber band is a child widget over the surface, never part of the kept picture. Mouse moves
// go on to the surface (the mouse display), whatever a drag does.
class SurfaceGestures : public QObject {
    Q_OBJECT

public:
    explicit SurfaceGestures(QWidget* surface);

    bool dragging() const { return m_dragging; }
    QRubberBand* rubberBand() const { return m_band; }

signals:
    // A left-button drag ended farther than a click from where it began.
    void rectangleChosen(fraktale::PixelRect rect);
    // Whole wheel steps: positive away from the user (closer), negative towards (farther).
    void wheelTurned(QPointF pixel, int steps);
    // The right button, the context-menu key or Shift+F10.
    void contextMenuWanted(QPoint globalPosition);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PixelRect bandFor(QPointF pointer) const;
    void cancelDrag();

    QWidget* m_surface;
    QRubberBand* m_band;
    bool m_dragging = false;
    QPointF m_press;
    int m_wheelAngle = 0;  // eighths of a degree not yet turned into a step
};

}  // namespace fraktale
