// SPDX-License-Identifier: GPL-3.0-or-later
// Workbench menu table: the entries of the surface's context menu and their keys.
#include "bench_menu_table.h"

#include <array>

namespace fraktale {

namespace {

constexpr int kRunLengthGroup = 1;

constexpr auto kEntries = std::to_array<BenchEntry>({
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

std::span<const BenchEntry> benchMenuTable() {
    return kEntries;
}

}  // namespace fraktale
