// SPDX-License-Identifier: GPL-3.0-or-later
// The settings of one picture: what a command line or a picture's text chunks describe.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/fields.h"

namespace fraktale::cli {

struct RenderSettings {
    // Menu choices and switches, under the names of the generator's variables.
    int Matrix_Nr = 1;
    int Fktn = 1;
    int Farb_Typ = 0;
    bool Farbe = false;
    bool Eigen = false;
    bool Wechsel = false;
    bool Zykl = false;

    // The text of every input field as it is handed to Start, which sanitises it exactly as
    // in the window. Indexed by Field; fields that only show results stay empty.
    std::array<std::string, kFieldCount> fieldTexts = defaultFieldTexts();

    std::string background = "schwarz";
    std::uint64_t passLimit = 1000000;
    int width = 600;
    int height = 533;
    std::optional<std::uint64_t> seed;  // none: taken from the clock when the run begins

    std::string& text(Field field) { return fieldTexts[static_cast<std::size_t>(field)]; }
    const std::string& text(Field field) const {
        return fieldTexts[static_cast<std::size_t>(field)];
    }

    static std::array<std::string, kFieldCount> defaultFieldTexts();

    friend bool operator==(const RenderSettings&, const RenderSettings&) = default;
};

}  // namespace fraktale::cli
