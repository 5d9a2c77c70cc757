// SPDX-License-Identifier: GPL-3.0-or-later
// Clean restart: ends the runs going on, then clears the picture and starts one run (or none).
#include "clean_restart.h"

#include "commands.h"
#include "engine/generator.h"

namespace fraktale {

CleanRestart::CleanRestart(Generator& generator, Commands& commands)
    : m_generator(generator), m_commands(commands) {
    // Checked whenever events are let through: between passes of the runs that are ending, and
    // in the idle event loop once they have returned.
    m_wait.setInterval(0);
    connect(&m_wait, &QTimer::timeout, this, [this] { startWhenNoRunIsLeft(); });
}

void CleanRestart::request() {
    m_startAfterClearing = true;
    m_generator.halt = true;
    m_wait.start();
}

void CleanRestart::requestClearing() {
    m_startAfterClearing = false;
    m_generator.halt = true;
    m_wait.start();
}

bool CleanRestart::takeOwnStart() {
    const bool own = m_ownStart;
    m_ownStart = false;
    return own;
}

void CleanRestart::startWhenNoRunIsLeft() {
    if (m_generator.quitRequested()) {
        m_wait.stop();
        return;
    }
    if (m_generator.runDepth() > 0) {
        return;
    }
    m_wait.stop();
    m_commands.clearPicture();
    if (!m_startAfterClearing) {
        return;
    }
    m_ownStart = true;
    m_commands.start();  // returns when the run ends
    m_ownStart = false;  // also when Start refused a field and no run began
}

}  // namespace fraktale
