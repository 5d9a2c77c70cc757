// SPDX-License-Identifier: GPL-3.0-or-later
// What a poster needs in memory, what the system grants, and the refusal when it is too much.
#include "poster_memory.h"

#include <sys/resource.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "memory_text.h"
#include "poster_buffers.h"
#include "poster_image.h"

namespace fraktale::poster {

namespace {

// The program with its libraries, measured at about 19 MiB, with room to spare; and per thread
// its stack and generator.
constexpr std::uint64_t kProgramMemory = 32ull << 20;
// kProgramMemory is counted once per job and this once per thread.
constexpr std::uint64_t kThreadMemory = 1ull << 20;

std::string fileText(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    // The text is empty when the file cannot be opened; the parsers below then find no figure.
    return file ? text.str() : std::string();
}

// Skips leading blanks, reads decimal digits and ignores what follows, such as " kB". A non-number
// like "max" or a value beyond 64 bits gives none.
std::optional<std::uint64_t> number(std::string_view text) {
    const auto start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) {
        return std::nullopt;
    }
    text.remove_prefix(start);
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data()) {
        return std::nullopt;
    }
    return value;
}

// The value of a "Key:   1234 kB" line, in bytes.
std::optional<std::uint64_t> kibibytesAfter(std::string_view text, std::string_view key) {
    // Scans line by line; the first line that starts with the key and carries a number wins.
    // Example: "MemAvailable:   1234 kB" gives 1234 x 1024 = 1263616 bytes.
    for (std::size_t at = 0; at < text.size();) {
        const auto end = std::min(text.find('\n', at), text.size());
        const std::string_view line = text.substr(at, end - at);
        if (line.starts_with(key)) {
            if (const auto value = number(line.substr(key.size()))) {
                return *value * 1024;
            }
        }
        // On the last line `end` equals the size, so this steps past it and ends the loop.
        at = end + 1;
    }
    return std::nullopt;
}

void lower(std::optional<MemoryLimit>& limit, std::optional<std::uint64_t> bytes,
           std::string_view source) {
    // Keeps the smaller figure with its source. A missing figure changes nothing, and an equal one
    // keeps the earlier source.
    if (bytes && (!limit || *bytes < limit->bytes)) {
        limit = MemoryLimit{*bytes, std::string(source)};
    }
}

// The control group's limit: the smallest along its path up to the root of the hierarchy.
std::optional<std::uint64_t> cgroupLimit() {
    // Each line reads "id:controllers:path".
    const std::string groups = fileText("/proc/self/cgroup");
    std::optional<std::uint64_t> smallest;
    const auto walk = [&](const std::filesystem::path& mount, std::string_view group,
                          const char* file) {
        // relative_path drops the leading '/', so the group joins below the mount instead of
        // replacing it.
        std::filesystem::path dir = mount / std::filesystem::path(group).relative_path();
        for (;;) {
            const auto value = detail::cgroupLimitValue(fileText(dir / file));
            if (value && (!smallest || *value < *smallest)) {
                smallest = value;
            }
            // Climbs from the group's directory up to the mount itself, since a parent's limit
            // binds its children too. The other tests stop the loop when the directory does not
            // lie under the mount. A missing file reads as empty and adds nothing.
            if (dir == mount || !dir.has_parent_path() || dir.parent_path() == dir) {
                break;
            }
            dir = dir.parent_path();
        }
    };
    for (std::size_t at = 0; at < groups.size();) {
        const auto end = std::min(groups.find('\n', at), groups.size());
        const std::string_view line = std::string_view(groups).substr(at, end - at);
        at = end + 1;
        const auto first = line.find(':'), second = line.find(':', first + 1);
        if (first == std::string_view::npos || second == std::string_view::npos) {
            continue;
        }
        const std::string_view controllers = line.substr(first + 1, second - first - 1);
        const std::string_view group = line.substr(second + 1);
        // The unified hierarchy is looked for at both usual mount places; a path that does not
        // exist yields no figure.
        if (controllers.empty()) {  // the unified hierarchy
            walk("/sys/fs/cgroup", group, "memory.max");
            walk("/sys/fs/cgroup/unified", group, "memory.max");
        } else if (controllers == "memory" || controllers.find("memory,") == 0 ||
                   controllers.find(",memory") != std::string_view::npos) {
            walk("/sys/fs/cgroup/memory", group, "memory.limit_in_bytes");
        }
    }
    return smallest;
}

}  // namespace

