// SPDX-License-Identifier: GPL-3.0-or-later
// Passes per second of a poster on one and two threads, beside the single-orbit renderer.
#include <benchmark/benchmark.h>

#include "engine/choices.h"
#include "engine/examples.h"
#include "engine/generator.h"
#include "engine/memory_host.h"
#include "poster/poster_render.h"

namespace fraktale {
namespace {

// Example 1 as a print: 4800 x 4266 pixels (16 x 14 inches at 300 dpi), 2 x 10^8 passes.
constexpr int kWidth = 4800;
constexpr int kHeight = 4266;
constexpr std::uint64_t kPasses = 200'000'000;

Settings exampleOne() {
    Settings settings;
    applyExample(settings, example(1));
    return settings;
}

void reportPasses(benchmark::State& state, std::uint64_t passes) {
    state.counters["passes_per_second"] = benchmark::Counter(
        static_cast<double>(state.iterations() * passes), benchmark::Counter::kIsRate);
}

// Today's renderer: one orbit, each point overwriting the pixel.
void singleOrbit(benchmark::State& state) {
    MemoryHost host(kWidth, kHeight);
    Generator generator(host, Random::seeded(1));
    generator.Load();
    makeChoices(generator, exampleOne());
    enterFieldTexts(host, exampleOne().fieldTexts);
    for (auto _ : state) {
        generator.Run_Start(kPasses);
        benchmark::DoNotOptimize(host.pixels().data());
    }
    reportPasses(state, kPasses);
}

// Density on, two orbits; the threads vary, the picture does not.
void posterDensity(benchmark::State& state) {
    poster::PosterJob job{.picture = exampleOne(),
                          .passes = kPasses,
                          .width = kWidth,
                          .height = kHeight,
                          .seed = 1,
                          .options = {.orbits = 2, .density = true},
                          .threads = static_cast<int>(state.range(0))};
    for (auto _ : state) {
        const poster::PosterResult result = poster::renderPoster(job);
        if (result.status != poster::PosterStatus::Finished) {
            state.SkipWithError("the poster did not finish");
            break;
        }
        benchmark::DoNotOptimize(result.image.argb.data());
    }
    reportPasses(state, kPasses);
}

BENCHMARK(singleOrbit)->Name("single_orbit_example1_4800x4266")->Unit(benchmark::kSecond);
BENCHMARK(posterDensity)
    ->Name("poster_density_example1_4800x4266/threads")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
}  // namespace fraktale

BENCHMARK_MAIN();
