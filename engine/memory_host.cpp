// SPDX-License-Identifier: GPL-3.0-or-later
// A run host without a window: field texts and the picture kept in memory.
#include "memory_host.h"

#include <algorithm>

#include "progress_text.h"

namespace fraktale {

// A width or height below 1 becomes 1, so the buffer is never empty. Every pixel starts as the
// opaque background, since transparency starts off.
MemoryHost::MemoryHost(int width, int height, NumberFormat format)
    : m_width(std::max(1, width)),
      m_height(std::max(1, height)),
      m_format(std::move(format)),
      m_texts(initialFieldTexts(m_format)),
      m_pixels(std::size_t(m_width) * std::size_t(m_height), m_background.argb()),
      m_touched(m_width, m_height) {}

std::string MemoryHost::fieldText(Field field) const {
    return m_texts[static_cast<std::size_t>(field)];
}

void MemoryHost::setFieldText(Field field, const std::string& text) {
    m_texts[static_cast<std::size_t>(field)] = text;
}

PixelCanvas MemoryHost::canvas() {
    // The row stride equals the width, because rows are packed without gaps.
    return {m_pixels.data(), m_width, m_height, m_width, &m_touched};
}

void MemoryHost::clearSurface() {
    // Clears through the touched-tile record with the current fill. This counts one clear.
    m_touched.clear(m_pixels.data(), m_width, m_width, m_height, fill());
    ++m_clears;
}

void MemoryHost::setBackground(Rgb colour) {
    // For the same colour an ordinary clear is enough. A new colour refills every pixel and makes
    // the record forget all tiles, since none of them still matches.
    if (colour == m_background) {
        clearSurface();  // only what was drawn differs from it
        return;
    }
    m_background = colour;
    std::fill(m_pixels.begin(), m_pixels.end(), fill());
    m_touched.forgetAll();
    ++m_clears;
}

void MemoryHost::setTransparentBackground(bool transparent) {
    m_transparent = transparent;
    // Switching transparency refills the whole buffer but does not add to clearCount.
    std::fill(m_pixels.begin(), m_pixels.end(), fill());
    m_touched.forgetAll();
}

void MemoryHost::pump(const RunProgress& progress) {
    // The progress is stored before the optional action runs, so the action sees it in
    // lastProgress.
    m_progress = progress;
    if (m_onPump) {
        m_onPump(progress);
    }
}

void MemoryHost::runEnded(const RunProgress& progress) {
    m_progress = progress;
    // Unlike pump, the end of a run also passes the progress to showProgress.
    showProgress(*this, progress);
}

void MemoryHost::reportInputError(Field field, const std::string& message) {
    m_errors.push_back({field, message});
}

std::size_t MemoryHost::paintedPixels() const {
    // Pixels are compared with the background's full argb value, alpha included.
    const std::uint32_t background = m_background.argb();
    return static_cast<std::size_t>(std::count_if(
        m_pixels.begin(), m_pixels.end(), [&](std::uint32_t p) { return p != background; }));
}

}  // namespace fraktale
