// SPDX-License-Identifier: GPL-3.0-or-later
// A poster to render: the checks of its options and the threads it runs on.
#include "poster_job.h"

#include <sched.h>

#include <algorithm>
#include <thread>

namespace fraktale::poster {

// The checks run in this order and return at the first failure, so a job with several problems
// names only the earliest.
std::optional<JobProblem> checkJob(const PosterJob& job) {
    const PosterOptions& o = job.options;
    if (job.width < 1 || job.height < 1 || job.width > kMaxSide || job.height > kMaxSide) {
        return JobProblem::Size;
    }
    if (o.orbits < 1 || o.orbits > kMaxOrbits) {
        return JobProblem::Orbits;
    }
    if (o.supersampling < 1 || o.supersampling > kMaxSupersampling) {
        return JobProblem::Supersampling;
    }
    // Written as "not within" so that a NaN is refused too.
    if (!(o.gamma >= kMinGamma && o.gamma <= kMaxGamma)) {
        return JobProblem::Gamma;
    }
    if (!(o.brightness >= kMinBrightness && o.brightness <= kMaxBrightness)) {
        return JobProblem::Brightness;
    }
    if (o.depth != kDefaultDepth && o.depth != kDeepDepth) {
        return JobProblem::Depth;
    }
    if (o.depth == kDeepDepth && !o.density) {
        return JobProblem::DeepNeedsDensity;
    }
    if (job.threads < 0 || job.threads > kMaxThreads) {
        return JobProblem::Threads;
    }
    return std::nullopt;
}

int availableCores() {
    cpu_set_t cores;
    // The affinity mask counts only the cores this process may run on, which can be fewer than the
    // machine has. If the call fails, hardware_concurrency is used; it may return 0, hence the
    // lower bound of 1.
    if (sched_getaffinity(0, sizeof cores, &cores) == 0) {
        return std::max(1, CPU_COUNT(&cores));
    }
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

int threadsFor(const PosterJob& job) {
    // Example: 0 threads asked on 8 cores with 3 orbits gives 3, since a thread beyond the orbits
    // would find none to take.
    const int asked = job.threads > 0 ? job.threads : availableCores();
    return std::clamp(asked, 1, std::max(1, job.options.orbits));
}

}  // namespace fraktale::poster
