// SPDX-License-Identifier: GPL-3.0-or-later
// Clearing costs what was drawn: only pixels or tiles drawn on since the last clear are filled
// again.
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <vector>

#include "engine/generator.h"
#include "engine/memory_host.h"
#include "engine/pixel_canvas.h"

namespace fraktale {
namespace {

constexpr std::uint32_t kBlack = 0xFF000000u;
constexpr std::uint32_t kMark = 0xFF123456u;    // a plotted colour
constexpr std::uint32_t kPoison = 0xFFABCDEFu;  // written around the canvas, never plotted

struct Picture {
    int width, height;
    std::vector<std::uint32_t> pixels;
    TouchedTiles touched;

    Picture(int w, int h)
        : width(w), height(h), pixels(std::size_t(w) * std::size_t(h), kBlack), touched(w, h) {}
    PixelCanvas canvas() { return {pixels.data(), width, height, width, &touched}; }
    std::uint32_t at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
    void clear() { touched.clear(pixels.data(), width, width, height, kBlack); }
};

struct TileCase {
    const char* name;
    int width, height;
    std::vector<Pixel> plots;
    std::size_t tiles;  // 32 x 32 tiles drawn on, counted by hand
};

// Shown by name, so that the test's name in CTest stays readable and the same from run to run.
void PrintTo(const TileCase& c, std::ostream* os) {
    *os << c.name;
}

class Tiles : public ::testing::TestWithParam<TileCase> {};

TEST_P(Tiles, ClearRestoresExactlyTheTilesDrawnOn) {
    const TileCase& c = GetParam();
    Picture picture(c.width, c.height);
    for (const Pixel p : c.plots) {
        picture.canvas().set(p, kMark);
        EXPECT_EQ(picture.at(p.x, p.y), kMark);
    }
    EXPECT_EQ(picture.touched.touchedCount(), c.tiles);
    // A pixel changed behind the canvas's back shows what a clear touches. A few pixels drawn
    // since the last clear are filled alone; more fill their tiles whole, and a tile nobody drew
    // on is never touched.
    const bool fewPixels = c.plots.size() <= TouchedTiles::kFewPixels;
    const auto sameTile = [](Pixel a, Pixel b) {
        return a.x / 32 == b.x / 32 && a.y / 32 == b.y / 32;
    };
    long poisoned = 0, stays = 0;
    for (const Pixel candidate : {Pixel{0, 0}, Pixel{1, 1}, Pixel{30, 30}, Pixel{300, 300},
                                  Pixel{40, 100}, Pixel{598, 531}}) {
        if (candidate.x >= c.width || candidate.y >= c.height ||
            std::any_of(c.plots.begin(), c.plots.end(),
                        [&](Pixel p) { return p.x == candidate.x && p.y == candidate.y; })) {
            continue;
        }
        picture.pixels[std::size_t(candidate.y) * c.width + candidate.x] = kPoison;
        ++poisoned;
        const bool drawnTile = std::any_of(c.plots.begin(), c.plots.end(),
                                           [&](Pixel p) { return sameTile(p, candidate); });
        stays += fewPixels || !drawnTile ? 1 : 0;
    }
    ASSERT_GT(poisoned, 0);
    picture.clear();
    EXPECT_EQ(picture.touched.touchedCount(), 0u);
    for (const Pixel p : c.plots) {
        EXPECT_EQ(picture.at(p.x, p.y), kBlack) << p.x << "," << p.y;
    }
    const auto left = std::count(picture.pixels.begin(), picture.pixels.end(), kPoison);
    EXPECT_EQ(left, stays);
    EXPECT_EQ(std::count(picture.pixels.begin(), picture.pixels.end(), kMark), 0);
}

INSTANTIATE_TEST_SUITE_P(
    PixelCanvas, Tiles,
    ::testing::Values(
        TileCase{"nothing", 600, 533, {}, 0},
        TileCase{"one_pixel_twice", 600, 533, {{10, 10}, {10, 10}}, 1},
        TileCase{"same_tile", 600, 533, {{0, 0}, {31, 31}, {31, 0}}, 1},
        TileCase{"neighbour_tiles", 600, 533, {{31, 31}, {32, 31}, {31, 32}, {32, 32}}, 4},
        // 600 = 18 tiles of 32 and 24 pixels; 533 = 16 tiles and 21 pixels.
        TileCase{"last_partial_tile", 600, 533, {{599, 532}, {576, 512}}, 1},
        TileCase{"corners", 600, 533, {{0, 0}, {599, 0}, {0, 532}, {599, 532}}, 4},
        TileCase{"smaller_than_a_tile", 5, 3, {{4, 2}, {0, 0}}, 1},
        // Eight pixels are the few kept; the ninth fills the tiles whole.
        TileCase{"eight_pixels",
                 600,
                 533,
                 {{2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {599, 532}},
                 2},
        TileCase{"nine_pixels",
                 600,
                 533,
                 {{2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {599, 532}},
                 2},
        TileCase{"same_pixel_nine_times",
                 600,
                 533,
                 {{5, 5}, {5, 5}, {5, 5}, {5, 5}, {5, 5}, {5, 5}, {5, 5}, {5, 5}, {5, 5}},
                 1}),
    [](const ::testing::TestParamInfo<TileCase>& c) { return std::string(c.param.name); });

TEST(PixelCanvas, EveryTileTouchedAndForgotten) {
    // A picture of one tile: the list of touched tiles is full, and nothing reads beyond it.
    Picture picture(5, 3);
    picture.canvas().set({4, 2}, kMark);
    std::fill(picture.pixels.begin(), picture.pixels.end(), kBlack);
    picture.touched.forgetAll();
    EXPECT_EQ(picture.touched.touchedCount(), 0u);
    // Every pixel, more than the few kept: the clear fills the tile.
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            picture.canvas().set({x, y}, kMark);
        }
    }
    EXPECT_EQ(picture.touched.touchedCount(), 1u);
    picture.clear();
    EXPECT_EQ(std::count(picture.pixels.begin(), picture.pixels.end(), kBlack), 5 * 3);
}

struct MemoryCase {
    int width, height;
    std::uint64_t bytes;  // tiles along each side, rounded up, times one flag and one list entry
};

TEST(PixelCanvas, BookkeepingMemory) {
    for (const MemoryCase c :
         {MemoryCase{600, 533, 19 * 17 * 5}, MemoryCase{32, 32, 5}, MemoryCase{33, 32, 2 * 5},
          MemoryCase{32, 64, 2 * 5}, MemoryCase{1, 1, 5}, MemoryCase{0, 7, 0},
          MemoryCase{16384, 16384, 512 * 512 * 5}}) {
        EXPECT_EQ(TouchedTiles::memoryFor(c.width, c.height), c.bytes)
            << c.width << "x" << c.height;
    }
}

TEST(PixelCanvas, ClearAfterClearAndRedrawing) {
    Picture picture(100, 100);
    picture.canvas().set({50, 50}, kMark);
    picture.clear();
    picture.clear();  // nothing drawn since: nothing to fill
    picture.canvas().set({50, 50}, kMark);
    picture.canvas().set({99, 99}, kMark);
    EXPECT_EQ(picture.touched.touchedCount(), 2u);
    picture.clear();
    EXPECT_EQ(std::count(picture.pixels.begin(), picture.pixels.end(), kBlack), 100 * 100);
}

// After a clear that filled whole tiles, or a full fill, the bookkeeping starts afresh: a few
// pixels are again filled alone, and tiles drawn on again are filled again, no others.
TEST(PixelCanvas, BookkeepingStartsAfreshAfterEveryClear) {
    Picture picture(100, 100);
    const auto poison = [&](int x, int y) { picture.pixels[std::size_t(y) * 100 + x] = kPoison; };
    const auto poisoned = [&] {
        return std::count(picture.pixels.begin(), picture.pixels.end(), kPoison);
    };
    // Twelve pixels of the tile at (32, 32), more than the few kept.
    const auto drawMany = [&] {
        for (int i = 0; i < 12; ++i) {
            picture.canvas().set({40 + i, 40 + i}, kMark);
        }
    };
    for (const bool fullFill : {false, true}) {
        drawMany();
        if (fullFill) {
            std::fill(picture.pixels.begin(), picture.pixels.end(), kBlack);
            picture.touched.forgetAll();
        } else {
            picture.clear();
        }
        // A few pixels: only they are filled, not the poison in their tile.
        poison(45, 41);
        picture.canvas().set({44, 41}, kMark);
        picture.canvas().set({46, 41}, kMark);
        picture.clear();
        EXPECT_EQ(poisoned(), 1) << fullFill;
        // Many again: their tile is filled whole, and nothing outside it (the tile at the
        // origin, the end of the row above).
        poison(5, 0);
        poison(99, 40);
        drawMany();
        picture.clear();
        EXPECT_EQ(poisoned(), 2) << fullFill;
        EXPECT_EQ(std::count(picture.pixels.begin(), picture.pixels.end(), kMark), 0) << fullFill;
        std::replace(picture.pixels.begin(), picture.pixels.end(), kPoison, kBlack);
    }
}

TEST(PixelCanvas, ForgettingAfterAFullFill) {
    Picture picture(100, 100);
    picture.canvas().set({1, 1}, kMark);
    std::fill(picture.pixels.begin(), picture.pixels.end(), kBlack);
    picture.touched.forgetAll();
    EXPECT_EQ(picture.touched.touchedCount(), 0u);
    picture.canvas().set({1, 1}, kMark);
    EXPECT_EQ(picture.touched.touchedCount(), 1u);  // marked again after forgetting
}

TEST(MemoryHost, RecoveryClearsOnlyWhatTheRunDrew) {
    // A diverging orbit (m33 = 10^30) recovers every few passes; each recovery clears. The
    // host's picture must be the background afterwards wherever the run left no mark, and
    // a new background still repaints everything.
    MemoryHost host(600, 533);
    Generator gen(host, Random::seeded(4));
    gen.Load();
    host.setFieldText(Field::txt_3_3, "1e30");
    host.setFieldText(Field::txt_x_scala, "4");
    host.setFieldText(Field::txt_y_scala, "4");
    gen.Run_Start(3000);
    EXPECT_GT(host.clearCount(), 1);
    const std::size_t painted = host.paintedPixels();
    EXPECT_LT(painted, 100u);  // only what was drawn after the last recovery
    host.setBackground(Rgb{200, 200, 200});
    EXPECT_EQ(host.paintedPixels(), 0u);
    gen.Run_Start(3000);
    EXPECT_GT(host.paintedPixels(), 0u);
    host.setBackground(Rgb{200, 200, 200});  // the same colour: erasing what was drawn is enough
    EXPECT_EQ(host.paintedPixels(), 0u);
}

// --- Delayed writes ------------------------------------------------------------------------

TEST(DelayedPixels, AWriteLandsAfterSixteenMoreOrAFlush) {
    std::vector<std::uint32_t> pixels(40, kBlack);
    DelayedPixels delayed;
    for (std::uint32_t i = 0; i < 16; ++i) {
        delayed.put(&pixels[i], kMark + i);
    }
    EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](auto p) { return p == kBlack; }));
    delayed.put(&pixels[16], kMark + 16);  // the seventeenth write lands the first
    EXPECT_EQ(pixels[0], kMark);
    EXPECT_EQ(pixels[1], kBlack);
    delayed.flush();
    for (std::uint32_t i = 0; i <= 16; ++i) {
        EXPECT_EQ(pixels[i], kMark + i) << "pixel " << i;
    }
    EXPECT_EQ(pixels[17], kBlack);
    delayed.flush();  // nothing queued: nothing written
    delayed.put(&pixels[20], kPoison);
    delayed.flush();
    EXPECT_EQ(pixels[20], kPoison);
    EXPECT_EQ(std::count(pixels.begin(), pixels.end(), kBlack), 40 - 18);
}

