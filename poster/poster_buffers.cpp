// SPDX-License-Identifier: GPL-3.0-or-later
// What a poster's orbits draw into, and the observer that plots each pass there.
#include "poster_buffers.h"

namespace fraktale::poster {

namespace {

// One instance per supersampling, so that dividing by it costs a shift or a multiplication,
// and per sharing, so that one thread alone pays for no locked instruction.
template <int S, bool Shared>
class DensityPlotter final : public OrbitPlotter {
public:
    DensityPlotter(PosterBuffers& buffers, PassObserver* next)
        : m_buffer(*buffers.density),
          m_width(static_cast<std::size_t>(buffers.width)),
          m_next(next),
          m_subWidth(buffers.width * S),
          m_subHeight(buffers.height * S) {}

    void setView(const Viewport& view) override {
        m_mapping = PixelMapping(view, m_subWidth, m_subHeight);
    }

    void passDone(const PassRecord& record) override {
        if (m_next) {
            m_next->passDone(record);
        }
        const auto sample = m_mapping.toPixel(record.px, record.py);
        if (!sample) {
            return;
        }
        const auto x = static_cast<unsigned>(sample->x), y = static_cast<unsigned>(sample->y);
        const std::size_t pixel = std::size_t{y / S} * m_width + x / S;
        const auto bit = static_cast<std::uint16_t>(1u << (y % S * S + x % S));
        m_buffer.add<Shared>(pixel, record.argb, bit);
    }

private:
    DensityBuffer& m_buffer;
    std::size_t m_width;
    PassObserver* m_next;
    int m_subWidth, m_subHeight;
    PixelMapping m_mapping;
};

template <bool Shared>
class ColourPlotter final : public OrbitPlotter {
public:
    ColourPlotter(PosterBuffers& buffers, int orbit, PassObserver* next)
        : m_buffer(*buffers.colours),
          m_tag(orbitTag(orbit)),
          m_next(next),
          m_subWidth(buffers.width * buffers.supersampling),
          m_subHeight(buffers.height * buffers.supersampling) {}

    void setView(const Viewport& view) override {
        m_mapping = PixelMapping(view, m_subWidth, m_subHeight);
    }

    void passDone(const PassRecord& record) override {
        if (m_next) {
            m_next->passDone(record);
        }
        if (const auto sample = m_mapping.toPixel(record.px, record.py)) {
            const std::size_t at =
                static_cast<std::size_t>(sample->y) * static_cast<std::size_t>(m_subWidth) +
                static_cast<std::size_t>(sample->x);
            m_buffer.plot<Shared>(at, record.argb, m_tag);
        }
    }

private:
    ColourBuffer& m_buffer;
    std::uint32_t m_tag;
    PassObserver* m_next;
    int m_subWidth, m_subHeight;
    PixelMapping m_mapping;
};

template <int S>
std::unique_ptr<OrbitPlotter> densityPlotter(PosterBuffers& buffers, bool shared,
                                             PassObserver* next) {
    if (shared) {
        return std::make_unique<DensityPlotter<S, true>>(buffers, next);
    }
    return std::make_unique<DensityPlotter<S, false>>(buffers, next);
}

}  // namespace

PosterBuffers::PosterBuffers(int w, int h, const PosterOptions& options)
    : width(w), height(h), supersampling(options.supersampling) {
    if (options.density) {
        density.emplace(width, height, supersampling >= 2);
    } else {
        colours.emplace(width * supersampling, height * supersampling);
    }
}

std::uint64_t PosterBuffers::memoryFor(int width, int height, const PosterOptions& options) {
    if (options.density) {
        return DensityBuffer::memoryFor(width, height, options.supersampling >= 2);
    }
    return ColourBuffer::memoryFor(width * options.supersampling, height * options.supersampling);
}

std::unique_ptr<OrbitPlotter> makePlotter(PosterBuffers& buffers, int orbit, bool shared,
                                          PassObserver* next) {
    if (buffers.colours) {
        if (shared) {
            return std::make_unique<ColourPlotter<true>>(buffers, orbit, next);
        }
        return std::make_unique<ColourPlotter<false>>(buffers, orbit, next);
    }
    switch (buffers.supersampling) {
        case 2:
            return densityPlotter<2>(buffers, shared, next);
        case 3:
            return densityPlotter<3>(buffers, shared, next);
        case 4:
            return densityPlotter<4>(buffers, shared, next);
        default:
            return densityPlotter<1>(buffers, shared, next);
    }
}

}  // namespace fraktale::poster
