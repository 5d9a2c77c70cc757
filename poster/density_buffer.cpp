// SPDX-License-Identifier: GPL-3.0-or-later
// Density accumulation: per output pixel the hits and the sums of their colours, 32 bits each.
#include "density_buffer.h"

namespace fraktale::poster {

namespace {

std::size_t pixelCount(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

}  // namespace

DensityBuffer::DensityBuffer(int width, int height, bool coverage)
    : m_cells(pixelCount(width, height)), m_coverage(coverage ? pixelCount(width, height) : 0) {}

std::uint64_t DensityBuffer::memoryFor(int width, int height, bool coverage) {
    const std::uint64_t pixels = pixelCount(width, height);
    return pixels * sizeof(Cell) + (coverage ? pixels * sizeof(std::uint16_t) : 0);
}

void DensityBuffer::recordWrap(std::size_t pixel, Channel channel) {
    const std::lock_guard lock(m_wrapsLock);
    ++m_wraps[pixel][channel];
}

void DensityBuffer::addFrom(const DensityBuffer& other, std::size_t first, std::size_t end) {
    // Pixels the other layer never reached are left alone, so that pages no orbit wrote stay
    // without memory.
    for (std::size_t pixel = first; pixel < end; ++pixel) {
        const auto& added = other.m_cells[pixel].counts;
        const bool covered = m_coverage.size() != 0 && other.m_coverage[pixel] != 0;
        if (added == std::array<std::uint32_t, 4>{} && !covered) {
            continue;
        }
        std::uint32_t* cell = m_cells[pixel].counts.data();
        for (const Channel channel : {kHits, kRed, kGreen, kBlue}) {
            addTo(cell[channel], added[channel], pixel, channel);
        }
        if (covered) {
            m_coverage[pixel] =
                static_cast<std::uint16_t>(m_coverage[pixel] | other.m_coverage[pixel]);
        }
    }
}

void DensityBuffer::addWrapsFrom(const DensityBuffer& other) {
    const std::lock_guard lock(m_wrapsLock);
    for (const auto& [pixel, wraps] : other.m_wraps) {
        for (std::size_t channel = 0; channel < wraps.size(); ++channel) {
            m_wraps[pixel][channel] += wraps[channel];
        }
    }
}

DensityBuffer::Totals DensityBuffer::totals(std::size_t pixel) const {
    const auto& counts = m_cells[pixel].counts;
    std::array<std::uint64_t, 4> wraps{};
    if (!m_wraps.empty()) {
        if (const auto found = m_wraps.find(pixel); found != m_wraps.end()) {
            wraps = found->second;
        }
    }
    const auto total = [&](Channel channel) { return (wraps[channel] << 32) + counts[channel]; };
    return {total(kHits), total(kRed), total(kGreen), total(kBlue)};
}

std::uint16_t DensityBuffer::coverage(std::size_t pixel) const {
    if (m_coverage.size() != 0) {
        return m_coverage[pixel];
    }
    return totals(pixel).hits != 0 ? std::uint16_t{1} : std::uint16_t{0};
}

}  // namespace fraktale::poster
