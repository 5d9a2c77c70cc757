// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for the main window's tests: widgets and menu items by name, locales, pass counting.
#pragma once

#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "drawing_surface.h"
#include "engine/generator.h"
#include "main_window.h"

namespace fraktale::test {

template <class T>
T* named(QWidget& window, const QString& name) {
    T* child = window.findChild<T*>(name);
    if (!child) {
        qFatal("no %s named %s", T::staticMetaObject.className(), qPrintable(name));
    }
    return child;
}

inline QLineEdit* field(QWidget& window, const QString& name) {
    return named<QLineEdit>(window, name);
}

inline DrawingSurface* surface(QWidget& window) {
    return named<DrawingSurface>(window, QStringLiteral("Bild"));
}

inline void click(QWidget& window, const QString& name) {
    named<QAbstractButton>(window, name)->click();
}

// A menu item by name; items of an array share their name and are told apart by their index.
inline QAction* menuItem(QWidget& window, const QString& name, int index = 0) {
    for (QAction* action : window.findChildren<QAction*>(name)) {
        if (index == 0 || action->data().toInt() == index) {
            return action;
        }
    }
    qFatal("no menu item %s(%d)", qPrintable(name), index);
}

// "mnu_H_grau", or "mnu_Formel(7)" for an item of an array.
inline QString itemLabel(QWidget& window, QAction* action) {
    const bool array = window.findChildren<QAction*>(action->objectName()).size() > 1;
    return array ? QStringLiteral("%1(%2)").arg(action->objectName()).arg(action->data().toInt())
                 : action->objectName();
}

inline QStringList markedItems(QWidget& window) {
    QStringList marked;
    for (QAction* action : window.findChildren<QAction*>()) {
        if (action->isChecked()) {
            marked << itemLabel(window, action);
        }
    }
    marked.sort();
    return marked;
}

inline void useGermanLocale() {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

inline void useEnglishLocale() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// Counts the passes of every run (nested ones included) and remembers the last one.
struct PassLog : PassObserver {
    std::uint64_t total = 0;
    PassRecord first{};
    PassRecord last{};
    std::function<void(const PassRecord&)> onPass;

    void passDone(const PassRecord& record) override {
        if (total++ == 0) {
            first = record;
        }
        last = record;
        if (onPass) {
            onPass(record);
        }
    }
};

// Runs the action once from inside a run's event processing, as soon as the test holds there.
// The timer fires only while events are let through, which during a run is between two passes.
class DuringRun : public QObject {
public:
    DuringRun(std::function<bool()> ready, std::function<void()> action)
        : m_ready(std::move(ready)), m_action(std::move(action)) {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
            if (!m_done && m_ready()) {
                m_done = true;
                m_timer.stop();
                m_action();
            }
        });
        m_timer.start();
    }
    bool done() const { return m_done; }

private:
    QTimer m_timer;
    std::function<bool()> m_ready;
    std::function<void()> m_action;
    bool m_done = false;
};

// Pixels of the picture that differ from the given colour.
inline int pixelsOtherThan(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            count += (line[x] | 0xFF000000u) != (colour | 0xFF000000u);
        }
    }
    return count;
}

}  // namespace fraktale::test
