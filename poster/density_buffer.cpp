// SPDX-License-Identifier: GPL-3.0-or-later
// Density accumulation: per output pixel the hits and the sums of their colours, 32 bits each.
#include "density_buffer.h"

namespace fraktale::poster {

namespace {

// Both factors are widened before multiplying, so a 50000 by 50000 picture gives 2500000000 rather
// than overflowing int.
std::size_t pixelCount(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

}  // namespace

// Without coverage the array stays empty, and its size of zero is what add, coverage and
// keepsCoverage test.
DensityBuffer::DensityBuffer(int width, int height, bool coverage)
    : m_cells(pixelCount(width, height)), m_coverage(coverage ? pixelCount(width, height) : 0) {}

std::uint64_t DensityBuffer::memoryFor(int width, int height, bool coverage) {
    const std::uint64_t pixels = pixelCount(width, height);
    // A Cell is 16 bytes, so 1000 by 1000 pixels with coverage take 16000000 plus 2000000 bytes.
    return pixels * sizeof(Cell) + (coverage ? pixels * sizeof(std::uint16_t) : 0);
}

void DensityBuffer::recordWrap(std::size_t pixel, Channel channel) {
    const std::lock_guard lock(m_wrapsLock);
    ++m_wraps[pixel][channel];
}

DensityBuffer::Totals DensityBuffer::totals(std::size_t pixel) const {
    const auto& counts = m_cells[pixel].counts;
    std::array<std::uint64_t, 4> wraps{};
    if (!m_wraps.empty()) {
        if (const auto found = m_wraps.find(pixel); found != m_wraps.end()) {
            wraps = found->second;
        }
    }
    // Each recorded wrap stands for 2^32 lost from the 32-bit counter, so one wrap and a counter
    // of 5 give 4294967301.
    const auto total = [&](Channel channel) { return (wraps[channel] << 32) + counts[channel]; };
    return {total(kHits), total(kRed), total(kGreen), total(kBlue)};
}

std::uint16_t DensityBuffer::coverage(std::size_t pixel) const {
    if (m_coverage.size() != 0) {
        return m_coverage[pixel];
    }
    // BufferLayer keeps coverage only for supersampling of 2 or more. Here there is a single
    // sub-sample, and bit 0 marks it.
    return totals(pixel).hits != 0 ? std::uint16_t{1} : std::uint16_t{0};
}

}  // namespace fraktale::poster
