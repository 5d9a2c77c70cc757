// SPDX-License-Identifier: GPL-3.0-or-later
// Rendering a poster: orbits on worker threads, progress on the calling one, then the pixels.
#include "poster_render.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/backgrounds.h"
#include "memory_text.h"
#include "orbit_run.h"

namespace fraktale::poster {

namespace {

using Clock = std::chrono::steady_clock;

// Reports progress at most every interval; always when asked to.
class ProgressReporter {
public:
    // m_last starts at construction, so the first report that is not forced waits one interval.
    ProgressReporter(const PosterControl& control, PosterProgress progress)
        : m_control(control), m_progress(progress), m_last(Clock::now()) {}

    void report(std::uint64_t passes, bool always) {
        const auto now = Clock::now();
        // Without a callback nothing is reported, even when forced.
        if (!m_control.onProgress || (!always && now - m_last < m_control.progressInterval)) {
            return;
        }
        m_last = now;
        m_progress.passes = passes;
        m_control.onProgress(m_progress);
    }

private:
    const PosterControl& m_control;
    PosterProgress m_progress;
    Clock::time_point m_last;
};

// One thread: the orbits one after another, with progress from the pump.
bool runAlone(const PosterJob& job, const PosterControl& control, PosterBuffers& buffers,
              ProgressReporter& reporter, std::uint64_t& done) {
    // Only this thread touches `done`, so a plain counter suffices. A trace is refused for more
    // than one orbit, and threadsFor allows no more threads than orbits, so a traced job always
    // runs here.
    const OrbitPump pump = [&](std::uint64_t passes) {
        done += passes;
        reporter.report(done, false);
        return !control.stop.stop_requested();
    };
    for (int orbit = 0; orbit < job.options.orbits && !control.stop.stop_requested(); ++orbit) {
        const auto plotter = makePlotter(buffers, orbit, 0, control.trace);
        runOrbit(job, orbit, *plotter, pump);
    }
    return !control.stop.stop_requested();
}

// Several threads: each takes the next orbit not yet taken, so the orbits' order on the
// threads varies from run to run; the buffers make the result independent of it.
bool runShared(const PosterJob& job, const PosterControl& control, PosterBuffers& buffers,
               ProgressReporter& reporter, int threads, std::uint64_t& passesDone) {
    // Each increment hands one orbit to exactly one thread.
    std::atomic<int> nextOrbit{0};
    std::atomic<std::uint64_t> done{0};
    std::atomic<bool> failed{false};
    std::mutex lock;
    std::condition_variable changed;
    int running = 0;

    const auto work = [&](int thread) {
        try {
            // Workers only count; the calling thread reports. Relaxed order suffices for a count
            // read only for progress and after the join.
            const OrbitPump pump = [&](std::uint64_t passes) {
                done.fetch_add(passes, std::memory_order_relaxed);
                return !control.stop.stop_requested() && !failed.load(std::memory_order_relaxed);
            };
            for (int orbit = nextOrbit++; orbit < job.options.orbits; orbit = nextOrbit++) {
                const auto plotter = makePlotter(buffers, orbit, buffers.layerOf(thread), nullptr);
                runOrbit(job, orbit, *plotter, pump);
                if (control.stop.stop_requested() || failed) {
                    break;
                }
            }
        } catch (const std::exception&) {
            failed = true;
        }
        // Decrementing under the lock and notifying means the waiting loop cannot miss the last
        // worker.
        const std::lock_guard guard(lock);
        --running;
        changed.notify_all();
    };

    std::vector<std::jthread> workers;
    for (int i = 0; i < threads; ++i) {
        {
            // Counted before the thread starts, so no worker's decrement can come before its own
            // increment.
            const std::lock_guard guard(lock);
            ++running;
        }
        try {
            workers.emplace_back(work, i);
        } catch (const std::system_error&) {
            const std::lock_guard guard(lock);
            --running;  // the others take its orbits
            if (workers.empty()) {
                throw std::bad_alloc();
            }
            break;
        }
    }
    std::unique_lock guard(lock);
    while (running > 0) {
        // Wakes on a change or after one interval. The lock is released while reporting so the
        // callback never holds up a worker's decrement.
        changed.wait_for(guard, control.progressInterval);
        guard.unlock();
        reporter.report(done.load(std::memory_order_relaxed), false);
        guard.lock();
    }
    guard.unlock();
    // Joins every jthread, after which `done` is final.
    workers.clear();
    passesDone = done;
    if (failed) {
        throw std::bad_alloc();
    }
    return !control.stop.stop_requested();
}

}  // namespace

PosterResult renderPoster(const PosterJob& job, const PosterControl& control) {
    PosterResult result;
    result.problem = checkJob(job);
    if (!result.problem && control.trace && job.options.orbits > 1) {
        result.problem = JobProblem::TracedOrbits;
    }
    if (result.problem) {
        result.status = PosterStatus::BadJob;
        return result;
    }
    // Start would refuse the same text in every orbit: refuse it once, before anything runs.
    const auto reading = readStartFields(job.picture.fieldTexts, NumberFormat::plain());
    if (const auto* error = std::get_if<InputError>(&reading)) {
        result.status = PosterStatus::BadField;
        result.inputError = *error;
        return result;
    }

    // The first estimate uses one layer, the least the job can take; only if even that exceeds the
    // limit is the job refused. Layers are chosen and the estimate redone after that.
    result.memory = posterMemory(job);
    // Without a limit callback there is no limit, and layersFor gives one layer.
    const auto limit = control.memoryLimit ? control.memoryLimit() : std::nullopt;
    if (limit && result.memory > limit->bytes) {
        result.status = PosterStatus::TooLittleMemory;
        result.message = memoryRefusal(job, result.memory, *limit);
        return result;
    }

    const int threads = threadsFor(job);
    const int layers = layersFor(job, threads, limit);
    result.memory = plannedMemory(job, limit);
    ProgressReporter reporter(
        control,
        {.passes = 0, .totalPasses = job.passes, .memory = result.memory, .threads = threads});
    try {
        // Allocated inside the try, so a failed allocation reports the estimate instead of
        // escaping.
        PosterBuffers buffers(job.width, job.height, job.options, threads, layers);
        // Forced, so the caller sees the totals, memory and threads before the first pass.
        reporter.report(0, true);
        const bool finished =
            threads == 1 ? runAlone(job, control, buffers, reporter, result.passes)
                         : runShared(job, control, buffers, reporter, threads, result.passes);
        // A stopped job returns no image; `passes` holds what was done.
        if (!finished) {
            result.status = PosterStatus::Stopped;
            return result;
        }
        reporter.report(result.passes, true);
        const Rgb background =
            backgroundByName(job.picture.background).value_or(kStartBackgroundColour);
        result.image = finishPoster(buffers, job.options, background, threads);
    } catch (const std::bad_alloc&) {
        result.status = PosterStatus::OutOfMemory;
        result.message =
            "Für das Bild fehlt der Speicher (geschätzt: " + memoryText(result.memory) + ")";
    } catch (const std::system_error&) {
        result.status = PosterStatus::OutOfMemory;
        result.message = "Für das Bild lassen sich keine Threads mehr starten";
    }
    return result;
}

}  // namespace fraktale::poster
