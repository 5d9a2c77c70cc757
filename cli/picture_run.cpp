// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the engine through its host interface, in the order a user of the window would.
#include "picture_run.h"

#include "engine/backgrounds.h"
#include "engine/choices.h"

namespace fraktale::cli {

PictureRun::PictureRun(const RenderSettings& settings)
    : m_host(settings.width, settings.height, NumberFormat::plain()),
      m_generator(m_host, Random::seeded(settings.seed.value())),
      m_passLimit(settings.passLimit) {
    m_generator.Load();
    // What the user does before pressing Start: the menus and switches, the background and the
    // field texts. The matrix and formula numbers the menus also show in fields are read by no
    // run, so this host does without them.
    makeChoices(m_generator, settings);
    if (settings.transparent) {
        m_host.setTransparentBackground(true);
    }
    m_host.setBackground(backgroundByName(settings.background).value_or(kStartBackgroundColour));
    enterFieldTexts(m_host, settings.fieldTexts);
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
