// SPDX-License-Identifier: GPL-3.0-or-later
// Passes per second of the run loop, plotting into an in-memory picture.
#include <benchmark/benchmark.h>

#include "engine/choices.h"
#include "engine/examples.h"
#include "engine/generator.h"
#include "engine/memory_host.h"

namespace fraktale {
namespace {

constexpr std::uint64_t kPasses = 2000000;

// Example 1's grid and scales with these menus, switches and symmetry.
struct Mix {
    int matrix = 2;
    int formula = 7;
    const char* symmetry = "9";
    bool ringColours = false;
    bool fixedDice = false;
};

void runMix(benchmark::State& state, Mix mix) {
    MemoryHost host;
    Generator gen(host, Random::seeded(1));
    gen.Load();
    Settings settings;
    applyExample(settings, example(1));
    settings.Matrix_Nr = mix.matrix;
    settings.Fktn = mix.formula;
    settings.Farbe = mix.ringColours;
    settings.Eigen = mix.fixedDice;
    settings.text(Field::txt_sym) = mix.symmetry;
    makeChoices(gen, settings);
    enterFieldTexts(host, settings.fieldTexts);
    for (auto _ : state) {
        gen.Run_Start(kPasses);
        benchmark::DoNotOptimize(host.pixels().data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kPasses));
    state.counters["passes_per_second"] = benchmark::Counter(
        static_cast<double>(state.iterations() * kPasses), benchmark::Counter::kIsRate);
}

BENCHMARK_CAPTURE(runMix, matrix2_formula7_sym9_dice_colours, Mix{})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(runMix, matrix2_formula7_sym9_ring_colours, Mix{.ringColours = true})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(runMix, formula8_sym9, Mix{.formula = 8})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(runMix, formula11_sym9, Mix{.formula = 11})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(runMix, example1, Mix{.symmetry = "3", .fixedDice = true})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fraktale

BENCHMARK_MAIN();
