// SPDX-License-Identifier: GPL-3.0-or-later
// The last Start of the window and how its run went: what a saved picture says of it.
#include "last_start.h"

namespace fraktale {

void LastStartRecord::started(LastStart start, int depth) {
    m_last = std::move(start);
    m_last->passes = 0;
    m_last->atEnd.reset();
    m_depth = depth;
}

void LastStartRecord::progressed(int depth, std::uint64_t passes) {
    if (isTheLastRun(depth)) {
        m_last->passes = passes;
    }
}

void LastStartRecord::ended(int depth, std::uint64_t passes, const Settings& choices) {
    if (isTheLastRun(depth)) {
        m_last->passes = passes;
        m_last->atEnd = choices;
    }
}

}  // namespace fraktale
