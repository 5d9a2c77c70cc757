// SPDX-License-Identifier: GPL-3.0-or-later
// The buffers orbits draw into: exact sums past 32 bits, coverage bits, the highest orbit's
// colour, alone and with threads.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "poster/poster_buffers.h"

namespace fraktale::poster {
namespace {

// 2^32 / 255 = 16843009.0039...: one white hit more than that carries red, green and blue past
// 32 bits; the hits stay below.
constexpr std::uint32_t kWhiteHits = 16843010;
constexpr std::uint64_t kWhiteSum = std::uint64_t{kWhiteHits} * 255;  // 4294967550

TEST(DensityBuffer, SumsStayExactPastThirtyTwoBits) {
    DensityBuffer buffer(3, 2, false);
    for (std::uint32_t i = 0; i < kWhiteHits; ++i) {
        buffer.add(4, 0xFFFFFF, 1);
    }
    buffer.add(5, 0x102030, 1);
    EXPECT_EQ(buffer.totals(4),
              (DensityBuffer::Totals{kWhiteHits, kWhiteSum, kWhiteSum, kWhiteSum}));
    EXPECT_EQ(buffer.totals(5), (DensityBuffer::Totals{1, 0x10, 0x20, 0x30}));
    EXPECT_EQ(buffer.totals(0), DensityBuffer::Totals{});
}

// Two threads share one layer under the band locks, or draw into a layer each; the buffers
// give what the layers hold together.
class Layers : public ::testing::TestWithParam<int> {};

// Two orbits on two threads pour their passes into one pixel through their plotters: the
// totals are exact past 32 bits (with two layers their sum goes past).
TEST_P(Layers, ThreadsGiveTheSameTotals) {
    PosterBuffers buffers(2, 1, {.orbits = 2, .density = true}, 2, GetParam());
    EXPECT_EQ(buffers.layers.size(), static_cast<std::size_t>(GetParam()));
    EXPECT_EQ(buffers.locked, GetParam() == 1);
    const auto draw = [&](int orbit, std::uint32_t rgb) {
        const auto plotter = makePlotter(buffers, orbit, buffers.layerOf(orbit), nullptr);
        plotter->setView(Viewport::forScales(2, 1));
        for (std::uint32_t i = 0; i < kWhiteHits / 2; ++i) {
            plotter->passDone({.pass = i, .px = 0.5, .py = 0, .argb = rgb});
        }
        plotter->finish();
    };
    { std::jthread first(draw, 0, 0xFFFFFFFF), second(draw, 1, 0xFFFFFF00); }
    const std::uint64_t hits = std::uint64_t{kWhiteHits / 2} * 2;
    EXPECT_EQ(buffers.totals(1), (DensityBuffer::Totals{hits, hits * 255, hits * 255,
                                                        std::uint64_t{kWhiteHits / 2} * 255}));
    EXPECT_EQ(buffers.totals(0), DensityBuffer::Totals{});
    EXPECT_EQ(buffers.coverage(1), 1);
    EXPECT_EQ(buffers.coverage(0), 0);
}

TEST(DensityBuffer, CoverageKeepsTheSubSamplesReached) {
    DensityBuffer covered(2, 2, true);
    covered.add(3, 0x010101, 0b0001);
    covered.add(3, 0x010101, 0b1000);
    covered.add(3, 0x010101, 0b1000);
    covered.add(2, 0x010101, 0b0100);
    EXPECT_EQ(covered.coverage(3), 0b1001);
    EXPECT_EQ(covered.coverage(2), 0b0100);
    EXPECT_EQ(covered.coverage(0), 0);
    // Without supersampling a pixel is covered when it has hits.
    DensityBuffer plain(2, 2, false);
    plain.add(1, 0, 1);
    EXPECT_EQ(plain.coverage(1), 1);
    EXPECT_EQ(plain.coverage(0), 0);
    EXPECT_FALSE(plain.keepsCoverage());
}

TEST(ColourBuffer, HighestOrbitWinsInAnyOrder) {
    ColourBuffer buffer(3, 1);
    buffer.plot(0, 0xFF111111, orbitTag(2));
    buffer.plot(0, 0xFF222222, orbitTag(1));  // a lower orbit gives way
    buffer.plot(1, 0xFF333333, orbitTag(0));
    buffer.plot(1, 0xFF444444, orbitTag(1));
    buffer.plot(1, 0xFF555555, orbitTag(1));  // the same orbit's later pass
    EXPECT_EQ(buffer.entry(0), 0x03111111u);
    EXPECT_EQ(buffer.entry(1), 0x02555555u);
    EXPECT_EQ(buffer.entry(2), 0u);
}

// Two orbits on two threads draw into one sub-sample through their plotters: orbit 1's latest
// colour stays, however the batches came in and in whichever layer orbit 1 drew.
TEST_P(Layers, ThreadsKeepTheHighestOrbitsLatestColour) {
    PosterBuffers buffers(1, 1, {.orbits = 2}, 2, GetParam());
    constexpr std::uint32_t kPasses = 200001;
    const auto draw = [&](int orbit, int layer) {
        const auto plotter = makePlotter(buffers, orbit, layer, nullptr);
        plotter->setView(Viewport::forScales(1, 1));
        for (std::uint32_t pass = 1; pass <= kPasses; ++pass) {
            plotter->passDone({.pass = pass, .px = 0, .py = 0, .argb = 0xFF000000 | pass});
        }
        plotter->finish();
    };
    { std::jthread low(draw, 0, buffers.layerOf(1)), high(draw, 1, buffers.layerOf(0)); }
    EXPECT_EQ(buffers.entry(0), orbitTag(1) << 24 | kPasses);
}

INSTANTIATE_TEST_SUITE_P(PosterBuffers, Layers, ::testing::Values(1, 2), [](const auto& param) {
    return param.param == 1 ? std::string("EineEbene") : std::string("ZweiEbenen");
});

}  // namespace
}  // namespace fraktale::poster
