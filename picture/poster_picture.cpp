// SPDX-License-Identifier: GPL-3.0-or-later
// A poster from a picture's settings, and its finished pixels written as the picture file.
#include "poster_picture.h"

namespace fraktale {

// The settings fill both the picture and the options, since RenderSettings is both Settings and
// PosterOptions. A missing seed makes value() throw std::bad_optional_access.
poster::PosterJob posterJob(const RenderSettings& settings, int threads) {
    return {.picture = settings,
            .passes = settings.passLimit,
            .width = settings.width,
            .height = settings.height,
            .seed = settings.seed.value(),
            .options = settings,
            .threads = threads};
}

bool writePoster(PictureOutput& output, const poster::PosterImage& image,
                 const std::vector<PictureText>& texts) {
    // Only kDeepDepth reads the 16-bit buffer, and any other depth is taken as 8 bits. For
    // example, a deep image without alpha goes out as Rgbx64, and a shallow one with alpha as
    // Argb32.
    const bool deep = image.depth == poster::kDeepDepth;
    const PixelLayout layout = deep ? (image.alpha ? PixelLayout::Rgba64 : PixelLayout::Rgbx64)
                                    : (image.alpha ? PixelLayout::Argb32 : PixelLayout::Rgb32);
    const void* pixels = deep ? static_cast<const void*>(image.rgba16.data())
                              : static_cast<const void*>(image.argb.data());
    return output.write(pixels, layout, image.width, image.height, texts);
}

}  // namespace fraktale
