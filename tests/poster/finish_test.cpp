// SPDX-License-Identifier: GPL-3.0-or-later
// Density, supersampling and transparency on a tiny known case: passes fed to the plotters by
// hand, pixel values worked out by hand beside each case.
#include <gtest/gtest.h>

#include <vector>

#include "poster/poster_image.h"

namespace fraktale::poster {
namespace {

// Four units square: with 4 sub-samples across, (-1.5, -1.5) is sub-sample (0, 0) and
// (0.5, 0.5) is sub-sample (2, 2).
const Viewport kView = Viewport::forScales(4, 4);
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kGrey{200, 200, 200};

struct Hit {
    int orbit = 0;
    double x, y;
    std::uint32_t rgb;
};

PosterImage render(int width, int height, const PosterOptions& options,
                   const std::vector<Hit>& hits, Rgb background, int threads = 1) {
    PosterBuffers buffers(width, height, options);
    for (const Hit& hit : hits) {
        const auto plotter = makePlotter(buffers, hit.orbit, 0, nullptr);
        plotter->setView(kView);
        plotter->passDone({.pass = 1, .px = hit.x, .py = hit.y, .argb = 0xFF000000 | hit.rgb});
        plotter->finish();
    }
    return finishPoster(buffers, options, background, threads);
}

std::uint32_t at(const PosterImage& image, int x, int y) {
    return image.argb[static_cast<std::size_t>(y * image.width + x)];
}

// Pixel (0, 0): (200, 100, 0) and (100, 50, 250), mean (150, 75, 125) from 2 hits; pixel
// (2, 0): one white hit. The most hits are 2.
const std::vector<Hit> kTwoPixels = {
    {.x = -1.5, .y = -1.5, .rgb = 0xC86400},
    {.x = -1.2, .y = -1.9, .rgb = 0x6432FA},
    {.x = 0.5, .y = -1.5, .rgb = 0xFFFFFF},
};

struct DensityCase {
    const char* name;
    PosterOptions options;
    std::uint32_t twoHits, oneHit;
};

class Density : public ::testing::TestWithParam<DensityCase> {};

TEST_P(Density, MeanColourTimesLogBrightness) {
    const DensityCase& c = GetParam();
    for (const int threads : {1, 3}) {
        const PosterImage image = render(4, 4, c.options, kTwoPixels, kBlack, threads);
        ASSERT_EQ(image.argb.size(), 16u);
        EXPECT_EQ(at(image, 0, 0), c.twoHits) << threads;
        EXPECT_EQ(at(image, 2, 0), c.oneHit) << threads;
        EXPECT_EQ(at(image, 1, 0), 0xFF000000u) << "no hit: the background";
        EXPECT_EQ(at(image, 3, 3), 0xFF000000u);
    }
}

// One hit of two: log 2 / log 3 = 0.630930; 255 x 0.630930 = 160.89 -> 161 (0xA1).
// Gamma 2: 255 x 0.630930^(1/2) = 202.55 -> 203 (0xCB).
// Brightness 1.2: (180, 90, 150) and 160.89 x 1.2 = 193.06 -> 193 (0xC1).
// Brightness 2: (300, 150, 250) -> (255, 150, 250); 321.8 -> 255.
INSTANTIATE_TEST_SUITE_P(
    Finish, Density,
    ::testing::Values(DensityCase{"Gamma1", {.density = true, .gamma = 1}, 0xFF964B7D, 0xFFA1A1A1},
                      DensityCase{"Gamma2", {.density = true, .gamma = 2}, 0xFF964B7D, 0xFFCBCBCB},
                      DensityCase{"Helligkeit1_2",
                                  {.density = true, .gamma = 1, .brightness = 1.2},
                                  0xFFB45A96,
                                  0xFFC1C1C1},
                      DensityCase{"Helligkeit2",
                                  {.density = true, .gamma = 1, .brightness = 2},
                                  0xFFFF96FA,
                                  0xFFFFFFFF}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(Finish, DeepDensityUsesSixteenBits) {
    const PosterImage image =
        render(4, 4, {.density = true, .gamma = 1, .depth = kDeepDepth}, kTwoPixels, kBlack);
    EXPECT_TRUE(image.argb.empty());
    ASSERT_EQ(image.rgba16.size(), 64u);
    // 150, 75, 125 of 255 are 38550, 19275, 32125 of 65535 (257 each); 65535 x 0.630930 =
    // 41347.98 -> 41348.
    const std::vector<std::uint16_t> first(image.rgba16.begin(), image.rgba16.begin() + 4);
    const std::vector<std::uint16_t> third(image.rgba16.begin() + 8, image.rgba16.begin() + 12);
    EXPECT_EQ(first, (std::vector<std::uint16_t>{38550, 19275, 32125, 65535}));
    EXPECT_EQ(third, (std::vector<std::uint16_t>{41348, 41348, 41348, 65535}));
}

// Supersampling 2 on 2 x 2 pixels: sub-samples (0, 0) and (1, 0) of pixel (0, 0) with
// (240, 0, 0) and (0, 0, 120), mean (120, 0, 60), 2 hits, 2 of 4 sub-samples; sub-sample
// (2, 2), the first of pixel (1, 1), with (255, 255, 0) once.
const std::vector<Hit> kSubSamples = {
    {.x = -1.5, .y = -1.5, .rgb = 0xF00000},
    {.x = -0.5, .y = -1.5, .rgb = 0x000078},
    {.x = 0.5, .y = 0.5, .rgb = 0xFFFF00},
};

TEST(Finish, DensityCoverageGivesPartialAlpha) {
    const PosterImage image =
        render(2, 2, {.supersampling = 2, .density = true, .gamma = 1, .transparent = true},
               kSubSamples, kGrey);
    EXPECT_TRUE(image.alpha);
    // Alpha 2/4 of 255 = 127.5 -> 128; 1/4: 63.75 -> 64. Pixel (1, 1): 160.89 -> 161.
    EXPECT_EQ(at(image, 0, 0), 0x8078003Cu);
    EXPECT_EQ(at(image, 1, 1), 0x40A1A100u);
    // Nothing drawn: transparent, over the background's colour.
    EXPECT_EQ(at(image, 1, 0), 0x00C8C8C8u);
}

TEST(Finish, DensityOverTheBackgroundByCoverage) {
    const PosterImage image =
        render(2, 2, {.supersampling = 2, .density = true, .gamma = 1}, kSubSamples, kGrey);
    // (120, 0, 60) x 1/2 + 200 x 1/2 = (160, 100, 130).
    EXPECT_EQ(at(image, 0, 0), 0xFFA06482u);
    // 160.89 x 1/4 + 200 x 3/4 = 190.22 -> 190; blue 0 + 150.
    EXPECT_EQ(at(image, 1, 1), 0xFFBEBE96u);
    EXPECT_EQ(at(image, 0, 1), 0xFFC8C8C8u);
}

// Without density: orbit 1's (12, 20, 30) stays on sub-sample (0, 0) although orbit 0 comes
// later; orbit 0's (200, 100, 50) on sub-sample (1, 0).
const std::vector<Hit> kOrbits = {
    {.orbit = 1, .x = -1.5, .y = -1.5, .rgb = 0x0C141E},
    {.orbit = 0, .x = -1.5, .y = -1.5, .rgb = 0x5A5A5A},
    {.orbit = 0, .x = -0.5, .y = -1.5, .rgb = 0xC86432},
};

TEST(Finish, BoxFilterOverTheBackground) {
    const PosterImage image = render(2, 2, {.orbits = 2, .supersampling = 2}, kOrbits, kBlack);
    // (12 + 200) / 4 = 53, (20 + 100) / 4 = 30, (30 + 50) / 4 = 20.
    EXPECT_EQ(at(image, 0, 0), 0xFF351E14u);
    EXPECT_EQ(at(image, 1, 1), 0xFF000000u);
}

TEST(Finish, BoxFilterTransparent) {
    const PosterImage image =
        render(2, 2, {.orbits = 2, .supersampling = 2, .transparent = true}, kOrbits, kGrey, 2);
    // The mean of the two reached: (106, 60, 40); alpha 2/4 -> 128.
    EXPECT_EQ(at(image, 0, 0), 0x806A3C28u);
    EXPECT_EQ(at(image, 1, 1), 0x00C8C8C8u);
}

TEST(Finish, WithoutSupersamplingEachPixelIsItsLastColour) {
    const PosterImage image = render(4, 4, {.orbits = 2}, kOrbits, kGrey);
    EXPECT_EQ(at(image, 0, 0), 0xFF0C141Eu);  // orbit 1 beats orbit 0
    EXPECT_EQ(at(image, 1, 0), 0xFFC86432u);
    EXPECT_EQ(at(image, 2, 2), 0xFFC8C8C8u);
}

}  // namespace
}  // namespace fraktale::poster
