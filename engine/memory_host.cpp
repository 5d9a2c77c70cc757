// SPDX-License-Identifier: GPL-3.0-or-later
// A run host without a window: field texts and the picture kept in memory.
#include "memory_host.h"

#include <algorithm>

namespace fraktale {

std::array<std::string, kFieldCount> initialFieldTexts(const NumberFormat& format) {
    std::array<std::string, kFieldCount> texts;
    const auto set = [&](Field field, std::string text) {
        texts[static_cast<std::size_t>(field)] = std::move(text);
    };
    set(Field::txt_x_Start, writeDouble(0.01, format));
    set(Field::txt_y_Start, writeDouble(0.02, format));
    set(Field::txt_z_Start, writeDouble(0.03, format));
    set(Field::txt_1_1, "0.6");
    set(Field::txt_2_1, "0.7");
    set(Field::txt_3_1, "0.2");
    set(Field::txt_1_2, "0.1");
    set(Field::txt_2_2, "0.5");
    set(Field::txt_3_2, "0.9");
    set(Field::txt_1_3, "0.8");
    set(Field::txt_2_3, "0.3");
    set(Field::txt_3_3, "0.4");
    set(Field::txt_1_0, "-1");
    set(Field::txt_2_0, "0");
    set(Field::txt_3_0, "1");
    set(Field::txt_x_offset, "0");
    set(Field::txt_y_offset, "0");
    set(Field::txt_x_scala, "1000000");
    set(Field::txt_y_scala, "1000000");
    set(Field::txt_sym, "3");
    set(Field::txt_Iterat, "0");
    set(Field::txt_Matrix, "1");
    set(Field::txt_Fktn, "1");
    return texts;
}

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
    return {m_pixels.data(), m_width, m_height, m_width, &m_touched};
}

void MemoryHost::clearSurface() {
    m_touched.clear(m_pixels.data(), m_width, m_width, m_height, m_background.argb());
    ++m_clears;
}

void MemoryHost::setBackground(Rgb colour) {
    if (colour == m_background) {
        clearSurface();  // only what was drawn differs from it
        return;
    }
    m_background = colour;
    std::fill(m_pixels.begin(), m_pixels.end(), m_background.argb());
    m_touched.forgetAll();
    ++m_clears;
}

void MemoryHost::pump(const RunProgress& progress) {
    m_progress = progress;
    if (m_onPump) {
        m_onPump(progress);
    }
}

void MemoryHost::runEnded(const RunProgress& progress) {
    m_progress = progress;
    setFieldText(Field::txt_Iterat, writeDouble(static_cast<double>(progress.passes), m_format));
    if (progress.haveCoordinates) {
        setFieldText(Field::txt_x_Koord, writeDouble(progress.xKoord, m_format));
        setFieldText(Field::txt_y_Koord, writeDouble(progress.yKoord, m_format));
    }
}

void MemoryHost::reportInputError(Field field, const std::string& message) {
    m_errors.push_back({field, message});
}

std::size_t MemoryHost::paintedPixels() const {
    const std::uint32_t background = m_background.argb();
    return static_cast<std::size_t>(std::count_if(
        m_pixels.begin(), m_pixels.end(), [&](std::uint32_t p) { return p != background; }));
}

}  // namespace fraktale
