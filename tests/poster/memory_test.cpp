// SPDX-License-Identifier: GPL-3.0-or-later
// The memory a poster needs, the limits the system sets, and the refusal before allocating.
#include <gtest/gtest.h>

#include "poster/memory_text.h"
#include "poster/poster_memory.h"
#include "poster/poster_render.h"

namespace fraktale::poster {
namespace {

constexpr std::uint64_t kMiB = 1 << 20;

TEST(PosterMemory, ReadsMemAvailable) {
    const char* meminfo =
        "MemTotal:       24641816 kB\n"
        "MemFree:        21710500 kB\n"
        "MemAvailable:   23266792 kB\n"
        "Buffers:          110412 kB\n";
    EXPECT_EQ(detail::memAvailable(meminfo), 23266792ull * 1024);
    EXPECT_EQ(detail::memAvailable("MemTotal: 5 kB\n"), std::nullopt);
    EXPECT_EQ(detail::memAvailable("MemAvailable: kB\n"), std::nullopt);
}

TEST(PosterMemory, ReadsControlGroupLimits) {
    EXPECT_EQ(detail::cgroupLimitValue("1073741824\n"), 1073741824u);
    EXPECT_EQ(detail::cgroupLimitValue("max\n"), std::nullopt);  // the unified hierarchy
    // The older hierarchy's "no limit", a page short of 2^63.
    EXPECT_EQ(detail::cgroupLimitValue("9223372036854771712\n"), std::nullopt);
    EXPECT_EQ(detail::cgroupLimitValue(""), std::nullopt);  // no such file
}

TEST(PosterMemory, AddressSpaceLeftUnderUlimit) {
    EXPECT_EQ(detail::addressSpaceLeft(4096 * kMiB, "Name:\tx\nVmSize:\t  102400 kB\n"),
              3996 * kMiB);
    EXPECT_EQ(detail::addressSpaceLeft(50 * kMiB, "VmSize:\t  102400 kB\n"), 0u);
    EXPECT_EQ(detail::addressSpaceLeft(50 * kMiB, "VmRSS:\t  1 kB\n"), std::nullopt);
}

TEST(PosterMemory, SystemLimitIsKnownHere) {
    const auto limit = availableMemory();
    ASSERT_TRUE(limit);
    EXPECT_GT(limit->bytes, 0u);
    EXPECT_TRUE(limit->source == "MemAvailable" || limit->source == "cgroup-Grenze" ||
                limit->source == "ulimit -v")
        << limit->source;
}

struct Estimate {
    const char* name;
    PosterJob job;
    std::uint64_t bytes;
};

class MemoryEstimate : public ::testing::TestWithParam<Estimate> {};

TEST_P(MemoryEstimate, BuffersPictureTwiceProgramAndThreads) {
    EXPECT_EQ(posterMemory(GetParam().job), GetParam().bytes);
}

// By hand: density takes 16 bytes a pixel, 2 more for coverage from supersampling 2 on; without
// density 4 bytes a sub-sample; the picture 4 bytes a pixel (8 at 16 bits), twice; 32 MiB for
// the program and 1 MiB a thread.
INSTANTIATE_TEST_SUITE_P(
    PosterMemory, MemoryEstimate,
    ::testing::Values(
        // 4800 x 4266 = 20476800 pixels: x 18 + x 8 + 34 MiB.
        Estimate{"Druck4800x4266Dichte",
                 {.width = 4800,
                  .height = 4266,
                  .options = {.orbits = 2, .supersampling = 2, .density = true},
                  .threads = 2},
                 568048384},
        // 1800 x 1599 sub-samples x 4 + 600 x 533 x 8 + 33 MiB.
        Estimate{"Ueberabtastung3",
                 {.width = 600, .height = 533, .options = {.supersampling = 3}, .threads = 1},
                 48674208},
        // Threads beyond the orbits do not count: 100 x 100 x 16 + 100 x 100 x 16 + 33 MiB.
        Estimate{"SechzehnBit",
                 {.width = 100,
                  .height = 100,
                  .options = {.density = true, .depth = kDeepDepth},
                  .threads = 8},
                 34923008}),
    [](const auto& param) { return std::string(param.param.name); });

// A layer per thread while the estimate stays within half the limit. Here a layer of buffers
// is 100 x 100 x 16 bytes = 160000, the rest 100 x 100 x 4 x 2 + 32 MiB + 3 x 1 MiB.
TEST(PosterMemory, LayersPerThreadWhileHalfTheLimitHoldsThem) {
    const PosterJob job{
        .width = 100, .height = 100, .options = {.orbits = 3, .density = true}, .threads = 3};
    constexpr std::uint64_t kLayer = 160000, kRest = 80000 + 35 * kMiB;
    ASSERT_EQ(posterMemory(job, 2), 2 * kLayer + kRest);
    const auto limit = [](std::uint64_t bytes) { return MemoryLimit{bytes, "MemAvailable"}; };
    EXPECT_EQ(layersFor(job, 3, std::nullopt), 1);
    EXPECT_EQ(layersFor(job, 3, limit(1024 * kMiB)), 3);
    EXPECT_EQ(layersFor(job, 3, limit(2 * (3 * kLayer + kRest))), 3);
    EXPECT_EQ(layersFor(job, 3, limit(2 * (3 * kLayer + kRest) - 1)), 2);
    EXPECT_EQ(layersFor(job, 3, limit(2 * (2 * kLayer + kRest) - 1)), 1);
    EXPECT_EQ(layersFor(job, 3, limit(kLayer + kRest)), 1);
    EXPECT_EQ(layersFor(job, 1, limit(1024 * kMiB)), 1);
}

TEST(PosterMemory, RefusedBeforeAnythingIsAllocated) {
    // 16384 x 16384 pixels with supersampling 4 and density: 268435456 pixels x 18 + x 8 and
    // 33 MiB = 7013924864 bytes, 6,5 GiB.
    const PosterJob job{.passes = 1000000000,
                        .width = 16384,
                        .height = 16384,
                        .options = {.supersampling = 4, .density = true},
                        .threads = 1};
    PosterControl control;
    control.memoryLimit = [] { return MemoryLimit{1024 * kMiB, "ulimit -v"}; };
    const PosterResult result = renderPoster(job, control);
    EXPECT_EQ(result.status, PosterStatus::TooLittleMemory);
    EXPECT_EQ(result.memory, 7013924864u);
    EXPECT_EQ(result.message,
              "Das Bild (16384x16384 Pixel, Überabtastung 4, Dichte) braucht etwa 6,5 GiB "
              "Speicher, verfügbar sind 1,0 GiB (ulimit -v)");
    EXPECT_TRUE(result.image.argb.empty());
    EXPECT_EQ(result.passes, 0u);
}

// The refusal names supersampling from 2 on and density when they are asked for.
TEST(PosterMemory, RefusalNamesWhatTheJobAsksFor) {
    struct Case {
        PosterOptions options;
        const char* what;
    };
    const Case cases[] = {
        {{.supersampling = 1}, "800x600 Pixel"},
        {{.supersampling = 2}, "800x600 Pixel, Überabtastung 2"},
        {{.supersampling = 1, .density = true}, "800x600 Pixel, Dichte"},
    };
    for (const Case& c : cases) {
        const PosterJob job{.width = 800, .height = 600, .options = c.options};
        EXPECT_EQ(memoryRefusal(job, 2 * kMiB, MemoryLimit{kMiB, "MemAvailable"}),
                  std::string("Das Bild (") + c.what +
                      ") braucht etwa 2,0 MiB Speicher, verfügbar sind 1,0 MiB (MemAvailable)");
    }
}

TEST(PosterMemory, AdmittedJustAtTheLimit) {
    const PosterJob job{.passes = 10, .width = 100, .height = 100, .threads = 1};
    const std::uint64_t needed = posterMemory(job);
    for (const auto& [limit, status] : {std::pair{needed, PosterStatus::Finished},
                                        std::pair{needed - 1, PosterStatus::TooLittleMemory}}) {
        PosterControl control;
        control.memoryLimit = [limit = limit] { return MemoryLimit{limit, "MemAvailable"}; };
        EXPECT_EQ(renderPoster(job, control).status, status) << limit;
    }
}

TEST(MemoryText, GermanUnits) {
    EXPECT_EQ(memoryText(512 * 1024), "512 KiB");
    EXPECT_EQ(memoryText(1288490188), "1,2 GiB");
    EXPECT_EQ(memoryText(5 * kMiB / 2), "2,5 MiB");
}

}  // namespace
}  // namespace fraktale::poster
