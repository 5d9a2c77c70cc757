// SPDX-License-Identifier: GPL-3.0-or-later
// The German usage text of fraktale-render.
#include "help_text.h"

namespace fraktale::cli {

std::string_view helpText() {
    return R"(Aufruf: fraktale-render [OPTIONEN] [-o DATEI.png]

Zeichnet ein Würfel-Fraktal ohne Fenster: wie ein Programmstart, dann die
gewählten Menüpunkte und Schalter, dann ein Druck auf Start mit den angegebenen
Feldtexten, bis die Zahl der Iterationen erreicht ist.

Zahlen mit Dezimalpunkt und ohne Tausendertrennung; Listen durch Kommas getrennt,
ein leeres Element ist ein leeres Feld (Start setzt dann seinen Vorgabewert ein).
Optionen gelten von links nach rechts, eine spätere überschreibt eine frühere.

Einstellungen:
  --beispiel N        erste Einstellungen von Beispiel N (1 bis 11): Matrix, Formel,
                      Eigen/Wechsel/Zyklisch, Symmetrie, Scala und die vier Zeilen
  --matrix N          Matrixform 1 bis 6                          (Vorgabe 1)
  --formel N          Formel 1 bis 11                             (Vorgabe 1)
  --farbmodus N       Farbmodus 0 bis 9                           (Vorgabe 0)
  --farben            Ringfarben ein
  --eigen             Eigen ein (alle Würfel zählen 1)
  --wechsel           Wechsel ein (Vorzeichenwechsel)
  --zyklisch          Zyklisch ein (u, v, w rotieren)
  --fx A,B,C          Zeile f(x)                                  (Vorgabe 0.6,0.7,0.2)
  --fy A,B,C          Zeile f(y)                                  (Vorgabe 0.1,0.5,0.9)
  --fz A,B,C          Zeile f(z)                                  (Vorgabe 0.8,0.3,0.4)
  --a A,B,C           Zeile a                                     (Vorgabe -1,0,1)
  --start X,Y,Z       Startpunkt                                  (Vorgabe 0.01,0.02,0.03)
  --symmetrie N       Symmetrie                                   (Vorgabe 3)
  --scala X[,Y]       x- und y-Scala; ein Wert gilt für beide     (Vorgabe 10)
  --offset X,Y        x- und y-Offset                             (Vorgabe 0,0)
  --hintergrund NAME  rot, gruen, blau, schwarz, grau, magenta, cyan oder gelb
                                                                  (Vorgabe schwarz)
  --iterationen N     Zahl der Durchläufe, 0 bis 10^12            (Vorgabe 1000000)
  --groesse BxH       Bildgröße in Pixeln                         (Vorgabe 600x533)
  --seed S            Startwert des Zufallsgenerators; ohne ihn wird einer aus der
                      Uhr genommen und im Bild vermerkt

Ausgabe:
  -o, --ausgabe DATEI das Bild als PNG schreiben; es enthält alle Einstellungen
  --spur              je Durchlauf eine Zeile auf der Standardausgabe:
                      Durchlauf x y R G B, dazu " reset" nach einer Fehlerbehandlung
  --von BILD.png      die Einstellungen eines mit fraktale-render gemachten Bildes
                      übernehmen; alle anderen Optionen gelten danach
  --hilfe, --help     diese Hilfe

Beispiele:
  fraktale-render --beispiel 1 --seed 1 -o schneeflocke.png
  fraktale-render --von schneeflocke.png --groesse 1200x1066 -o gross.png

Rückgabewert: 0 bei Erfolg, 1 wenn die Datei nicht geschrieben werden kann,
2 bei falschen Optionen, Feldtexten oder Bildern für --von.
)";
}

}  // namespace fraktale::cli
