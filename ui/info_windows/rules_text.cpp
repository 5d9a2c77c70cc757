// SPDX-License-Identifier: GPL-3.0-or-later
// Usage notes shown in the rules window frm_Regeln, kept line by line as the user reads them.
#include "rules_text.h"

#include "text_lines.h"

#include <array>
#include <string_view>

namespace fraktale {

namespace {

// Spellings such as "Waehlen" and "Menue", the double spaces and the trailing space of the
// "Offset " line belong to the text as users know it; do not tidy them.
// clang-format off
constexpr auto kRulesLines = std::to_array<std::u16string_view>({
    u"",
    u"",
    u"Varno'sche Fraktale",
    u"",
    u"Vorschlag zur Benutzung des Programms:",
    u"Gehen Sie folgendermassen vor:",
    u"Waehlen Sie Wechsel und starten Sie, ==> Sternenhimmel",
    u"Aktivieren Sie Farben ==> Nova, manchmal sollten Sie länger warten, da sich erst später Strukturen ergeben",
    u"Waehlen Matrix 5 und Formel 6 ==> Nordstern, Sie können auch zwischendurch putzen.",
    u"Halt, Putzen, + Parameter löschen drücken, dann x-Skala auf 10,00 + y-Skala auf 10,00",
    u"Sie brauchen nur ein Komma hinein setzen (keinen Punkt!).",
    u"Matrix 5, Formel 4, + Zyklisch ==> Spirale",
    u"erst Zyklisch, dann Wechsel aktivieren.",
    u"Halt, Symmetrie auf 5, Start, Halt, Symmetrie auf 9, Start",
    u"Halt + Parameter a verändern, Start",
    u"Strichmännchen:",
    u"Skala x,y auf 20 setzen, a-Werte variieren, Zyklus, Wechsel an + aus",
    u"Farn:",
    u"Halt, Löschen, Matrix 1, Formel 6 Parameter a auf 1, 2 + 3 setzen.",
    u"Halt + Matrix 2, Formel 7, Start, nacheinander Zyklisch, Wechsel + Eigen anklicken",
    u"veraendern Sie die Parameter der Matrize:",
    u"mit 2 die drei y-Werte, mit 3 die drei z- und mit 0 die drei a-Werte.",
    u"Sind viele Punkte ausserhalb des sichtbaren Bereiches, waehlen Sie eine",
    u"größere Skala: erst Halt  aktivieren, dann Skala-x und Skala-y auf 20 zB.",
    u"Sollte das Fraktal nur verschoben sein, so koennen Sie es mit dem Offset ",
    u"versetzen, zB: Skala = 4, Offset-x:  -3, Offset-y = 1",
    u"",
    u"Strich-Manderln bekommen Sie zB. mit:",
    u"M = 5, F = 5, x=y=z=(0,0,0), a=-1,2,-1  (a variieren!) Waehlen Sie Skala 10 dazu",
    u"",
    u"Fuer eigene Wahl der Parameter:",
    u"Waehlen Sie im Menue: Eigen = 1, Zykl = 0,Wechsel = 0, Skala x,y = 10",
    u"zB: Dreieck:",
    u"Matrix 2, Formel 7",
    u"         m11 = 5,    m12 = 0,     m13 = 0",
    u"         m21 = 0,    m22 = 5,     m23 = 0",
    u"         m31 = 0,    m32 = 0,     m33 = 0",
    u"         m10 = 5,    m20 = 0,     m30 = 0",
    u"",
    u"dann Zyklisch = 1, dann Wechsel = 1, ändern Sie die Symmetrie!",
    u"Mit der Symmetrie können Sie die Vielfachheit bei einigen Funktionen verändern",
    u"",
});
// clang-format on

}  // namespace

const QString& rulesText() {
    static const QString text = joinLines(kRulesLines);
    return text;
}

}  // namespace fraktale
