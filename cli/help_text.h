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

// Each paragraph is one line of words separated by single blanks: the help wraps it at blanks, and
// the manual page writes it through roff as one line. This one opens the description in both.
inline constexpr std::string_view kSummary =
    "Zeichnet ein Würfel-Fraktal ohne Fenster: wie ein Programmstart, dann die gewählten "
    "Menüpunkte und Schalter, dann ein Druck auf Start mit den angegebenen Feldtexten, bis die "
    "Zahl der Iterationen erreicht ist.";
// Follows the summary in both texts; it says option values are written with a decimal point,
// whatever the locale.
inline constexpr std::string_view kNumbers =
    "Zahlen mit Dezimalpunkt und ohne Tausendertrennung; Listen durch Kommas getrennt, ein "
    "leeres Element ist ein leeres Feld (Start setzt dann seinen Vorgabewert ein). Optionen "
    "gelten von links nach rechts, eine spätere überschreibt eine frühere.";
// The help prints it after the lists of colour modes, backgrounds and formats; the manual page
// keeps it in its description.
inline constexpr std::string_view kNeedsOutput =
    "Ohne -o und ohne --spur gibt es nichts zu tun. -o - und --spur zusammen geht nicht: beide "
    "schreiben auf die Standardausgabe.";
// Both texts put it after the list of suffixes, which each of them builds from suffixList().
inline constexpr std::string_view kFormats =
    "Die Endung des Namens wählt das Format; ohne Endung, für „-“ und für Geräte und Pipes ohne "
    "Endung wird es PNG. WebP und TIFF schreibt die Bildbibliothek nur mit dem Debian-Paket "
    "qt6-image-formats-plugins. Nur PNG trägt die Einstellungen, die --von wieder liest. Eine "
    "vorhandene Datei wird erst ersetzt, wenn das neue Bild ganz geschrieben ist; "
    "Geräte und Pipes (etwa /dev/stdout) werden direkt beschrieben.";
// Worked case of the split it describes: 10 passes on 3 orbits give 4, 3 and 3. The manual page
// ends its description with it.
inline constexpr std::string_view kPoster =
    "Poster-Modus (--bahnen ab 2, --dichte oder --ueberabtastung ab 2): Die Durchläufe "
    "verteilen sich auf K unabhängige Bahnen; Bahn k rechnet Durchläufe/K, die ersten "
    "(Durchläufe mod K) einen mehr, mit eigenem Zustand und eigenem Seed, auf einem von bis zu "
    "--kerne Threads. Eine Fehlerbehandlung startet nur ihre Bahn neu und löscht nichts: ein "
    "Poster ist eine Langzeitbelichtung. Ohne --dichte behält ein Pixel die Farbe der Bahn mit "
    "der höchsten Nummer, die es erreicht hat (in ihr des letzten Durchlaufs). Mit --dichte "
    "zählen je Pixel die Treffer und die Farbsummen, in ganzen Zahlen, so dass die Reihenfolge "
    "der Threads nichts ändert. Das Bild ist für jede Zahl von Kernen Byte für Byte dasselbe. "
    "--spur geht nur mit einer Bahn. Ohne Poster-Modus rechnet der Renderer wie das Fenster: "
    "eine Bahn, und eine Fehlerbehandlung löscht das Bild.";
// By its own figures, a 1000 x 1000 poster with --dichte, no oversampling and no --tiefe 16 needs
// 16 MB plus twice 4 MB for the finished picture: 24 MB. The help puts the side limit before it;
// the manual page adds the 1 MiB limit on a PNG's settings after it.
inline constexpr std::string_view kMemory =
    "Ohne Poster-Modus braucht das Bild 4 Byte je Pixel im Speicher, beim größten 1 GiB. Ein "
    "Poster schätzt seinen Speicher vor dem Rechnen und zeigt ihn mit dem Fortschritt: mit "
    "--dichte 16 Byte je Pixel (18 ab Überabtastung 2), ohne sie 4 je Abtastpunkt, dazu zweimal "
    "das fertige Bild (4 Byte je Pixel, 8 mit --tiefe 16). Braucht es mehr, als verfügbar ist "
    "(das Kleinste aus MemAvailable, der cgroup-Grenze und ulimit -v), lehnt der Renderer es "
    "mit Rückgabewert 2 ab, bevor er etwas belegt.";
// The help prefixes it with "Rückgabewert: "; the manual page gives it a section of its own. The
// codes listed are 128 plus SIGINT 2, SIGTERM 15 and SIGHUP 1.
inline constexpr std::string_view kExitStatus =
    "0 bei Erfolg, 1 wenn das Bild, die Spur oder die Hilfe nicht geschrieben werden kann (eine "
    "vorhandene Datei bleibt dann unverändert), 2 bei falschen Optionen, Feldtexten oder Bildern "
    "für --von und wenn der Speicher für das Bild fehlt; nach Strg+C (SIGINT), SIGTERM oder "
    "SIGHUP 128 plus die Nummer des Signals (130, 143, 129), ohne Bild und ohne temporäre "
    "Datei.";

}  // namespace usage

}  // namespace fraktale::cli
