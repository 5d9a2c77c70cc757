// SPDX-License-Identifier: GPL-3.0-or-later
// A finished poster's pixels, and how they come from the buffers the orbits drew into.
#include "poster_image.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>

#include "row_bands.h"

namespace fraktale::poster {

namespace {

// Both factors are widened before multiplying, so 16384 x 16384 and more cannot overflow int.
// Called with a row index as the height, it gives the index of that row's first pixel.
std::size_t pixelCount(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

// A value in [0, 1] on a scale of `full` steps, rounded to the nearest.
std::uint32_t quantised(double value, std::uint32_t full) {
    // Values above 1 are clamped rather than wrapped; the density brightness factor can push
    // channels past 1. Example: 0.5 on 255 steps gives 127.5 + 0.5 = 128 after truncation.
    return static_cast<std::uint32_t>(std::clamp(value, 0.0, 1.0) * full + 0.5);
}

// One finished pixel: colour channels and coverage, each in [0, 1].
struct Shade {
    double red = 0, green = 0, blue = 0, alpha = 0;
};

// Turns a Shade into the image's storage format, laid over the background unless the picture is
// transparent.
class Writer {
public:
    Writer(PosterImage& image, Rgb background, bool transparent)
        : m_image(image),
          m_transparent(transparent),
          m_background{background.r / 255.0, background.g / 255.0, background.b / 255.0, 1} {}

    // Each call writes only the entries of its own pixel, so threads working on different row
    // bands can share one Writer.
    void put(std::size_t pixel, const Shade& shade) {
        Shade out = shade;
        // The shade's colour is not premultiplied by alpha. Example: alpha 0.25, red 1 and a
        // background red of 0 give 0.25.
        if (!m_transparent) {
            // Over the background: what the transparent picture shows when laid on it.
            const double a = shade.alpha;
            out.red = shade.red * a + m_background.red * (1 - a);
            out.green = shade.green * a + m_background.green * (1 - a);
            out.blue = shade.blue * a + m_background.blue * (1 - a);
            out.alpha = 1;
        } else if (shade.alpha == 0) {
            out = m_background;  // the colour under a fully transparent pixel
            out.alpha = 0;
        }
        // Depth 16 uses four entries per pixel starting at pixel x 4, in RGBA order; depth 8 packs
        // one 0xAARRGGBB word.
        if (m_image.depth == kDeepDepth) {
            std::uint16_t* at = &m_image.rgba16[pixel * 4];
            at[0] = static_cast<std::uint16_t>(quantised(out.red, 65535));
            at[1] = static_cast<std::uint16_t>(quantised(out.green, 65535));
            at[2] = static_cast<std::uint16_t>(quantised(out.blue, 65535));
            at[3] = static_cast<std::uint16_t>(quantised(out.alpha, 65535));
        } else {
            m_image.argb[pixel] = quantised(out.alpha, 255) << 24 | quantised(out.red, 255) << 16 |
                                  quantised(out.green, 255) << 8 | quantised(out.blue, 255);
        }
    }

private:
    PosterImage& m_image;
    bool m_transparent;
    Shade m_background;
};

// Brightness = (log(1 + hits) / log(1 + most hits)) ^ (1 / gamma) x brightness factor; the
// colour is the mean colour times it. Sparse pixels stay visible, dense ones do not saturate.
void finishDensity(const PosterBuffers& buffers, const PosterOptions& options, Writer& writer,
                   int threads) {
    // The largest hit count of any pixel: each band finds its own maximum, then merges it with
    // compare_exchange_weak, which reloads `seen` on failure, so the loop ends once the stored
    // value is at least the band's.
    std::atomic<std::uint64_t> most{0};
    forRowBands(buffers.height, threads, [&](int first, int end) {
        std::uint64_t bandMost = 0;
        for (std::size_t pixel = pixelCount(buffers.width, first);
             pixel < pixelCount(buffers.width, end); ++pixel) {
            bandMost = std::max(bandMost, buffers.totals(pixel).hits);
        }
        std::uint64_t seen = most.load();
        while (bandMost > seen && !most.compare_exchange_weak(seen, bandMost)) {
        }
    });
    // The second pass scales every pixel by this global maximum, so it starts only after the first
    // pass has covered all rows.
    const std::uint64_t mostHits = most.load();
    // With no hits anywhere this is 0, but then every pixel takes the `hits == 0` branch and the
    // division never runs.
    const double logMost = std::log(1.0 + static_cast<double>(mostHits));
    const int samples = buffers.supersampling * buffers.supersampling;
    forRowBands(buffers.height, threads, [&](int first, int end) {
        for (std::size_t pixel = pixelCount(buffers.width, first);
             pixel < pixelCount(buffers.width, end); ++pixel) {
            const DensityBuffer::Totals totals = buffers.totals(pixel);
            // A zero Shade: fully transparent, or plain background once laid over it.
            if (totals.hits == 0) {
                writer.put(pixel, {});
                continue;
            }
            const double hits = static_cast<double>(totals.hits);
            // Example: 1 hit where the most is 255 gives log 2 / log 256 = 0.125, and with gamma
            // 2.2 that is 0.125^0.4545, about 0.39. The densest pixel gets exactly the brightness
            // factor.
            const double brightness =
                std::pow(std::log(1.0 + hits) / logMost, 1.0 / options.gamma) * options.brightness;
            // The totals sum channel values of 0..255 over all hits, so dividing by hits x 255
            // gives the mean colour in [0, 1] before brightness.
            const double scale = brightness / (hits * 255.0);
            writer.put(
                pixel,
                {
                    .red = static_cast<double>(totals.red) * scale,
                    .green = static_cast<double>(totals.green) * scale,
                    .blue = static_cast<double>(totals.blue) * scale,
                    .alpha = static_cast<double>(std::popcount(buffers.coverage(pixel))) / samples,
                });
        }
    });
}

// The box filter: the mean colour of the sub-samples reached, and the share of them reached.
void finishColours(const PosterBuffers& buffers, Writer& writer, int threads) {
    const int s = buffers.supersampling;
    const std::size_t subWidth = static_cast<std::size_t>(buffers.width) * s;
    forRowBands(buffers.height, threads, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            for (int x = 0; x < buffers.width; ++x) {
                std::uint32_t reached = 0, red = 0, green = 0, blue = 0;
                for (int dy = 0; dy < s; ++dy) {
                    for (int dx = 0; dx < s; ++dx) {
                        // Pixel (x, y) covers sub-sample rows y·s to y·s + s − 1, each subWidth
                        // long. Example: s = 2, width 3, so subWidth 6; pixel (1, 1) with dy 1 and
                        // dx 0 reads (2 + 1) · 6 + 2 = 20.
                        const std::uint32_t entry =
                            buffers.entry((static_cast<std::size_t>(y) * s + dy) * subWidth +
                                          static_cast<std::size_t>(x) * s + dx);
                        // Zero counts as a sub-sample no orbit reached. Only the low 24 bits are
                        // read as colour, red in bits 16 to 23.
                        if (entry != 0) {
                            ++reached;
                            red += entry >> 16 & 0xFF;
                            green += entry >> 8 & 0xFF;
                            blue += entry & 0xFF;
                        }
                    }
                }
                Shade shade;
                if (reached != 0) {
                    // Example: s = 2 with three sub-samples reached, reds 255, 255 and 0, gives
                    // red 510 / 765 ≈ 0.67 and alpha 0.75.
                    const double scale = 1.0 / (255.0 * reached);
                    shade = {.red = red * scale,
                             .green = green * scale,
                             .blue = blue * scale,
                             .alpha = static_cast<double>(reached) / (s * s)};
                }
                writer.put(pixelCount(buffers.width, y) + static_cast<std::size_t>(x), shade);
            }
        }
    });
}

}  // namespace

std::uint64_t PosterImage::memoryFor(int width, int height, int depth) {
    // Four 16-bit channels make 8 bytes per pixel; one packed 32-bit word makes 4.
    return pixelCount(width, height) * (depth == kDeepDepth ? 8 : 4);
}

PosterImage finishPoster(const PosterBuffers& buffers, const PosterOptions& options, Rgb background,
                         int threads) {
    PosterImage image;
    image.width = buffers.width;
    image.height = buffers.height;
    image.depth = options.depth;
    image.alpha = options.transparent;
    // Only the vector of the chosen depth is sized; the other stays empty.
    if (image.depth == kDeepDepth) {
        image.rgba16.resize(pixelCount(image.width, image.height) * 4);
    } else {
        image.argb.resize(pixelCount(image.width, image.height));
    }
    Writer writer(image, background, options.transparent);
    // The path follows what the buffers hold, taken from their first layer, not the options.
    if (buffers.density()) {
        finishDensity(buffers, options, writer, threads);
    } else {
        finishColours(buffers, writer, threads);
    }
    return image;
}

}  // namespace fraktale::poster
