// SPDX-License-Identifier: GPL-3.0-or-later
// A picture's settings as a user makes them: menu choices, switches, background and field texts.
#pragma once

#include <string>

#include "backgrounds.h"
#include "defaults.h"
#include "fields.h"
#include "number_text.h"

namespace fraktale {

class RunHost;

// The window's field texts as laid out when the program starts, in the given number format: the
// grid keeps its dot ("0.6") in every locale, the start values use the locale's separator.
FieldTexts initialFieldTexts(const NumberFormat& format);

// Only the texts Start reads (kInputFields); the fields that show a run's results and the
// matrix and formula numbers are left empty, so that two records of the same settings are equal.
FieldTexts inputTexts(const FieldTexts& texts);

// Everything a user sets before pressing Start. A new record holds what the window shows when
// the program starts, its texts written with a decimal point.
struct Settings {
    // Menu choices and switches, under the names of the generator's variables.
    int Matrix_Nr = kStartMatrixForm;
    int Fktn = kStartFormula;
    int Farb_Typ = kStartColourMode;
    bool Farbe = false;
    bool Eigen = false;
    bool Wechsel = false;
    bool Zykl = false;

    std::string background = std::string(kStartBackground);  // a name of kBackgrounds

    // The text of every field; Start reads those of kInputFields and sanitises them.
    FieldTexts fieldTexts = initialFieldTexts(NumberFormat::plain());

    std::string& text(Field field) { return fieldTexts[fieldIndex(field)]; }
    const std::string& text(Field field) const { return fieldTexts[fieldIndex(field)]; }

    friend bool operator==(const Settings&, const Settings&) = default;
};

// Puts the texts of every field Start reads into the host's fields.
void enterFieldTexts(RunHost& host, const FieldTexts& texts);

}  // namespace fraktale