TEST(DelayedPixels, TheLaterOfTwoWritesToOnePixelStays) {
    std::vector<std::uint32_t> pixels(4, kBlack);
    DelayedPixels delayed;
    delayed.put(&pixels[1], kMark);
    for (int i = 0; i < 14; ++i) {
        delayed.put(&pixels[0], kBlack);
    }
    delayed.put(&pixels[1], kPoison);  // queued sixteenth, the first one still waits
    delayed.put(&pixels[2], kMark);    // lands the first write to pixel 1
    EXPECT_EQ(pixels[1], kMark);
    delayed.flush();
    EXPECT_EQ(pixels[1], kPoison);
    EXPECT_EQ(pixels[2], kMark);
    // A few writes after a flush land in their order too.
    delayed.put(&pixels[3], kMark);
    delayed.put(&pixels[3], kPoison);
    delayed.flush();
    EXPECT_EQ(pixels[3], kPoison);
}

TEST(PixelCanvas, PicturesBeyondTwoToTheTwentyPixelsDelayTheirWrites) {
    std::uint32_t pixel = 0;
    EXPECT_FALSE((PixelCanvas{&pixel, 1024, 1024, 1024, nullptr}.delaysWrites()));
    EXPECT_TRUE((PixelCanvas{&pixel, 1024, 1025, 1024, nullptr}.delaysWrites()));
    EXPECT_FALSE((PixelCanvas{&pixel, 600, 533, 600, nullptr}.delaysWrites()));
    EXPECT_TRUE((PixelCanvas{&pixel, 16384, 16384, 16384, nullptr}.delaysWrites()));
}

}  // namespace
}  // namespace fraktale
