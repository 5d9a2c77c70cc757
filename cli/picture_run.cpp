// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the engine through its host interface, in the order a user of the window would.
#include "picture_run.h"

#include "engine/backgrounds.h"
#include "field_targets.h"

namespace fraktale::cli {

PictureRun::PictureRun(const RenderSettings& settings)
    : m_host(settings.width, settings.height, NumberFormat::plain()),
      m_generator(m_host, Random::seeded(settings.seed.value())),
      m_passLimit(settings.passLimit) {
    m_generator.Load();

    // The menu commands and check boxes change nothing but these variables for the run (the
    // matrix and formula numbers they also show in fields are read by no run). Ticking
    // "Zyklisch" restores the rotation order 1, 2, 3 as well, which Load has just set.
    m_generator.Matrix_Nr = static_cast<std::int16_t>(settings.Matrix_Nr);
    m_generator.Fktn = static_cast<std::int16_t>(settings.Fktn);
    m_generator.Farb_Typ = static_cast<std::uint8_t>(settings.Farb_Typ);
    m_host.setBackground(backgroundByName(settings.background).value_or(kPalette[0]));
    m_generator.Farbe = settings.Farbe ? 1 : 0;
    m_generator.Eigen = settings.Eigen ? 1 : 0;
    m_generator.Wechsel = settings.Wechsel ? 1 : 0;
    m_generator.Zykl = settings.Zykl ? 1 : 0;

    for (const FieldTarget& target : kInputTargets) {
        for (std::size_t i = 0; i < target.count; ++i) {
            m_host.setFieldText(target.fields[i], settings.text(target.fields[i]));
        }
    }
}

void PictureRun::onPump(std::uint32_t interval, std::function<void(const RunProgress&)> action) {
    m_host.setPumpInterval(interval);
    m_host.onPump(std::move(action));
}

bool PictureRun::run() {
    m_generator.Run_Start(m_passLimit);
    return m_host.errors().empty();
}

std::optional<InputError> PictureRun::inputError() const {
    if (m_host.errors().empty()) {
        return std::nullopt;
    }
    return m_host.errors().front();
}

}  // namespace fraktale::cli
