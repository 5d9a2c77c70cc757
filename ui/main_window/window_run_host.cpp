// SPDX-License-Identifier: GPL-3.0-or-later
// The run's host in the window: fields, picture and event pump of the main window.
#include "window_run_host.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>

#include "controls.h"
#include "drawing_surface.h"
#include "engine/progress_text.h"

namespace fraktale {

namespace {

// The pump interval and the repaint interval are timed separately, so a repaint can wait for a
// later pump.
constexpr qint64 kPumpEveryMs = 10;
constexpr qint64 kRepaintEveryMs = 16;  // about 60 pictures a second

}  // namespace

// Uses the default QLocale. Under a German locale, for example, the decimal point is "," and the
// group separator is ".".
NumberFormat localeNumberFormat() {
    const QLocale locale;
    return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}

WindowRunHost::WindowRunHost(Controls& controls) : m_controls(controls) {}

std::string WindowRunHost::fieldText(Field field) const {
    return m_controls.field(field)->text().toStdString();
}

void WindowRunHost::setFieldText(Field field, const std::string& text) {
    m_controls.field(field)->setText(QString::fromStdString(text));
}

PixelCanvas WindowRunHost::canvas() {
    return m_controls.surface()->canvas();
}

void WindowRunHost::setCoordinateSystem(const Viewport& view) {
    m_controls.surface()->setViewport(view);
}

void WindowRunHost::clearSurface() {
    m_controls.surface()->clear();
}

// The timers stay invalid until their first start, so the first call always gets through. update()
// only schedules a repaint; the painting itself happens inside processEvents at the end. For that
// reason the repaint, the progress fields and the handler must all come before it.
void WindowRunHost::pump(const RunProgress& progress) {
    // Every run lets events through before its first pass; after that, once about 10 ms are up.
    if (progress.passes != 0 && m_sincePump.isValid() && m_sincePump.elapsed() < kPumpEveryMs) {
        return;
    }
    m_sincePump.start();
    showProgress(*this, progress);
    if (!m_sinceRepaint.isValid() || m_sinceRepaint.elapsed() >= kRepaintEveryMs) {
        m_sinceRepaint.start();
        m_controls.surface()->update();
    }
    if (m_onProgress) {
        m_onProgress(progress, false);
    }
    QCoreApplication::processEvents();
}

// Repaints regardless of the 60-per-second limit, so the final picture is always shown. No events
// are let through here.
void WindowRunHost::runEnded(const RunProgress& progress) {
    showProgress(*this, progress);
    m_controls.surface()->update();
    if (m_onProgress) {
        m_onProgress(progress, true);
    }
}

// The warning is modal to the top-level window. Afterwards the field gets the focus with its whole
// text selected, so the user can type a new value at once.
void WindowRunHost::reportInputError(Field field, const std::string& message) {
    QLineEdit* edit = m_controls.field(field);
    QMessageBox::warning(m_controls.client()->window(), QStringLiteral("Eingabefehler"),
                         QString::fromStdString(message));
    edit->setFocus();
    edit->selectAll();
}

// Does nothing when no handler was set.
void WindowRunHost::stateReset() {
    if (m_onStateReset) {
        m_onStateReset();
    }
}

}  // namespace fraktale
