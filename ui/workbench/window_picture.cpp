// SPDX-License-Identifier: GPL-3.0-or-later
// The window's picture as the renderer's settings: what a saved PNG and a copied command carry.
#include "window_picture.h"

#include <algorithm>
#include <array>
#include <variant>

#include "engine/settings.h"
#include "engine/start_fields.h"
#include "picture/options.h"
#include "picture/picture_settings.h"

namespace fraktale {

namespace {

struct MenuChoice {
    std::string_view name;
    int Settings::*value;
};

struct SwitchChoice {
    std::string_view name;
    bool Settings::*on;
};

// The order of these tables, then the background, then the colour mode, is the order the names
// take in the list changedChoices builds.
constexpr std::array kMenuChoices{
    MenuChoice{.name = "Menü Formel", .value = &Settings::Fktn},
    MenuChoice{.name = "Menü Matrix", .value = &Settings::Matrix_Nr},
};
constexpr std::string_view kBackgroundChoice = "Menü Hintergrund";
// The colour mode is kept apart from kMenuChoices so that its name follows the background's.
constexpr MenuChoice kColourModeChoice{.name = "Menü Farben", .value = &Settings::Farb_Typ};

constexpr std::array kSwitchChoices{
    SwitchChoice{.name = "Schalter Farben", .on = &Settings::Farbe},
    SwitchChoice{.name = "Schalter Eigen", .on = &Settings::Eigen},
    SwitchChoice{.name = "Schalter Wechsel", .on = &Settings::Wechsel},
    SwitchChoice{.name = "Schalter Zyklisch", .on = &Settings::Zykl},
};

// Compares each menu, the background and each switch of two settings; an empty list means nothing
// changed.
std::vector<std::string_view> changedChoices(const Settings& before, const Settings& after) {
    std::vector<std::string_view> changed;
    for (const MenuChoice& choice : kMenuChoices) {
        if (before.*choice.value != after.*choice.value) {
            changed.push_back(choice.name);
        }
    }
    if (before.background != after.background) {
        changed.push_back(kBackgroundChoice);
    }
    if (before.*kColourModeChoice.value != after.*kColourModeChoice.value) {
        changed.push_back(kColourModeChoice.name);
    }
    for (const SwitchChoice& choice : kSwitchChoices) {
        if (before.*choice.on != after.*choice.on) {
            changed.push_back(choice.name);
        }
    }
    return changed;
}

}  // namespace

WindowPicture windowPicture(const LastStart& start, const Settings& choicesNow, int width,
                            int height) {
    WindowPicture picture;
    // A recorded end state means the run ended; otherwise the window's choices now stand for a run
    // still going.
    picture.runEnded = start.atEnd.has_value();
    const Settings& choices = picture.runEnded ? *start.atEnd : choicesNow;
    static_cast<Settings&>(picture.settings) = choices;
    // Start accepted these texts, so they convert; the renderer's Start reads the same values.
    const auto converted = convertFieldTexts(start.textsRead, start.format, NumberFormat::plain());
    const auto* texts = std::get_if<FieldTexts>(&converted);
    picture.settings.fieldTexts = texts ? *texts : inputTexts(start.textsRead);
    // passLimit never exceeds kMaxPasses, while passes keeps the uncapped count for the texts.
    picture.settings.passLimit = std::min(start.passes, kMaxPasses);
    picture.settings.width = width;
    picture.settings.height = height;
    picture.settings.seed.reset();
    picture.passes = start.passes;
    // Choices are compared with those at the Start, so a command given during the run shows up as
    // changed.
    picture.changed = changedChoices(start.settings, choices);
    return picture;
}

// The renderer's own texts come first; the note, when there is one, is added after them under
// kNoteKey.
std::vector<PictureText> windowPictureTexts(const WindowPicture& picture) {
    std::vector<PictureText> texts =
        pictureTexts(picture.settings, picture.passes, kWindowProgramName);
    if (!picture.changed.empty()) {
        std::string note = "Während des Laufs geändert: ";
        for (std::size_t i = 0; i < picture.changed.size(); ++i) {
            note += (i == 0 ? "" : ", ") + std::string(picture.changed[i]);
        }
        // With the formula and the colour switch changed and the run ended, the note reads
        // "Während des Laufs geändert: Menü Formel, Schalter Farben. Die Optionen nennen den Stand
        // am Ende des Laufs."
        note += picture.runEnded
                    ? ". Die Optionen nennen den Stand am Ende des Laufs."
                    : ". Die Optionen nennen den Stand beim Speichern; der Lauf ging noch.";
        texts.push_back({.key = std::string(kNoteKey), .value = note});
    }
    return texts;
}

}  // namespace fraktale
