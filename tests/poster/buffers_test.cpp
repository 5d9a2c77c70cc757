// SPDX-License-Identifier: GPL-3.0-or-later
// The buffers orbits draw into: exact sums past 32 bits, coverage bits, the highest orbit's
// colour, alone and with threads.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "poster/colour_buffer.h"
#include "poster/density_buffer.h"

namespace fraktale::poster {
namespace {

// 2^32 / 255 = 16843009.0039...: one white hit more than that carries red, green and blue past
// 32 bits; the hits stay below.
constexpr std::uint32_t kWhiteHits = 16843010;
constexpr std::uint64_t kWhiteSum = std::uint64_t{kWhiteHits} * 255;  // 4294967550

TEST(DensityBuffer, SumsStayExactPastThirtyTwoBits) {
    DensityBuffer buffer(3, 2, false);
    for (std::uint32_t i = 0; i < kWhiteHits; ++i) {
        buffer.add<false>(4, 0xFFFFFF, 1);
    }
    buffer.add<false>(5, 0x102030, 1);
    EXPECT_EQ(buffer.totals(4),
              (DensityBuffer::Totals{kWhiteHits, kWhiteSum, kWhiteSum, kWhiteSum}));
    EXPECT_EQ(buffer.totals(5), (DensityBuffer::Totals{1, 0x10, 0x20, 0x30}));
    EXPECT_EQ(buffer.totals(0), DensityBuffer::Totals{});
}

TEST(DensityBuffer, ThreadsGiveTheSameTotals) {
    DensityBuffer buffer(2, 1, false);
    const auto draw = [&](std::uint32_t rgb) {
        for (std::uint32_t i = 0; i < kWhiteHits / 2; ++i) {
            buffer.add<true>(1, rgb, 1);
        }
    };
    { std::jthread first(draw, 0xFFFFFF), second(draw, 0xFFFF00); }
    const std::uint64_t hits = std::uint64_t{kWhiteHits / 2} * 2;
    EXPECT_EQ(buffer.totals(1), (DensityBuffer::Totals{hits, hits * 255, hits * 255,
                                                       std::uint64_t{kWhiteHits / 2} * 255}));
    EXPECT_EQ(buffer.totals(0), DensityBuffer::Totals{});
}

TEST(DensityBuffer, CoverageKeepsTheSubSamplesReached) {
    DensityBuffer covered(2, 2, true);
    covered.add<false>(3, 0x010101, 0b0001);
    covered.add<false>(3, 0x010101, 0b1000);
    covered.add<true>(3, 0x010101, 0b1000);
    covered.add<true>(2, 0x010101, 0b0100);
    EXPECT_EQ(covered.coverage(3), 0b1001);
    EXPECT_EQ(covered.coverage(2), 0b0100);
    EXPECT_EQ(covered.coverage(0), 0);
    // Without supersampling a pixel is covered when it has hits.
    DensityBuffer plain(2, 2, false);
    plain.add<false>(1, 0, 1);
    EXPECT_EQ(plain.coverage(1), 1);
    EXPECT_EQ(plain.coverage(0), 0);
    EXPECT_FALSE(plain.keepsCoverage());
}

TEST(ColourBuffer, HighestOrbitWinsInAnyOrder) {
    ColourBuffer buffer(3, 1);
    buffer.plot<false>(0, 0xFF111111, orbitTag(2));
    buffer.plot<false>(0, 0xFF222222, orbitTag(1));  // a lower orbit gives way
    buffer.plot<false>(1, 0xFF333333, orbitTag(0));
    buffer.plot<false>(1, 0xFF444444, orbitTag(1));
    buffer.plot<false>(1, 0xFF555555, orbitTag(1));  // the same orbit's later pass
    EXPECT_EQ(buffer.entry(0), 0x03111111u);
    EXPECT_EQ(buffer.entry(1), 0x02555555u);
    EXPECT_EQ(buffer.entry(2), 0u);
}

TEST(ColourBuffer, ThreadsKeepTheHighestOrbitsLatestColour) {
    ColourBuffer buffer(1, 1);
    constexpr std::uint32_t kPasses = 200000;
    const auto draw = [&](int orbit) {
        for (std::uint32_t pass = 1; pass <= kPasses; ++pass) {
            buffer.plot<true>(0, pass, orbitTag(orbit));
        }
    };
    { std::jthread low(draw, 0), high(draw, 1); }
    EXPECT_EQ(buffer.entry(0), orbitTag(1) << 24 | kPasses);
}

}  // namespace
}  // namespace fraktale::poster
