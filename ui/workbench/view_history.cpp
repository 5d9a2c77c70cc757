// SPDX-License-Identifier: GPL-3.0-or-later
// History of the settings of every Start, walked back and forth like a browser's.
#include "view_history.h"

#include <algorithm>

namespace fraktale {

// A capacity of 0 is raised to 1, so the latest entry is always kept.
ViewHistory::ViewHistory(std::size_t capacity) : m_capacity(std::max<std::size_t>(capacity, 1)) {}

void ViewHistory::record(const Settings& settings) {
    if (!m_entries.empty() && m_entries[m_current] == settings) {
        return;
    }
    if (!m_entries.empty()) {
        // Entries after the current one go; with five entries and current 1, entries 2 to 4 are
        // dropped before the new one is added.
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(m_current) + 1,
                        m_entries.end());
    }
    m_entries.push_back(settings);
    if (m_entries.size() > m_capacity) {
        // Dropping the front leaves the index stale for one line only: it is set to the last entry
        // right after.
        m_entries.pop_front();
    }
    m_current = m_entries.size() - 1;
}

const Settings* ViewHistory::back() {
    if (!canGoBack()) {
        return nullptr;
    }
    // The returned pointer points into the deque and is valid until the next record.
    --m_current;
    return &m_entries[m_current];
}

const Settings* ViewHistory::forward() {
    if (!canGoForward()) {
        return nullptr;
    }
    ++m_current;
    return &m_entries[m_current];
}

}  // namespace fraktale
