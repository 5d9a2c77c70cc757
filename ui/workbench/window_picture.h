// SPDX-License-Identifier: GPL-3.0-or-later
// The window's picture as the renderer's settings: what a saved PNG and a copied command carry.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "last_start.h"
#include "picture/picture_file.h"
#include "picture/render_settings.h"

namespace fraktale {

// The text chunk that says which menus and switches a command changed during the run.
inline constexpr std::string_view kNoteKey = "Hinweis";

struct WindowPicture {
    // The last Start's fields, each as Start read its value, in the renderer's number text; the
    // menus, switches and background the run ended with; the passes of its run; the size of
    // the surface. No seed: the window's dice follow the clock.
    RenderSettings settings;
    std::uint64_t passes = 0;
    bool runEnded = true;
    std::vector<std::string_view> changed;  // German names, in the order of the menu bar
};

// choicesNow are the window's menus, switches and background now, for a run still going.
WindowPicture windowPicture(const LastStart& start, const Settings& choicesNow, int width,
                            int height);

// Software (the window), Optionen and Iterationen as the renderer writes them, and a note when
// a command changed menus or switches during the run.
std::vector<PictureText> windowPictureTexts(const WindowPicture& picture);

}  // namespace fraktale