namespace detail {

std::optional<std::uint64_t> memAvailable(std::string_view meminfo) {
    return kibibytesAfter(meminfo, "MemAvailable:");
}

std::optional<std::uint64_t> cgroupLimitValue(std::string_view text) {
    // "max" in the unified hierarchy; the older one writes a number near 2^63 for no limit.
    const auto value = number(text);
    // Anything from 2^62 up counts as no limit; "max" already fails to parse.
    if (!value || *value >= (std::uint64_t{1} << 62)) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::uint64_t> addressSpaceLeft(std::uint64_t limit, std::string_view status) {
    const auto used = kibibytesAfter(status, "VmSize:");
    if (!used) {
        return std::nullopt;
    }
    // VmSize is in bytes by now; a process already over the limit gets 0.
    return limit > *used ? limit - *used : 0;
}

}  // namespace detail

std::uint64_t posterMemory(const PosterJob& job, int layers) {
    const std::uint64_t picture = PosterImage::memoryFor(job.width, job.height, job.options.depth);
    // The thread term uses threadsFor, not the layer count. Example at depth 8, 1000 x 1000: the
    // picture takes 4,000,000 bytes and counts twice, plus 32 MiB, plus 1 MiB per thread.
    return PosterBuffers::memoryFor(job.width, job.height, job.options, layers) + 2 * picture +
           kProgramMemory + static_cast<std::uint64_t>(threadsFor(job)) * kThreadMemory;
}

int layersFor(const PosterJob& job, int threads, const std::optional<MemoryLimit>& limit) {
    // Example: at 100 MiB per layer plus 40 MiB besides, a 1000 MiB limit and 8 threads, the count
    // falls from 8 (840 MiB) to 4 (440 MiB ≤ 500). It never drops below 1 even if one layer is
    // still above half; the whole limit is checked in renderPoster.
    int layers = limit ? threads : 1;
    while (layers > 1 && posterMemory(job, layers) > limit->bytes / 2) {
        --layers;
    }
    return layers;
}

std::uint64_t plannedMemory(const PosterJob& job, const std::optional<MemoryLimit>& limit) {
    return posterMemory(job, layersFor(job, threadsFor(job), limit));
}

std::optional<MemoryLimit> availableMemory() {
    std::optional<MemoryLimit> limit;
    // The source names are German because they appear in the refusal text.
    lower(limit, detail::memAvailable(fileText("/proc/meminfo")), "MemAvailable");
    lower(limit, cgroupLimit(), "cgroup-Grenze");
    rlimit addressSpace{};
    // RLIM_INFINITY means no address-space limit, so there is nothing to subtract from.
    if (getrlimit(RLIMIT_AS, &addressSpace) == 0 && addressSpace.rlim_cur != RLIM_INFINITY) {
        lower(limit, detail::addressSpaceLeft(addressSpace.rlim_cur, fileText("/proc/self/status")),
              "ulimit -v");
    }
    return limit;
}

std::string memoryRefusal(const PosterJob& job, std::uint64_t needed, const MemoryLimit& limit) {
    std::string what = std::to_string(job.width) + "x" + std::to_string(job.height) + " Pixel";
    if (job.options.supersampling >= 2) {
        what += ", Überabtastung " + std::to_string(job.options.supersampling);
    }
    if (job.options.density) {
        what += ", Dichte";
    }
    return "Das Bild (" + what + ") braucht etwa " + memoryText(needed) +
           " Speicher, verfügbar sind " + memoryText(limit.bytes) + " (" + limit.source + ")";
}

}  // namespace fraktale::poster
