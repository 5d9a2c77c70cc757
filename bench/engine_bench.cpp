// SPDX-License-Identifier: GPL-3.0-or-later
// Passes per second of the run loop, plotting into an in-memory picture.
#include <benchmark/benchmark.h>

#include <initializer_list>

#include "engine/generator.h"
#include "engine/memory_host.h"

namespace fraktale {
namespace {

constexpr std::uint64_t kPasses = 2000000;

struct Mix {
    std::int16_t matrix = 2;
    std::int16_t formula = 7;
    const char* symmetry = "9";
    std::uint8_t ringColours = 0;
    std::uint8_t fixedDice = 0;
    // Every coefficient at 3e38: the matrix step overflows in (nearly) every pass, so every
    // pass clears the picture. Clearing must cost what was drawn, not the picture's size.
    bool diverging = false;
    int width = 600;
    int height = 533;
    std::uint64_t passes = kPasses;
};

void runMix(benchmark::State& state, Mix mix) {
    MemoryHost host(mix.width, mix.height);
    Generator gen(host, Random::seeded(1));
    gen.Load();
    gen.Matrix_Nr = mix.matrix;
    gen.Fktn = mix.formula;
    gen.Farbe = mix.ringColours;
    gen.Eigen = mix.fixedDice;
    const std::initializer_list<std::pair<Field, const char*>> texts = {
        {Field::txt_1_1, "5"},     {Field::txt_2_1, "0"},     {Field::txt_3_1, "0"},
        {Field::txt_1_2, "0"},     {Field::txt_2_2, "5"},     {Field::txt_3_2, "0"},
        {Field::txt_1_3, "0"},     {Field::txt_2_3, "0"},     {Field::txt_3_3, "0"},
        {Field::txt_1_0, "1"},     {Field::txt_2_0, "0"},     {Field::txt_3_0, "0"},
        {Field::txt_x_scala, "1"}, {Field::txt_y_scala, "1"}, {Field::txt_sym, mix.symmetry},
    };
    for (const auto& [field, text] : texts) {
        const bool coefficient =
            field != Field::txt_x_scala && field != Field::txt_y_scala && field != Field::txt_sym;
        host.setFieldText(field, mix.diverging && coefficient ? "3e38" : text);
    }
    for (auto _ : state) {
        gen.Run_Start(mix.passes);
        benchmark::DoNotOptimize(host.pixels().data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * mix.passes));
    state.counters["passes_per_second"] = benchmark::Counter(
        static_cast<double>(state.iterations() * mix.passes), benchmark::Counter::kIsRate);
    state.counters["clears_per_pass"] = static_cast<double>(host.clearCount()) /
                                        static_cast<double>(state.iterations() * mix.passes);
}

BENCHMARK_CAPTURE(runMix, matrix2_formula7_sym9_dice_colours, Mix{})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(runMix, matrix2_formula7_sym9_ring_colours, Mix{.ringColours = 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(runMix, formula8_sym9, Mix{.formula = 8})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(runMix, formula11_sym9, Mix{.formula = 11})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(runMix, example1, Mix{.symmetry = "3", .fixedDice = 1})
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

}  // namespace
}  // namespace fraktale

BENCHMARK_MAIN();
