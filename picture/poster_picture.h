// SPDX-License-Identifier: GPL-3.0-or-later
// A poster from a picture's settings, and its finished pixels written as the picture file.
#pragma once

#include <vector>

#include "picture_file.h"
#include "poster/poster_image.h"
#include "poster/poster_job.h"
#include "render_settings.h"

namespace fraktale {

// The poster the settings ask for, on the given threads (0: all cores); the settings must hold
// the seed.
poster::PosterJob posterJob(const RenderSettings& settings, int threads);

// Writes the poster's pixels in the layout they have (8 or 16 bits, with alpha or without) and
// the texts. False with the output's error message when it fails.
bool writePoster(PictureOutput& output, const poster::PosterImage& image,
                 const std::vector<PictureText>& texts);

}  // namespace fraktale
