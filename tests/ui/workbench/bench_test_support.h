// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for the workbench's tests: a main window with its workbench, pointer and wheel input.
#pragma once

#include <QMouseEvent>
#include <QWheelEvent>
#include <memory>

#include "engine/number_text.h"
#include "window_test_support.h"
#include "workbench.h"

namespace fraktale::test {

// The main window as the program opens it: with its workbench, shown (offscreen in the suite).
struct BenchWindow {
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<Workbench> bench;
    PassLog log;

    BenchWindow() {
        useGermanLocale();
        window = std::make_unique<MainWindow>();
        bench = std::make_unique<Workbench>(*window);
        window->generator().setPassObserver(&log);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) {
            qFatal("the main window did not come up");
        }
    }
    ~BenchWindow() {
        window->generator().setPassObserver(nullptr);
        bench.reset();
        window.reset();
    }

    MainWindow& operator*() { return *window; }
    Generator& generator() { return window->generator(); }
    DrawingSurface* picture() { return surface(*window); }
    QString text(const QString& name) { return field(*window, name)->text(); }
    void setText(const QString& name, const QString& text) { field(*window, name)->setText(text); }
};

// A field text of the German window read as a number.
inline double germanNumber(const QString& text) {
    const auto value = readDouble(text.toStdString(), NumberFormat::german());
    if (!value) {
        qFatal("not a number: %s", qPrintable(text));
    }
    return *value;
}

// Moves the pointer over the surface without a button and returns what the mouse display shows.
inline QPointF mouseDisplayAt(BenchWindow& w, QPointF pixel) {
    DrawingSurface* picture = w.picture();
    QMouseEvent move(QEvent::MouseMove, pixel, picture->mapToGlobal(pixel), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(picture, &move);
    return {germanNumber(w.text("txt_Maus_x")), germanNumber(w.text("txt_Maus_y"))};
}

// The point of the fractal that a pixel shows: its surface coordinate less the offsets in force.
inline QPointF fractalPointAt(BenchWindow& w, QPointF pixel) {
    const QPointF shown = mouseDisplayAt(w, pixel);
    return shown -
           QPointF(germanNumber(w.text("txt_x_offset")), germanNumber(w.text("txt_y_offset")));
}

inline void turnWheel(QWidget* widget, QPointF pixel, int angle) {
    QWheelEvent wheel(pixel, widget->mapToGlobal(pixel), QPoint(), QPoint(0, angle), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

inline void drag(QWidget* widget, QPoint from, QPoint to) {
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(widget, to);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, to);
}

}  // namespace fraktale::test
