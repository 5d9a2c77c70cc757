// SPDX-License-Identifier: GPL-3.0-or-later
// Zoom control: turns a rubber band or a wheel step into new offset and scale fields.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <functional>

#include "zoom.h"

namespace fraktale {

class Controls;
class CleanRestart;
class Generator;
class SurfaceGestures;

// The new values go into the four fields as the window's number text, the shortest that reads
// back the same single, so that the next Start reads exactly them. A view the fields cannot hold
// changes nothing and gets a short note at the pointer.
class ZoomControl : public QObject {
public:
    // viewSet is called after the fields have been written: clear and start.
    ZoomControl(Controls& controls, const Generator& generator, const CleanRestart& restart,
                SurfaceGestures& gestures, std::function<void()> viewSet);

    // The view on show, or, while a start is pending, the one the fields hold for it: zooms in
    // quick succession build on each other.
    View currentView() const;

    static QString tooCloseNote();
    static QString tooFarNote();

private:
    void zoomTo(const View& view, QPoint notePlace);
    SurfaceSize surfaceSize() const;

    Controls& m_controls;
    const Generator& m_generator;
    const CleanRestart& m_restart;
    std::function<void()> m_viewSet;
};

}  // namespace fraktale
