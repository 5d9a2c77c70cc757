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

// Holds back a batch of passes and adds it to its layer with plain additions: the accesses are
// independent of each other, so many cache misses are in flight at once. In a layer of its own
// the batch goes in as it is; in a shared layer band by band, each band under its lock.
// Measured against a locked addition per pass into shared buffers, batches are a quarter
// faster: a locked instruction waits for its cache miss. One instance per supersampling, so
// that dividing by it costs a shift or a multiplication, and per mode.
template <int S, bool Density>
class BatchedPlotter final : public OrbitPlotter {
public:
    BatchedPlotter(PosterBuffers& buffers, int orbit, int layer, PassObserver* next)
        : m_buffers(buffers),
          m_layer(*buffers.layers.at(static_cast<std::size_t>(layer))),
          m_layerIndex(layer),
          m_tag(orbitTag(orbit)),
          m_next(next),
          m_subWidth(buffers.width * S),
          m_subHeight(buffers.height * S),
          m_bandStart(buffers.bandCount + 1),
          m_sorted(buffers.locked ? kBatch : 0) {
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

    // Only a trace behind it may look at the generator.
    bool watchesGenerator() const override { return m_next && m_next->watchesGenerator(); }

private:
    static constexpr std::size_t kBatch = 4096;  // 64 KiB of passes, at home in the cache

    struct Entry {
        std::size_t index;
        std::uint32_t rgb;
        std::uint32_t extra;  // the coverage bit, or the orbit's tag
    };

    void flush() {
        if (!m_buffers.locked) {
            add(m_pending.data(), m_pending.data() + m_pending.size());
            m_pending.clear();
            return;
        }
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
                const std::unique_lock lock(m_buffers.bandLock(m_layerIndex, band),
                                            std::try_to_lock);
                if (lock.owns_lock()) {
                    addBand(band);
                    merged = true;
                } else {
                    m_waiting[kept++] = band;
                }
            }
            m_waiting.resize(kept);
            if (!merged && !m_waiting.empty()) {
                const std::size_t band = m_waiting.front();
                const std::lock_guard lock(m_buffers.bandLock(m_layerIndex, band));
                addBand(band);
                m_waiting.erase(m_waiting.begin());
            }
        }
        m_pending.clear();
    }

    void addBand(std::size_t band) {
        add(m_sorted.data() + m_bandStart[band], m_sorted.data() + m_bandStart[band + 1]);
    }

    void add(const Entry* from, const Entry* to) {
        for (const Entry* entry = from; entry != to; ++entry) {
            if constexpr (Density) {
                m_layer.density->add(entry->index, entry->rgb,
                                     static_cast<std::uint16_t>(entry->extra));
            } else {
                m_layer.colours->plot(entry->index, entry->rgb, entry->extra);
            }
        }
    }

    PosterBuffers& m_buffers;
    BufferLayer& m_layer;
    int m_layerIndex;
    std::uint32_t m_tag;
    PassObserver* m_next;
    int m_subWidth, m_subHeight;
    PixelMapping m_mapping;
    std::vector<Entry> m_pending;
    std::vector<std::size_t> m_bandStart, m_cursor, m_waiting;
    std::vector<Entry> m_sorted;
};

template <bool Density>
std::unique_ptr<OrbitPlotter> plotterFor(PosterBuffers& buffers, int orbit, int layer,
                                         PassObserver* next) {
    switch (buffers.supersampling) {
        case 2:
            return std::make_unique<BatchedPlotter<2, Density>>(buffers, orbit, layer, next);
        case 3:
            return std::make_unique<BatchedPlotter<3, Density>>(buffers, orbit, layer, next);
        case 4:
            return std::make_unique<BatchedPlotter<4, Density>>(buffers, orbit, layer, next);
        default:
            return std::make_unique<BatchedPlotter<1, Density>>(buffers, orbit, layer, next);
    }
}

}  // namespace

BufferLayer::BufferLayer(int width, int height, const PosterOptions& options) {
    const int s = options.supersampling;
    if (options.density) {
        density.emplace(width, height, s >= 2);
    } else {
        colours.emplace(width * s, height * s);
    }
}

std::uint64_t BufferLayer::memoryFor(int width, int height, const PosterOptions& options) {
    if (options.density) {
        return DensityBuffer::memoryFor(width, height, options.supersampling >= 2);
    }
    return ColourBuffer::memoryFor(width * options.supersampling, height * options.supersampling);
}

PosterBuffers::PosterBuffers(int w, int h, const PosterOptions& options, int threads,
                             int layerCount)
    : width(w), height(h), supersampling(options.supersampling), locked(threads > layerCount) {
    for (int layer = 0; layer < std::max(layerCount, 1); ++layer) {
        layers.push_back(std::make_unique<BufferLayer>(width, height, options));
    }
    if (locked) {
        auto rows = static_cast<std::size_t>(height);
        auto rowLength = static_cast<std::size_t>(width);
        if (!options.density) {
            rows *= static_cast<std::size_t>(supersampling);
            rowLength *= static_cast<std::size_t>(supersampling);
        }
        const std::size_t rowsPerBand = (rows + kBands - 1) / kBands;
        bandSize = rowsPerBand * rowLength;
        bandCount = (rows + rowsPerBand - 1) / rowsPerBand;
        bandLocks = std::make_unique<std::mutex[]>(bandCount * layers.size());
    }
}

std::uint64_t PosterBuffers::memoryFor(int width, int height, const PosterOptions& options,
                                       int layerCount) {
    return BufferLayer::memoryFor(width, height, options) *
           static_cast<std::uint64_t>(std::max(layerCount, 1));
}

DensityBuffer::Totals PosterBuffers::totals(std::size_t pixel) const {
    DensityBuffer::Totals sum;
    for (const auto& layer : layers) {
        const DensityBuffer::Totals part = layer->density->totals(pixel);
        sum.hits += part.hits;
        sum.red += part.red;
        sum.green += part.green;
        sum.blue += part.blue;
    }
    return sum;
}

std::uint16_t PosterBuffers::coverage(std::size_t pixel) const {
    std::uint16_t reached = 0;
    for (const auto& layer : layers) {
        reached = static_cast<std::uint16_t>(reached | layer->density->coverage(pixel));
    }
    return reached;
}

std::uint32_t PosterBuffers::entry(std::size_t sample) const {
    std::uint32_t highest = 0;
    for (const auto& layer : layers) {
        highest = std::max(highest, layer->colours->entry(sample));
    }
    return highest;
}

std::unique_ptr<OrbitPlotter> makePlotter(PosterBuffers& buffers, int orbit, int layer,
                                          PassObserver* next) {
    return buffers.density() ? plotterFor<true>(buffers, orbit, layer, next)
                             : plotterFor<false>(buffers, orbit, layer, next);
}

}  // namespace fraktale::poster
