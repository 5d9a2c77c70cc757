// SPDX-License-Identifier: GPL-3.0-or-later
// Zoom control: turns a rubber band or a wheel step into new offset and scale fields.
#include "zoom_control.h"

#include <QLineEdit>
#include <QToolTip>
#include <array>

#include "clean_restart.h"
#include "controls.h"
#include "drawing_surface.h"
#include "engine/generator.h"
#include "engine/number_text.h"
#include "surface_gestures.h"
#include "window_run_host.h"

namespace fraktale {

namespace {

// Turns the surface's rubber band and wheel steps into new values for the four view fields. Each
// gesture builds its target view from currentView(). That is the generator's view, or, while a
// restart is pending, the view the fields already hold. zoomTo() checks the target against the
// surface size. It then either shows a note at the pointer, or writes every value as
// single-precision text and calls viewSet. The table pairs each field with its View member, so
// reading and writing walk the same four in the same order.
struct ViewField {
    Field field;
    double View::*value;
};

constexpr std::array<ViewField, 4> kViewFields{{
    {.field = Field::txt_x_offset, .value = &View::xOffset},
    {.field = Field::txt_y_offset, .value = &View::yOffset},
    {.field = Field::txt_x_scala, .value = &View::xScala},
    {.field = Field::txt_y_scala, .value = &View::yScala},
}};

}  // namespace

ZoomControl::ZoomControl(Controls& controls, const Generator& generator,
                         const CleanRestart& restart, SurfaceGestures& gestures,
                         std::function<void()> viewSet)
    : m_controls(controls),
      m_generator(generator),
      m_restart(restart),
      m_viewSet(std::move(viewSet)) {
    QWidget* surface = m_controls.surface();
    connect(&gestures, &SurfaceGestures::rectangleChosen, this, [this, surface](PixelRect rect) {
        // The note for a refused zoom appears at the band's middle, truncated to whole pixels.
        const QPoint middle(static_cast<int>(rect.x + rect.width / 2),
                            static_cast<int>(rect.y + rect.height / 2));
        zoomTo(zoomToRect(currentView(), rect, surfaceSize()), surface->mapToGlobal(middle));
    });
    connect(&gestures, &SurfaceGestures::wheelTurned, this,
            [this, surface](QPointF pixel, int steps) {
                // The int steps becomes a double exponent: steps = 1 gives factor 2^-1, halving
                // both scales around the pixel.
                zoomTo(zoomAround(currentView(), pixel.x(), pixel.y(), steps, surfaceSize()),
                       surface->mapToGlobal(pixel.toPoint()));
            });
}

QString ZoomControl::tooCloseNote() {
    return QStringLiteral(
        "Weiter hinein geht es nicht: Genauer fassen die Felder den Ausschnitt "
        "nicht.");
}

QString ZoomControl::tooFarNote() {
    return QStringLiteral(
        "Weiter hinaus geht es nicht: Größer fassen die Felder den Ausschnitt "
        "nicht.");
}

SurfaceSize ZoomControl::surfaceSize() const {
    return {m_controls.surface()->width(), m_controls.surface()->height()};
}

View ZoomControl::currentView() const {
    View shown{.xOffset = m_generator.x_offset,
               .yOffset = m_generator.y_offset,
               .xScala = m_generator.x_scala,
               .yScala = m_generator.y_scala};
    // With no start pending, the generator's values are the ones drawn.
    if (!m_restart.pending()) {
        return shown;
    }
    View next;
    const NumberFormat format = localeNumberFormat();
    for (const ViewField& entry : kViewFields) {
        const auto value = readSingle(m_controls.field(entry.field)->text().toStdString(), format);
        // A field that does not read as a single falls back to the whole shown view, so fields and
        // generator are never mixed.
        if (!value) {
            return shown;
        }
        next.*entry.value = *value;
    }
    // A scale of zero or below in the fields is set aside in favour of the shown view.
    return next.xScala > 0 && next.yScala > 0 ? next : shown;
}

void ZoomControl::zoomTo(const View& view, QPoint notePlace) {
    switch (checkView(view, surfaceSize())) {
        case ViewFit::TooClose:
            QToolTip::showText(notePlace, tooCloseNote(), m_controls.surface());
            // On refusal no field is written and viewSet is not called, so the fields stay as they
            // were.
            return;
        case ViewFit::TooFar:
            QToolTip::showText(notePlace, tooFarNote(), m_controls.surface());
            return;
        case ViewFit::Fits:
            break;
    }
    const NumberFormat format = localeNumberFormat();
    for (const ViewField& entry : kViewFields) {
        const auto single = static_cast<float>(view.*entry.value);
        m_controls.field(entry.field)
            ->setText(QString::fromStdString(writeSingleShortest(single, format)));
    }
    m_viewSet();
}

}  // namespace fraktale
