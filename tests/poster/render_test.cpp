// SPDX-License-Identifier: GPL-3.0-or-later
// Whole posters: the same pixels on any number of threads, the single orbit's passes, long
// exposures through recoveries, progress, stopping and refusals.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "../engine/rare_recoveries.h"
#include "engine/choices.h"
#include "engine/examples.h"
#include "engine/generator.h"
#include "engine/memory_host.h"
#include "poster/poster_render.h"

namespace fraktale::poster {
namespace {

// Keeps every reported pass in arrival order. The same class serves as the window generator's
// observer and as the poster's trace, so the two logs can be compared record by record.
class PassLog : public PassObserver {
public:
    void passDone(const PassRecord& record) override { records.push_back(record); }
    std::vector<PassRecord> records;
};

Settings exampleSettings(int n) {
    Settings settings;
    applyExample(settings, example(n));
    return settings;
}

using testing_support::rareRecoveries;

// With the system's memory every thread gets a layer of its own; with a limit that holds one
// layer twice, the threads share it band by band.
PosterResult renderWith(PosterJob job, int threads, bool oneLayer = false) {
    // The thread count is set on the by-value copy, so the caller's job stays unchanged between
    // calls.
    job.threads = threads;
    PosterControl control;
    if (oneLayer) {
        // A limit of twice one layer leaves no room for a layer per thread. The render must fall
        // back to a single shared layer, and the memory check below confirms it did.
        const std::uint64_t bytes = 2 * posterMemory(job);
        control.memoryLimit = [bytes] { return MemoryLimit{bytes, "MemAvailable"}; };
    }
    PosterResult result = renderPoster(job, control);
    // Reported memory must match the layer count actually used: one layer under the limit,
    // otherwise threadsFor(job) layers.
    EXPECT_EQ(result.memory, posterMemory(job, oneLayer ? 1 : threadsFor(job)));
    EXPECT_EQ(result.status, PosterStatus::Finished) << result.message;
    return result;
}

struct ThreadCase {
    const char* name;
    PosterOptions options;
};

class AnyThreads : public ::testing::TestWithParam<ThreadCase> {};

TEST_P(AnyThreads, SamePixels) {
    // 300001 passes leaves a remainder of 1 over 2, 3 and 5 orbits, so every case splits its
    // passes unevenly.
    const PosterJob job{.picture = exampleSettings(3),
                        .passes = 300001,
                        .width = 90,
                        .height = 80,
                        .seed = 11,
                        .options = GetParam().options};
    const PosterResult one = renderWith(job, 1);
    EXPECT_EQ(one.passes, 300001u);
    // Each of 2 and 3 threads, with and without a shared layer, must give the same 8-bit and
    // 16-bit pixels and the same pass count as one thread.
    for (const int threads : {2, 3}) {
        for (const bool oneLayer : {false, true}) {
            const PosterResult more = renderWith(job, threads, oneLayer);
            EXPECT_EQ(more.image.argb, one.image.argb) << threads << oneLayer;
            EXPECT_EQ(more.image.rgba16, one.image.rgba16) << threads << oneLayer;
            EXPECT_EQ(more.passes, one.passes);
        }
    }
    // And the picture is not empty: the orbits reached some pixels, not all.
    std::set<std::uint32_t> colours(one.image.argb.begin(), one.image.argb.end());
    // The distinct values of both buffers are counted together, so a case passes once the two
    // buffers hold more than 10 different values between them.
    std::set<std::uint16_t> deep(one.image.rgba16.begin(), one.image.rgba16.end());
    EXPECT_GT(colours.size() + deep.size(), 10u);
}

INSTANTIATE_TEST_SUITE_P(
    PosterRender, AnyThreads,
    ::testing::Values(
        ThreadCase{"FuenfBahnenDichteUeberabtastung2",
                   {.orbits = 5, .supersampling = 2, .density = true, .transparent = true}},
        ThreadCase{"FuenfBahnenLetzteFarbe", {.orbits = 5, .supersampling = 2}},
        ThreadCase{"DreiBahnenSechzehnBit", {.orbits = 3, .density = true, .depth = 16}},
        ThreadCase{"ZweiBahnenTransparent", {.orbits = 2, .transparent = true}}),
    [](const auto& param) { return std::string(param.param.name); });

// Orbit 0 of a poster passes through exactly the points of the window's single orbit.
TEST(PosterRender, OneOrbitIsTheSingleOrbit) {
    // One example plus the recovery-prone settings, so orbit resets are compared as well as plain
    // passes.
    for (const Settings& settings : {exampleSettings(1), rareRecoveries()}) {
        MemoryHost host(200, 150);
        // Same size, seed 3, and 100000 passes as the poster job below, so the window generator
        // and poster orbit 0 start from identical inputs.
        Generator generator(host, Random::seeded(3));
        PassLog single;
        generator.setPassObserver(&single);
        generator.Load();
        makeChoices(generator, settings);
        enterFieldTexts(host, settings.fieldTexts);
        generator.Run_Start(100000);

        PassLog traced;
        PosterControl control;
        control.trace = &traced;
        const PosterJob job{.picture = settings,
                            .passes = 100000,
                            .width = 200,
                            .height = 150,
                            .seed = 3,
                            .options = {.density = true}};
        // ASSERT stops the test on a failed render or a different record count, before the loop
        // indexes both logs.
        ASSERT_EQ(renderPoster(job, control).status, PosterStatus::Finished);
        ASSERT_EQ(traced.records.size(), single.records.size());
        for (std::size_t i = 0; i < single.records.size(); ++i) {
            const PassRecord &a = single.records[i], &b = traced.records[i];
            // Pass number, point, colour and reset flag must all agree. The streamed i names the
            // first record that differs.
            ASSERT_EQ(std::tuple(a.pass, a.px, a.py, a.argb, a.reset),
                      std::tuple(b.pass, b.px, b.py, b.argb, b.reset))
                << i;
        }
    }
}

// A recovery restarts the orbit and clears nothing: every pixel any pass reached is covered,
// also those drawn before the last recovery, and no other.
TEST(PosterRender, RecoveriesClearNothing) {
    PassLog traced;
    PosterControl control;
    control.trace = &traced;
    const PosterJob job{.picture = rareRecoveries(),
                        .passes = 100000,
                        .width = 300,
                        .height = 300,
                        .seed = 3,
                        .options = {.density = true, .transparent = true}};
    const PosterResult result = renderPoster(job, control);
    ASSERT_EQ(result.status, PosterStatus::Finished);

    // Each record's point is mapped to a pixel again with scales 10 on the 300x300 image. Points
    // that fall outside give no pixel and are skipped.
    const PixelMapping mapping(Viewport::forScales(10, 10), 300, 300);
    std::set<std::size_t> reached, beforeLastRecovery;
    std::size_t recoveries = 0;
    for (const PassRecord& record : traced.records) {
        if (record.reset) {
            ++recoveries;
            // At each reset the pixels reached so far are added to this set. After the loop it
            // holds everything reached before the final reset.
            beforeLastRecovery.insert(reached.begin(), reached.end());
        }
        if (const auto pixel = mapping.toPixel(record.px, record.py)) {
            // Row-major index y * 300 + x, the same order as the image buffer.
            reached.insert(static_cast<std::size_t>(pixel->y) * 300 + pixel->x);
        }
    }
    // This seed and these settings give 49 resets. More than 100 pixels before the last reset
    // shows that earlier drawing really is tested.
    EXPECT_EQ(recoveries, 49u);
    EXPECT_GT(beforeLastRecovery.size(), 100u);
    for (std::size_t pixel = 0; pixel < result.image.argb.size(); ++pixel) {
        // With the transparent option the top byte is alpha: 0xFF for pixels any pass reached and
        // 0 for all others, so nothing drawn was cleared and nothing extra was drawn.
        EXPECT_EQ(result.image.argb[pixel] >> 24, reached.contains(pixel) ? 0xFFu : 0u) << pixel;
    }
}

TEST(PosterRender, ProgressFromNothingToEveryPass) {
    std::vector<PosterProgress> seen;
    PosterControl control;
    control.onProgress = [&](const PosterProgress& progress) { seen.push_back(progress); };
    // Four orbits on two threads over 200000 passes, so progress is summed across threads.
    const PosterJob job{.picture = exampleSettings(1),
                        .passes = 200000,
                        .width = 50,
                        .height = 40,
                        .seed = 1,
                        .options = {.orbits = 4, .density = true},
                        .threads = 2};
    const PosterResult result = renderPoster(job, control);
    ASSERT_EQ(result.status, PosterStatus::Finished);
    ASSERT_GE(seen.size(), 2u);
    // The first report comes before any pass and the last after every pass.
    EXPECT_EQ(seen.front().passes, 0u);
    EXPECT_EQ(seen.back().passes, 200000u);
    for (const PosterProgress& progress : seen) {
        EXPECT_EQ(progress.totalPasses, 200000u);
        // The system has room for a layer per thread.
        EXPECT_EQ(progress.memory, posterMemory(job, 2));
        // The reported thread count equals job.threads, since 2 does not exceed the 4 orbits.
        EXPECT_EQ(progress.threads, 2);
    }
}

TEST(PosterRender, StopEndsWithoutAPicture) {
    for (const int threads : {1, 2}) {
        std::stop_source stop;
        PosterControl control;
        control.stop = stop.get_token();
        // An interval of zero lets progress be reported without waiting, so the stop request comes
        // soon after 300000 passes.
        control.progressInterval = std::chrono::milliseconds(0);
        control.onProgress = [&](const PosterProgress& progress) {
            // The job asks for a trillion passes, so only this stop request can end it. The
            // callback captures the stop source by reference.
            if (progress.passes >= 300000) {
                stop.request_stop();
            }
        };
        const PosterJob job{.picture = exampleSettings(1),
                            .passes = 1'000'000'000'000,
                            .width = 50,
                            .height = 40,
                            .seed = 1,
                            .options = {.orbits = 2},
                            .threads = threads};
        const PosterResult result = renderPoster(job, control);
        EXPECT_EQ(result.status, PosterStatus::Stopped) << threads;
        EXPECT_TRUE(result.image.argb.empty());
        // Fewer than 100 million passes shows the stop took effect long before the end.
        EXPECT_LT(result.passes, 100'000'000u);
    }
}

TEST(PosterRender, UnreadableFieldRunsNothing) {
    Settings settings = exampleSettings(1);
    // "abc" cannot be read as a number, so the job ends as BadField naming this field, and the
    // empty trace shows that no pass ran.
    settings.text(Field::txt_y_scala) = "abc";
    PassLog traced;
    PosterControl control;
    control.trace = &traced;
    const PosterResult result =
        renderPoster({.picture = settings, .passes = 1000, .options = {.density = true}}, control);
    EXPECT_EQ(result.status, PosterStatus::BadField);
    ASSERT_TRUE(result.inputError);
    EXPECT_EQ(result.inputError->field, Field::txt_y_scala);
    EXPECT_TRUE(traced.records.empty());
}

struct Refused {
    const char* name;
    PosterJob job;
    JobProblem problem;
};

class BadJob : public ::testing::TestWithParam<Refused> {};

TEST_P(BadJob, IsRefusedBeforeItRuns) {
    // Called without a control, so each refusal must come from checking the job alone.
    const PosterResult result = renderPoster(GetParam().job);
    EXPECT_EQ(result.status, PosterStatus::BadJob);
    EXPECT_EQ(result.problem, GetParam().problem);
    // A refused job reports zero passes.
    EXPECT_EQ(result.passes, 0u);
}

// Each row breaks one rule: 16 bits without density, depth 12, 0 or 256 orbits, supersampling 0 or
// 5, gamma 0.09 or NaN, brightness 10.5, width 0, height 16385, or threads -1.
INSTANTIATE_TEST_SUITE_P(
    PosterRender, BadJob,
    ::testing::Values(
        Refused{"SechzehnBitOhneDichte", {.options = {.depth = 16}}, JobProblem::DeepNeedsDensity},
        Refused{"ZwoelfBit", {.options = {.density = true, .depth = 12}}, JobProblem::Depth},
        Refused{"NullBahnen", {.options = {.orbits = 0}}, JobProblem::Orbits},
        Refused{"BahnenUeber255", {.options = {.orbits = 256}}, JobProblem::Orbits},
        Refused{"Ueberabtastung5", {.options = {.supersampling = 5}}, JobProblem::Supersampling},
        Refused{"Ueberabtastung0", {.options = {.supersampling = 0}}, JobProblem::Supersampling},
        Refused{"GammaKlein", {.options = {.gamma = 0.09}}, JobProblem::Gamma},
        Refused{"GammaNaN", {.options = {.gamma = std::nan("")}}, JobProblem::Gamma},
        Refused{"HelligkeitGross", {.options = {.brightness = 10.5}}, JobProblem::Brightness},
        Refused{"BreiteNull", {.width = 0}, JobProblem::Size},
        Refused{"HoeheZuGross", {.height = 16385}, JobProblem::Size},
        Refused{"NegativeThreads", {.threads = -1}, JobProblem::Threads}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(PosterRender, TraceFollowsOneOrbitOnly) {
    PassLog traced;
    PosterControl control;
    control.trace = &traced;
    // A trace follows only one orbit, so asking for one with 2 orbits is refused before any pass
    // runs.
    const PosterResult result = renderPoster({.passes = 10, .options = {.orbits = 2}}, control);
    EXPECT_EQ(result.status, PosterStatus::BadJob);
    EXPECT_EQ(result.problem, JobProblem::TracedOrbits);
    EXPECT_TRUE(traced.records.empty());
}

TEST(PosterJob, LimitsAreAccepted) {
    for (const PosterOptions& options :
         {PosterOptions{.orbits = 255, .supersampling = 4, .gamma = 0.1, .brightness = 10},
          PosterOptions{.orbits = 1, .supersampling = 1, .gamma = 10, .brightness = 0.1},
          PosterOptions{.density = true, .depth = 16}}) {
        // The accepted bounds here, together with the refused rows above, pin each limit: 1 to 255
        // orbits, supersampling 1 to 4, gamma and brightness 0.1 to 10, widths and heights from 1
        // to 16384.
        EXPECT_EQ(checkJob({.width = 16384, .height = 1, .options = options}), std::nullopt);
    }
}

TEST(PosterJob, NoMoreThreadsThanOrbits) {
    // The thread count is the requested count capped by the number of orbits.
    EXPECT_EQ(threadsFor({.options = {.orbits = 1}, .threads = 8}), 1);
    EXPECT_EQ(threadsFor({.options = {.orbits = 3}, .threads = 8}), 3);
    EXPECT_EQ(threadsFor({.options = {.orbits = 3}, .threads = 2}), 2);
    // With threads left at its default, available cores are used, capped at the number of orbits.
    EXPECT_EQ(threadsFor({.options = {.orbits = 255}}), std::min(availableCores(), 255));
    EXPECT_GE(availableCores(), 1);
}

}  // namespace
}  // namespace fraktale::poster
