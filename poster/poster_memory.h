// SPDX-License-Identifier: GPL-3.0-or-later
// What a poster needs in memory, what the system grants, and the refusal when it is too much.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "poster_job.h"

namespace fraktale::poster {

// The bytes a job needs at most: its buffers, the finished picture, the picture once more
// for the encoder, and the program itself with its threads. The estimate comes before any
// allocation; buffers cost only where they are written, so the real figure is often lower.
// With several layers (one per thread, see PosterBuffers) the buffers count once per layer.
std::uint64_t posterMemory(const PosterJob& job, int layers = 1);

// The memory this process may still take, and what limits it.
struct MemoryLimit {
    std::uint64_t bytes = 0;
    std::string source;  // German: "MemAvailable", "cgroup-Grenze", "ulimit -v"
};

// The smallest of the system's available memory (MemAvailable), the memory.max of the
// process's control group and its ancestors, and the address space left under ulimit -v.
// None when no figure can be read.
std::optional<MemoryLimit> availableMemory();

// The pieces, for the tests: MemAvailable of /proc/meminfo in bytes; a control group's limit
// file (none for "max"); the address space left under a limit, from /proc/self/status.
namespace detail {
std::optional<std::uint64_t> memAvailable(std::string_view meminfo);
std::optional<std::uint64_t> cgroupLimitValue(std::string_view text);
std::optional<std::uint64_t> addressSpaceLeft(std::uint64_t limit, std::string_view status);
}  // namespace detail

// How many layers the job's threads draw into: one per thread while the estimate stays within
// half of the limit, so that the rest of the system keeps room, else fewer; one at least, and
// one when no limit is known.
int layersFor(const PosterJob& job, int threads, const std::optional<MemoryLimit>& limit);

// What the job will take with the layers it gets under that limit.
std::uint64_t plannedMemory(const PosterJob& job, const std::optional<MemoryLimit>& limit);

// The German sentence that refuses a job needing more than the limit, naming both figures.
std::string memoryRefusal(const PosterJob& job, std::uint64_t needed, const MemoryLimit& limit);

}  // namespace fraktale::poster
