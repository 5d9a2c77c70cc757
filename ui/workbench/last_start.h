// SPDX-License-Identifier: GPL-3.0-or-later
// The last Start of the window and how its run went: what a saved picture says of it.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/fields.h"
#include "engine/number_text.h"
#include "engine/settings.h"

namespace fraktale {

struct LastStart {
    Settings settings;     // as Start accepted them: corrected texts, menus, switches, background
    FieldTexts textsRead;  // the texts of the fields before Start's corrections
    NumberFormat format;   // in which Start read them
    std::uint64_t passes = 0;       // of its run, so far or in all
    std::optional<Settings> atEnd;  // menus, switches and background as the run ended
};

// Runs nest: a Start during a run runs inside it, and the run of the last Start is the one that
// began last. Its depth tells its progress and its end from those of the runs around it.
class LastStartRecord {
public:
    // A Start accepted the fields; its run goes at this depth (1 for a run inside none).
    void started(LastStart start, int depth);
    // The passes of the run at this depth so far.
    void progressed(int depth, std::uint64_t passes);
    // The run at this depth ended with these passes, and these menus, switches and background.
    void ended(int depth, std::uint64_t passes, const Settings& choices);

    // Nothing before the first Start.
    const LastStart* last() const { return m_last ? &*m_last : nullptr; }
    bool running() const { return m_last && !m_last->atEnd; }

private:
    bool isTheLastRun(int depth) const { return running() && depth == m_depth; }

    std::optional<LastStart> m_last;
    int m_depth = 0;
};

}  // namespace fraktale
