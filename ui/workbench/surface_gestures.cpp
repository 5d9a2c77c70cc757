// SPDX-License-Identifier: GPL-3.0-or-later
// Gestures on the drawing surface: zoom rectangle, wheel, context menu by mouse and keyboard.
#include "surface_gestures.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRubberBand>
#include <QWheelEvent>
#include <QWidget>
#include <cmath>

namespace fraktale {

namespace {

constexpr int kAnglePerStep = 120;  // one notch of a common wheel, in eighths of a degree

// toAlignedRect takes the smallest integer rectangle covering the floating one, e.g. x 10.4 with
// width 20.2 spans 10.4 to 30.6 and becomes x 10, width 21.
QRect shownRect(const PixelRect& rect) {
    return QRectF(rect.x, rect.y, rect.width, rect.height).toAlignedRect();
}

}  // namespace

// The surface is the QObject parent, so the gestures go with it; the band starts hidden, and the
// filter is installed only once the band exists.
SurfaceGestures::SurfaceGestures(QWidget* surface)
    : QObject(surface),
      m_surface(surface),
      m_band(new QRubberBand(QRubberBand::Rectangle, surface)) {
    m_band->setObjectName(QStringLiteral("Zoom_Rahmen"));
    m_band->hide();
    surface->installEventFilter(this);
}

// The band runs from the press point to the pointer, shaped by proportionalRect with the surface's
// current size, for both the shown band and the emitted rectangle.
PixelRect SurfaceGestures::bandFor(QPointF pointer) const {
    return proportionalRect(m_press.x(), m_press.y(), pointer.x(), pointer.y(),
                            {m_surface->width(), m_surface->height()});
}

// m_press is kept; only a new left press replaces it.
void SurfaceGestures::cancelDrag() {
    m_dragging = false;
    m_band->hide();
}

bool SurfaceGestures::eventFilter(QObject* watched, QEvent* event) {
    // Events of any other object pass through untouched.
    if (watched != m_surface) {
        return false;
    }
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // Other buttons go on to the surface, so a right press can still lead to a ContextMenu
            // event.
            if (mouse->button() != Qt::LeftButton) {
                return false;
            }
            m_dragging = true;
            m_press = mouse->position();
            // The left press is consumed, so the surface itself never sees it.
            return true;
        }
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (m_dragging) {
                const QPointF moved = mouse->position() - m_press;
                // A pointer back within click distance of the press hides the band again, so it
                // only shows while the drag is a real rectangle.
                if (isClick(moved.x(), moved.y())) {
                    m_band->hide();
                } else {
                    m_band->setGeometry(shownRect(bandFor(mouse->position())));
                    m_band->show();
                }
            }
            return false;  // the mouse display follows the pointer during a drag too
        }
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // A left release with no drag begun on the surface passes on.
            if (mouse->button() != Qt::LeftButton || !m_dragging) {
                return false;
            }
            cancelDrag();
            const QPointF moved = mouse->position() - m_press;
            // The rectangle ends at the release point; a release within click distance emits
            // nothing but is still consumed.
            if (!isClick(moved.x(), moved.y())) {
                emit rectangleChosen(bandFor(mouse->position()));
            }
            return true;
        }
        case QEvent::Wheel: {
            const auto* wheel = static_cast<QWheelEvent*>(event);
            // Fine-grained wheels send parts of a notch; they add up to whole steps.
            m_wheelAngle += wheel->angleDelta().y();
            // Integer division truncates towards zero, so the remainder keeps its sign: 40 then 90
            // give 130, one step and 10 left; -130 gives -1 step and -10 left.
            const int steps = m_wheelAngle / kAnglePerStep;
            m_wheelAngle -= steps * kAnglePerStep;
            if (steps != 0) {
                emit wheelTurned(wheel->position(), steps);
            }
            // The wheel event is consumed even when it has not yet made a whole step.
            return true;
        }
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Escape only ends a drag; without one it passes on.
            if (key->key() == Qt::Key_Escape && m_dragging) {
                cancelDrag();
                return true;
            }
            // The modifiers must match exactly, so Ctrl with the menu key or Ctrl+Shift+F10 do not
            // open the menu.
            const bool menuKey = key->key() == Qt::Key_Menu && key->modifiers() == Qt::NoModifier;
            const bool shiftF10 =
                key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier;
            // During a drag these keys pass on and no menu opens.
            if ((menuKey || shiftF10) && !m_dragging) {
                emit contextMenuWanted(m_surface->mapToGlobal(m_surface->rect().center()));
                return true;
            }
            return false;
        }
        case QEvent::KeyRelease:
            // The press opened the menu; the release must not open it a second time.
            return static_cast<QKeyEvent*>(event)->key() == Qt::Key_Menu;
        case QEvent::ContextMenu: {
            const auto* request = static_cast<QContextMenuEvent*>(event);
            // The request is consumed even during a drag, so no other menu opens then.
            if (!m_dragging) {
                // A mouse request opens at the pointer; a keyboard or other request opens at the
                // centre of the surface.
                emit contextMenuWanted(request->reason() == QContextMenuEvent::Mouse
                                           ? request->globalPos()
                                           : m_surface->mapToGlobal(m_surface->rect().center()));
            }
            return true;
        }
        default:
            return false;
    }
}

}  // namespace fraktale
