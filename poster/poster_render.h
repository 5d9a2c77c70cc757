// SPDX-License-Identifier: GPL-3.0-or-later
// Rendering a poster: the job in, progress and a way to stop it, the pixels out.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>

#include "engine/run_host.h"
#include "engine/start_fields.h"
#include "poster_image.h"
#include "poster_job.h"
#include "poster_memory.h"

namespace fraktale::poster {

struct PosterProgress {
    std::uint64_t passes = 0;  // run so far, all orbits together
    std::uint64_t totalPasses = 0;
    std::uint64_t memory = 0;  // the estimate the render was admitted with
    int threads = 1;
};

struct PosterControl {
    // Called on the calling thread, about every interval, and once when the passes are done.
    std::function<void(const PosterProgress&)> onProgress{};
    std::chrono::milliseconds progressInterval{250};
    // Ends the render before its next few thousand passes; then there is no picture.
    std::stop_token stop{};
    // Sees every pass, on the calling thread; only for a job with one orbit.
    PassObserver* trace = nullptr;
    // What the memory estimate is held against.
    std::function<std::optional<MemoryLimit>()> memoryLimit = availableMemory;
};

enum class PosterStatus {
    Finished,
    Stopped,          // the stop token asked for it
    BadJob,           // see problem
    BadField,         // Start refused a field text; see inputError
    TooLittleMemory,  // refused before allocating; see message
    OutOfMemory,      // an allocation failed all the same; see message
};

struct PosterResult {
    PosterStatus status = PosterStatus::Finished;
    std::optional<JobProblem> problem{};
    std::optional<InputError> inputError{};
    std::string message{};  // German, for the memory statuses
    std::uint64_t passes = 0;
    std::uint64_t memory = 0;  // the estimate
    PosterImage image{};       // when finished
};

// Runs the job's orbits on threadsFor(job) threads, each orbit on one thread with its own
// generator, and finishes the picture. The result is the same for any number of threads.
PosterResult renderPoster(const PosterJob& job, const PosterControl& control = {});

}  // namespace fraktale::poster
