// SPDX-License-Identifier: GPL-3.0-or-later
// Run loop: Start reads the fields, then runs the passes in stretches between two pumps.
#include <algorithm>
#include <utility>
#include <variant>

#include "coefficients.h"
#include "generator.h"
#include "run_stretch.h"
#include "start_fields.h"

namespace fraktale {

bool Generator::readFields() {
    FieldTexts texts;
    for (const InputField& input : kInputFields) {
        texts[fieldIndex(input.field)] = m_host.fieldText(input.field);
    }
    const auto reading = readStartFields(texts, m_host.numberFormat());
    if (const auto* error = std::get_if<InputError>(&reading)) {
        m_host.reportInputError(error->field, error->message);
        return false;
    }
    m_startTexts = std::move(texts);
    applyStartReading(std::get<StartReading>(reading));
    return true;
}

void Generator::applyStartReading(const StartReading& reading) {
    halt = false;
    m_host.setFieldText(Field::txt_Iterat, "0");
    x = reading.value(Field::txt_x_Start);
    y = reading.value(Field::txt_y_Start);
    z = reading.value(Field::txt_z_Start);
    x_next = static_cast<float>(x);
    y_next = static_cast<float>(y);
    z_next = static_cast<float>(z);
    for (const CoefficientField& entry : kCoefficientFields) {
        this->*entry.coefficient = static_cast<float>(reading.value(entry.field));
    }
    x_offset = reading.value(Field::txt_x_offset);
    y_offset = reading.value(Field::txt_y_offset);
    x_scala = reading.value(Field::txt_x_scala);
    y_scala = reading.value(Field::txt_y_scala);
    sym = static_cast<std::int16_t>(reading.value(Field::txt_sym));
    for (const auto& [field, text] : reading.corrections) {
        m_host.setFieldText(field, text);
    }
    setCoordinateSystem(Viewport::forScales(x_scala, y_scala));
}

void Generator::Run_Start(std::uint64_t passLimit) {
    if (m_runDepth >= kMaxRunDepth) {
        return;
    }
    if (readFields()) {
        if (m_onRunStart) {
            m_onRunStart();
        }
        runPasses(passLimit);
    }
}

void Generator::runPasses(std::uint64_t passLimit) {
    ++m_runDepth;
    RunContext run;
    while (run.iterat < passLimit) {
        run.progress.passes = run.iterat;
        m_host.pump(run.progress);
        if (m_quitRequested) {
            --m_runDepth;
            return;
        }
        // A command or a nested run may have cleared, resized or re-scaled the surface and
        // changed any setting: the next stretch starts from the generator as the pump left it.
        const std::uint64_t interval = std::max<std::uint32_t>(1, m_host.pumpInterval());
        const std::uint64_t end = run.iterat + std::min(interval, passLimit - run.iterat);
        run.canvas = m_host.canvas();
        run.mapping = PixelMapping(m_viewport, run.canvas.width, run.canvas.height);
        if (findStretch(Matrix_Nr, Fktn)(*this, run, end)) {
            break;
        }
    }
    run.progress.passes = run.iterat;
    m_host.runEnded(run.progress);
    --m_runDepth;
}

}  // namespace fraktale
