// SPDX-License-Identifier: GPL-3.0-or-later
// A poster rendered and written on a thread of its own, watched and stopped from the window's.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "picture/render_settings.h"
#include "poster/poster_memory.h"

namespace fraktale {

// The render runs on a thread of its own, which starts the poster library's worker threads and
// writes the file; the window's thread only looks at the figures it leaves and never waits,
// except when the worker is destroyed: that stops the render and waits for the few thousand
// passes each orbit finishes first (or for a file already being written).
class PosterWorker {
public:
    using MemoryLimitSource = std::function<std::optional<poster::MemoryLimit>()>;

    // The settings must hold the seed. The file is a PNG, replaced whole or not at all.
    PosterWorker(RenderSettings settings, std::string fileName,
                 MemoryLimitSource memoryLimit = poster::availableMemory);
    ~PosterWorker();
    PosterWorker(const PosterWorker&) = delete;
    PosterWorker& operator=(const PosterWorker&) = delete;

    struct Progress {
        std::uint64_t passes = 0;
        std::uint64_t totalPasses = 0;
        std::uint64_t memory = 0;  // 0 until the memory is granted
    };
    Progress progress() const;

    // Asks the render to end; it ends without a file.
    void cancel();
    bool finished() const { return m_finished.load(std::memory_order_acquire); }

    struct Outcome {
        bool written = false;
        bool cancelled = false;
        std::string message;  // German: why there is no file
        std::uint64_t passes = 0;
    };
    // Only once finished.
    const Outcome& outcome() const { return m_outcome; }

private:
    void run(std::stop_token stop, const RenderSettings& settings, const std::string& fileName,
             const MemoryLimitSource& memoryLimit);

    std::atomic<std::uint64_t> m_passes{0};
    std::atomic<std::uint64_t> m_totalPasses{0};
    std::atomic<std::uint64_t> m_memory{0};
    std::atomic<bool> m_finished{false};
    Outcome m_outcome;      // written by the thread before it sets m_finished
    std::jthread m_thread;  // last: it starts when everything above is there
};

}  // namespace fraktale
