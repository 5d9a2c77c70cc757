// SPDX-License-Identifier: GPL-3.0-or-later
// Worked examples shown in the examples window frm_Beispiele, kept line by line.
#include "examples_text.h"

#include "text_lines.h"

#include <array>
#include <string_view>

namespace fraktale {

namespace {

// The value rows are aligned with spaces for a fixed-width look; lines holding a single space
// and the two closing one-space lines are part of the text, which therefore ends in a space.
// clang-format off
constexpr auto kExamplesLines = std::to_array<std::u16string_view>({
    u"",
    u"",
    u"Das Schneeflocken-Programm",
    u"",
    u"Nach Einstellung aller Parameter und drücken von Start,",
    u"Zyklisch und Wechsel ein- und ausschalten.",
    u"Farben ein- und aus, Putzen zwischendurch, Halt drücken",
    u"und Funktions-Parameter ändern, insbesondere die von a,",
    u"wieder starten, irgendwann Putzen drücken (ohne Halt).",
    u"Symmetrie nach Halt verändern, das ergibt...",
    u"========================================================",
    u" Dreiecks-Flocke",
    u"1)  Matrix 2, Formel 7, Eigen 1, Wechsel 0, Zyklisch 0,",
    u"    Symmetrie 3, x-Scala=1,000 / y-Scala=1,000",
    u"    f(x):   [ 5 ]  [ 0 ]  [ 0 ]",
    u"    f(y):   [ 0 ]  [ 5 ]  [ 0 ]",
    u"    f(z):   [ 0 ]  [ 0 ]  [ 0 ]",
    u"    a:      [ 1 ]  [ 0 ]  [ 0 ]   ==> Start, warten, Halt, a verändern:",
    u"",
    u"    a:      [ 2 ]  [ 0 ]  [ 0 ]   ==> Start, warten,",
    u"Zyklisch 1, Wechsel 1, Zyklisch 0, Wechsel 0, Putzen",
    u"========================================================",
    u" Orchidee",
    u"2)  Matrix 2, Formel 7, Eigen 1, Wechsel 1, Zyklisch 1,",
    u"    Symmetrie 5, x-Scala=1,000 / y-Scala=1,000",
    u"    f(x):   [ 9 ]  [ 0 ]  [ 0 ]",
    u"    f(y):   [ 0 ]  [ 5 ]  [ 0 ]",
    u"    f(z):   [ 0 ]  [ 0 ]  [ 0 ]",
    u"    a:      [ 3 ]  [ 0 ]  [ 0 ]   ==> Start, warten, Farben, Halt f(z) verändern:",
    u" ",
    u"    f(z):   [ 0 ]  [ 0 ]  [ 1 ]   ==> Start, warten.",
    u"========================================================",
    u"    Zahnrad",
    u"3)  Matrix 2, Formel 7, Eigen 1, Wechsel 1, Zyklisch 1,",
    u"    Symmetrie 9, x-Scala=1,000 / y-Scala=1,000",
    u"    f(x):   [ 9 ]  [ 0 ]  [ 0 ]",
    u"    f(y):   [ 0 ]  [ 5 ]  [ 0 ]",
    u"    f(z):   [ 0 ]  [ 0 ]  [ 0 ]",
    u"    a:      [ 0 ]  [ 0 ]  [ 1 ]   ==> Start, warten, Farben, Halt f(z) verändern:",
    u" ",
    u"    f(z):   [ 0 ]  [ 0 ]  [ 1 ]   ==> Start, warten.",
    u"========================================================",
    u"    Ornament",
    u"4)  Matrix 2, Formel 7, Eigen 1, Wechsel 0, Zyklisch 0,",
    u"    f(x):   [ 5 ]  [ 0 ]  [ 0 ]",
    u"    f(y):   [ 0 ]  [ 5 ]  [ 0 ]",
    u"    f(z):   [ 0 ]  [ 0 ]  [ 0 ]",
    u"    a:      [ 0 ]  [ 5 ]  [ 5 ]   ==> Start, warten, Farben, Halt, f(z) verändern:",
    u" ",
    u"    f(z):   [ 0 ]  [ 0 ]  [ 1 ]   ==> Start, warten.",
    u"========================================================",
    u"    Fußball",
    u"5)  Matrix 3, Formel 7, Eigen 1, Wechsel 0, Zyklisch 0,",
    u"    Symmetrie 5, x-Scala=1,000 / y-Scala=1,000",
    u"    f(x):   [ 0 ]  [ 5 ]  [ 5 ]",
    u"    f(y):   [ 0 ]  [ 5 ]  [ 5 ]",
    u"    f(z):   [ 0 ]  [ 0 ]  [ 0 ]",
    u"    a:      [ 1 ]  [ 9 ]  [ 0 ]   ==> Start, warten, Wechsel ==> Kette",
    u"========================================================",
    u"    Spiralen",
    u"6)  Matrix 5, Formel 4, Eigen 0, Wechsel 0, Zyklisch 0,",
    u"    Symmetrie 1, x-Scala=10,000 / y-Scala=10,000",
    u"    f(x):   [ 0 ]  [ 0 ]  [ 0 ]",
    u"    f(y):   [ 0 ]  [ 0 ]  [ 0 ]",
    u"    f(z):   [ 0 ]  [ 0 ]  [ 0 ]",
    u"    a:      [ 1 ]  [ 1 ]  [ 1 ]   ==> Start, warten, Symmetrie von 1 bis 9,",
    u"                                  Symmetrie 3! Wechsel! Formel 5 wählen ==>",
    u"                                  Strichmännchen",
    u"========================================================",
    u"    Schmetterling",
    u"7)  Matrix 1, Formel 6, Eigen 0, Wechsel 0, Zyklisch 0,",
    u"    Symmetrie 1, x-Scala=10,000 / y-Scala=10,000",
    u"    f(x):   0 0 0",
    u"    f(y):   0 0 0",
    u"    f(z):   0 0 0",
    u"    a:      1 1 1   ==> Start, warten, Symmetrie von 1 auf 5!, Farben!",
    u"========================================================",
    u"    Fliege",
    u"8)  Matrix 1, Formel 6, Eigen 0, Wechsel 0, Zyklisch 1,",
    u"    Symmetrie 3, x-Scala=10,000 / y-Scala=10,000",
    u"    f(x):   0 0 0",
    u"    f(y):   0 0 0",
    u"    f(z):   0 0 0",
    u"    a:      1 2 3   ==> Start, warten, Farben!",
    u"========================================================",
    u"    Silberfischchen",
    u"9)  Matrix 1, Formel 8, Eigen 1, Wechsel 1, Zyklisch 1,",
    u"    Symmetrie 3, x-Scala=10,000 / y-Scala=10,000",
    u"    f(x):   1 0 0",
    u"    f(y):   2 5 0",
    u"    f(z):   5 1 0",
    u"    a:      5 1 1   ==> Start, warten, Farben!",
    u"========================================================",
    u"    Libellenlarve",
    u"10) Matrix 1, Formel 8, Eigen 1, Wechsel 1, Zyklisch 1,",
    u"    Symmetrie 3, x-Scala=10,00 / y-Scala=10,00",
    u"    f(x):   1 0 0",
    u"    f(y):   5 5 0",
    u"    f(z):   5 1 0",
    u"    a:      5 1 1   ==> Start, warten, Farben!",
    u"========================================================",
    u"    Düsenjäger",
    u"11) Matrix 1, Formel 8, Eigen 1, Wechsel 0, Zyklisch 0,",
    u"    Symmetrie 3, x-Scala=1,000 / y-Scala=1,000",
    u"    f(x):   0.6 0.7 0.2",
    u"    f(y):   0.1 0.5 0.9",
    u"    f(z):   0.8 0.3 0.4",
    u"    a:  -1  0   1   ==> Start, warten, Farben!",
    u"========================================================",
    u" ",
    u" ",
});
// clang-format on

}  // namespace

// Builds the text once from kExamplesLines with joinLines and hands every caller the same object
// afterwards. joinLines puts CR LF between lines and none after the last one, so the two leading
// empty entries make the text start with "\r\n\r\n" before "Das Schneeflocken-Programm". The
// window's build function copies this string at every paint, and InfoTextWindow::refreshText finds
// it equal to what it already shows, so the scroll position and selection survive repaints.
const QString& examplesText() {
    // A function-local static is initialised on the first call only, and the language makes that
    // happen once even when calls race. The returned reference stays valid for the rest of the
    // program. Any change to kExamplesLines therefore needs a restart to show.
    static const QString text = joinLines(kExamplesLines);
    return text;
}

}  // namespace fraktale
