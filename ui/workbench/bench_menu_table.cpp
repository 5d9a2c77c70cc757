// SPDX-License-Identifier: GPL-3.0-or-later
// Workbench menu table: the entries of the surface's context menu and their keys.
#include "bench_menu_table.h"

#include <array>

namespace fraktale {

namespace {

// The group number shared by both run-length choices, so the menu puts them in one exclusive
// action group; entries that are not choices keep the default 0, which the menu reads only for
// choices.
constexpr int kRunLengthGroup = 1;

// The menu lists the entries in this order. Only entries with keys get a shortcut; keys is what Qt
// parses, while shownKeys is only the German text shown after a tab. A separator needs nothing but
// its kind, and the Examples entry names the submenu and, with a number added, each example's
// action.
constexpr auto kEntries = std::to_array<BenchEntry>({
    {.name = "ctx_Bild_speichern",
     .caption = "Bild speichern …",
     .command = BenchCommand::SavePicture,
     .keys = "Ctrl+S",
     .shownKeys = "Strg+S"},
    {.name = "ctx_Bild_kopieren",
     .caption = "Bild kopieren",
     .command = BenchCommand::CopyPicture,
     .keys = "Ctrl+Shift+C",
     .shownKeys = "Strg+Umschalt+C"},
    {.name = "ctx_Befehl_kopieren",
     .caption = "Als Befehl kopieren",
     .command = BenchCommand::CopyCommand},
    {.name = "ctx_Poster_rendern",
     .caption = "Poster rendern …",
     .command = BenchCommand::RenderPoster},
    {.name = "ctx_Einstellungen_oeffnen",
     .caption = "Einstellungen öffnen …",
     .command = BenchCommand::OpenSettings,
     .keys = "Ctrl+O",
     .shownKeys = "Strg+O"},
    {.kind = BenchEntryKind::Separator},
    {.kind = BenchEntryKind::Examples,
     .name = "ctx_Beispiele",
     .caption = "Beispiele",
     .command = BenchCommand::Example},
    {.kind = BenchEntryKind::Separator},
    {.name = "ctx_Zurueck",
     .caption = "Zurück",
     .command = BenchCommand::Back,
     .keys = "Alt+Left",
     .shownKeys = "Alt+Links"},
    {.name = "ctx_Vor",
     .caption = "Vor",
     .command = BenchCommand::Forward,
     .keys = "Alt+Right",
     .shownKeys = "Alt+Rechts"},
    {.kind = BenchEntryKind::Separator},
    {.kind = BenchEntryKind::Choice,
     .name = "ctx_Lauf_1000000",
     .caption = "1 000 000 Durchläufe",
     .command = BenchCommand::RunLengthPassLimit,
     .group = kRunLengthGroup},
    {.kind = BenchEntryKind::Choice,
     .name = "ctx_Lauf_bis_Halt",
     .caption = "bis Halt",
     .command = BenchCommand::RunLengthUntilHalt,
     .group = kRunLengthGroup},
});

}  // namespace

// The table has static storage, so the span stays valid for the whole program.
std::span<const BenchEntry> benchMenuTable() {
    return kEntries;
}

}  // namespace fraktale
