// SPDX-License-Identifier: GPL-3.0-or-later
// The German usage text of fraktale-render, made from the option table.
#pragma once

#include <string>
#include <string_view>

namespace fraktale::cli {

// What --hilfe prints: every option with its value, range and default as the parser has them.
std::string helpText();

// Paragraphs that the help and the manual page share, as plain text.
namespace usage {

inline constexpr std::string_view kSummary =
    "Zeichnet ein Würfel-Fraktal ohne Fenster: wie ein Programmstart, dann die gewählten "
    "Menüpunkte und Schalter, dann ein Druck auf Start mit den angegebenen Feldtexten, bis die "
    "Zahl der Iterationen erreicht ist.";
inline constexpr std::string_view kNumbers =
    "Zahlen mit Dezimalpunkt und ohne Tausendertrennung; Listen durch Kommas getrennt, ein "
    "leeres Element ist ein leeres Feld (Start setzt dann seinen Vorgabewert ein). Optionen "
    "gelten von links nach rechts, eine spätere überschreibt eine frühere.";
inline constexpr std::string_view kNeedsOutput =
    "Ohne -o und ohne --spur gibt es nichts zu tun. -o - und --spur zusammen geht nicht: beide "
    "schreiben auf die Standardausgabe.";
inline constexpr std::string_view kFormats =
    "Die Endung des Namens wählt das Format; ohne Endung, für „-“ und für Geräte und Pipes ohne "
    "Endung wird es PNG. WebP und TIFF schreibt die Bildbibliothek nur mit dem Debian-Paket "
    "qt6-image-formats-plugins. Nur PNG trägt die Einstellungen, die --von wieder liest. Eine "
    "vorhandene Datei wird erst ersetzt, wenn das neue Bild ganz geschrieben ist; "
    "Geräte und Pipes (etwa /dev/stdout) werden direkt beschrieben.";
inline constexpr std::string_view kExitStatus =
    "0 bei Erfolg, 1 wenn das Bild, die Spur oder die Hilfe nicht geschrieben werden kann (eine "
    "vorhandene Datei bleibt dann unverändert), 2 bei falschen Optionen, Feldtexten oder Bildern "
    "für --von und wenn der Speicher für das Bild fehlt.";

}  // namespace usage

}  // namespace fraktale::cli
