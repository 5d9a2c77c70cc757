// SPDX-License-Identifier: GPL-3.0-or-later
// What a poster's orbits draw into, and the observer that plots each pass there.
#include "poster_buffers.h"

#include <algorithm>
#include <vector>

namespace fraktale::poster {

namespace {

// About this many bands: two threads seldom want the same one, and a batch's passes for one
// band are still many.
constexpr std::size_t kBands = 256;

// Holds back a batch of passes and merges it band by band, each band under its lock, with
// plain additions. Measured against a locked addition per pass into the shared buffers, this
// is a quarter faster on one thread and on two: a locked instruction waits for its cache miss,
// while the merge's accesses are independent of each other and many misses are in flight at
// once. One instance per supersampling, so that dividing by it costs a shift or a
// multiplication, and per mode.
template <int S, bool Density>
class BatchedPlotter final : public OrbitPlotter {
public:
    BatchedPlotter(PosterBuffers& buffers, int orbit, PassObserver* next)
        : m_buffers(buffers),
          m_tag(orbitTag(orbit)),
          m_next(next),
          m_subWidth(buffers.width * S),
          m_subHeight(buffers.height * S),
          m_bandStart(buffers.bandCount + 1),
          m_sorted(kBatch) {
        m_pending.reserve(kBatch);
    }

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
        const auto x = static_cast<std::size_t>(sample->x);
        const auto y = static_cast<std::size_t>(sample->y);
        if constexpr (Density) {
            const auto width = static_cast<std::size_t>(m_buffers.width);
            m_pending.push_back({.index = y / S * width + x / S,
                                 .rgb = record.argb,
                                 .extra = 1u << (y % S * S + x % S)});
        } else {
            m_pending.push_back({.index = y * static_cast<std::size_t>(m_subWidth) + x,
                                 .rgb = record.argb,
                                 .extra = m_tag});
        }
        if (m_pending.size() == kBatch) {
            flush();
        }
    }

    void finish() override { flush(); }

private:
    static constexpr std::size_t kBatch = 4096;  // 64 KiB of passes, at home in the cache

    struct Entry {
        std::size_t index;
        std::uint32_t rgb;
        std::uint32_t extra;  // the coverage bit, or the orbit's tag
    };

    void flush() {
        // A stable counting sort by band keeps the order of an orbit's passes to one entry.
        std::fill(m_bandStart.begin(), m_bandStart.end(), 0);
        for (const Entry& entry : m_pending) {
            ++m_bandStart[entry.index / m_buffers.bandSize + 1];
        }
        for (std::size_t band = 1; band < m_bandStart.size(); ++band) {
            m_bandStart[band] += m_bandStart[band - 1];
        }
        m_cursor.assign(m_bandStart.begin(), m_bandStart.end() - 1);
        for (const Entry& entry : m_pending) {
            m_sorted[m_cursor[entry.index / m_buffers.bandSize]++] = entry;
        }
        m_waiting.clear();
        for (std::size_t band = 0; band + 1 < m_bandStart.size(); ++band) {
            if (m_bandStart[band] != m_bandStart[band + 1]) {
                m_waiting.push_back(band);
            }
        }
        // A band another thread holds is taken after the others; when only held bands are
        // left, the first of them is waited for.
        while (!m_waiting.empty()) {
            std::size_t kept = 0;
            bool merged = false;
            for (const std::size_t band : m_waiting) {
                const std::unique_lock lock(m_buffers.bandLocks[band], std::try_to_lock);
                if (lock.owns_lock()) {
                    merge(m_bandStart[band], m_bandStart[band + 1]);
                    merged = true;
                } else {
                    m_waiting[kept++] = band;
                }
            }
            m_waiting.resize(kept);
            if (!merged && !m_waiting.empty()) {
                const std::size_t band = m_waiting.front();
                const std::lock_guard lock(m_buffers.bandLocks[band]);
                merge(m_bandStart[band], m_bandStart[band + 1]);
                m_waiting.erase(m_waiting.begin());
            }
        }
        m_pending.clear();
    }

    void merge(std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            const Entry& entry = m_sorted[i];
            if constexpr (Density) {
                m_buffers.density->add(entry.index, entry.rgb,
                                       static_cast<std::uint16_t>(entry.extra));
            } else {
                m_buffers.colours->plot(entry.index, entry.rgb, entry.extra);
            }
        }
    }

    PosterBuffers& m_buffers;
    std::uint32_t m_tag;
    PassObserver* m_next;
    int m_subWidth, m_subHeight;
    PixelMapping m_mapping;
    std::vector<Entry> m_pending;
    std::vector<std::size_t> m_bandStart, m_cursor, m_waiting;
    std::vector<Entry> m_sorted;
};

template <bool Density>
std::unique_ptr<OrbitPlotter> plotterFor(PosterBuffers& buffers, int orbit, PassObserver* next) {
    switch (buffers.supersampling) {
        case 2:
            return std::make_unique<BatchedPlotter<2, Density>>(buffers, orbit, next);
        case 3:
            return std::make_unique<BatchedPlotter<3, Density>>(buffers, orbit, next);
        case 4:
            return std::make_unique<BatchedPlotter<4, Density>>(buffers, orbit, next);
        default:
            return std::make_unique<BatchedPlotter<1, Density>>(buffers, orbit, next);
    }
}

}  // namespace

PosterBuffers::PosterBuffers(int w, int h, const PosterOptions& options)
    : width(w), height(h), supersampling(options.supersampling) {
    auto rows = static_cast<std::size_t>(height);
    auto rowLength = static_cast<std::size_t>(width);
    if (options.density) {
        density.emplace(width, height, supersampling >= 2);
    } else {
        colours.emplace(width * supersampling, height * supersampling);
        rows *= static_cast<std::size_t>(supersampling);
        rowLength *= static_cast<std::size_t>(supersampling);
    }
    const std::size_t rowsPerBand = (rows + kBands - 1) / kBands;
    bandSize = rowsPerBand * rowLength;
    bandCount = (rows + rowsPerBand - 1) / rowsPerBand;
    bandLocks = std::make_unique<std::mutex[]>(bandCount);
}

std::uint64_t PosterBuffers::memoryFor(int width, int height, const PosterOptions& options) {
    if (options.density) {
        return DensityBuffer::memoryFor(width, height, options.supersampling >= 2);
    }
    return ColourBuffer::memoryFor(width * options.supersampling, height * options.supersampling);
}

std::unique_ptr<OrbitPlotter> makePlotter(PosterBuffers& buffers, int orbit, PassObserver* next) {
    return buffers.density ? plotterFor<true>(buffers, orbit, next)
                           : plotterFor<false>(buffers, orbit, next);
}

}  // namespace fraktale::poster
