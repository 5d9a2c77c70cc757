// SPDX-License-Identifier: GPL-3.0-or-later
// Passes per second of the run loop, plotting into an in-memory picture.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "engine/choices.h"
#include "engine/coefficients.h"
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
    // Every coefficient at 3e38: the matrix step overflows in (nearly) every pass, so every
    // pass clears the picture. Clearing must cost what was drawn, not the picture's size.
    bool diverging = false;
    int width = 600;
    int height = 533;
    std::uint64_t passes = kPasses;
};

void measure(benchmark::State& state, Generator& gen, MemoryHost& host, std::uint64_t passes) {
    for (auto _ : state) {
        gen.Run_Start(passes);
        benchmark::DoNotOptimize(host.pixels().data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * passes));
    state.counters["passes_per_second"] = benchmark::Counter(
        static_cast<double>(state.iterations() * passes), benchmark::Counter::kIsRate);
    state.counters["clears_per_pass"] =
        static_cast<double>(host.clearCount()) / static_cast<double>(state.iterations() * passes);
}

void runMix(benchmark::State& state, Mix mix) {
    MemoryHost host(mix.width, mix.height);
    Generator gen(host, Random::seeded(1));
    gen.Load();
    Settings settings;
    applyExample(settings, example(1));
    settings.Matrix_Nr = mix.matrix;
    settings.Fktn = mix.formula;
    settings.Farbe = mix.ringColours;
    settings.Eigen = mix.fixedDice;
    settings.text(Field::txt_sym) = mix.symmetry;
    if (mix.diverging) {
        for (const CoefficientField& entry : kCoefficientFields) {
            settings.text(entry.field) = "3e38";
        }
    }
    makeChoices(gen, settings);
    enterFieldTexts(host, settings.fieldTexts);
    measure(state, gen, host, mix.passes);
}

// Example 11 framed on its dense middle (scales 0.45, offset 0.16, 0): nearly every pass draws a
// pixel of its own, so a picture far larger than the cache misses it in nearly every pass.
void runExample11Framing(benchmark::State& state, int width, int height) {
    MemoryHost host(width, height);
    Generator gen(host, Random::seeded(1));
    gen.Load();
    Settings settings;
    applyExample(settings, example(11));
    const std::pair<Field, std::string> framing[] = {{Field::txt_x_scala, "0.45"},
                                                     {Field::txt_y_scala, "0.45"},
                                                     {Field::txt_x_offset, "0.16"},
                                                     {Field::txt_y_offset, "0"}};
    for (const auto& [field, text] : framing) {
        settings.text(field) = text;
    }
    makeChoices(gen, settings);
    enterFieldTexts(host, settings.fieldTexts);
    measure(state, gen, host, kPasses);
}

BENCHMARK_CAPTURE(runMix, matrix2_formula7_sym9_dice_colours, Mix{})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(runMix, matrix2_formula7_sym9_ring_colours, Mix{.ringColours = true})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(runMix, formula8_sym9, Mix{.formula = 8})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(runMix, formula11_sym9, Mix{.formula = 11})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(runMix, example1, Mix{.symmetry = "3", .fixedDice = true})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(runMix, diverging_every_pass_600x533,
                  Mix{.matrix = 1, .formula = 1, .diverging = true, .passes = 20000})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(runMix, diverging_every_pass_4096x4096,
                  Mix{.matrix = 1,
                      .formula = 1,
                      .diverging = true,
                      .width = 4096,
                      .height = 4096,
                      .passes = 2000})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(runExample11Framing, example11_framed_600x533, 600, 533)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(runExample11Framing, example11_framed_4800x4266, 4800, 4266)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fraktale

BENCHMARK_MAIN();
