// SPDX-License-Identifier: GPL-3.0-or-later
// One picture made as the window makes it: program start, menu choices, switches, field texts
// and one press of Start, on an in-memory host.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/generator.h"
#include "engine/memory_host.h"
#include "picture/render_settings.h"

namespace fraktale::cli {

class PictureRun {
public:
    // The settings must hold a seed.
    explicit PictureRun(const RenderSettings& settings);

    void setPassObserver(PassObserver* observer) { m_generator.setPassObserver(observer); }
    // The action runs before the first pass and then every interval passes.
    void onPump(std::uint32_t interval, std::function<void(const RunProgress&)> action);
    // Ends the run before its next pass; for use from the pump action.
    void stop() { m_generator.requestQuit(); }

    // Presses Start. False when Start refused a field text; then no pass ran.
    bool run();

    // The first field Start refused, if any.
    std::optional<InputError> inputError() const;
    const MemoryHost& host() const { return m_host; }
    std::uint64_t passes() const { return m_host.lastProgress().passes; }

private:
    MemoryHost m_host;
    Generator m_generator;
    std::uint64_t m_passLimit;
};

}  // namespace fraktale::cli
