// SPDX-License-Identifier: GPL-3.0-or-later
// Point colouring on the generator's own state; the run loop inlines the same code.
#include "colouring.h"

#include "generator.h"

namespace fraktale {

void Generator::Colour_Step() {
    steps::colourStep(*this);
}

void Generator::Ring_Colour() {
    steps::ringColour(*this);
}

}  // namespace fraktale
