// SPDX-License-Identifier: GPL-3.0-or-later
// History of the settings of every Start, walked back and forth like a browser's.
#pragma once

#include <cstddef>
#include <deque>

#include "engine/settings.h"

namespace fraktale {

// The entry of the picture on show is the current one. A new entry after going back drops the
// entries ahead of it; beyond the capacity the oldest entry goes.
class ViewHistory {
public:
    static constexpr std::size_t kDefaultCapacity = 1000;
    explicit ViewHistory(std::size_t capacity = kDefaultCapacity);

    // A Start's settings. The same settings as the current entry's add nothing (a repeated Start
    // shows the same picture) and keep the entries ahead.
    void record(const Settings& settings);

    bool canGoBack() const { return m_current > 0 && !m_entries.empty(); }
    bool canGoForward() const { return m_current + 1 < m_entries.size(); }
    // Moves to the previous or next entry and returns it; nothing when there is none.
    const Settings* back();
    const Settings* forward();

    std::size_t size() const { return m_entries.size(); }
    std::size_t currentIndex() const { return m_current; }

private:
    std::size_t m_capacity;
    std::deque<Settings> m_entries;
    std::size_t m_current = 0;
};

}  // namespace fraktale
