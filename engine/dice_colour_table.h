// SPDX-License-Identifier: GPL-3.0-or-later
// The dice colours of one colour mode for every roll of the dice, worked out ahead of the passes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "colouring.h"
#include "generator_state.h"

namespace fraktale {

// What a roll showed: the row of the dice table for each die, 1..6.
struct DiceRoll {
    int face1 = 0, face2 = 0, face3 = 0;
};

// In dice colours of modes 0 to 8 a point's colour follows from the mode, whether it lies in
// the inner circle, and the three dice. While the mode stays and the dice come from the table,
// that is 2 x 6 x 6 x 6 cases. They are worked out through the colour step's own routines
// whenever the mode or the dice table has changed, and each pass of the run loop looks its
// colour up.
class DiceColourTable {
public:
    using Dice = decltype(GeneratorState::Wuerfel);

    struct Entry {
        std::uint32_t argb;        // the colour as the pixel takes it
        steps::DiceColour colour;  // the factors and the colour after the tie test
    };

    DiceColourTable(int mode, const Dice& Wuerfel) : m_mode(mode), m_dice(Wuerfel) {
        for (int f1 = 1; f1 <= 6; ++f1) {
            for (int f2 = 1; f2 <= 6; ++f2) {
                for (int f3 = 1; f3 <= 6; ++f3) {
                    const int w1 = Wuerfel[f1][1], w2 = Wuerfel[f2][2], w3 = Wuerfel[f3][3];
                    const std::size_t roll = rollIndex({f1, f2, f3});
                    for (const bool inner : {false, true}) {
                        steps::DiceColour c = steps::modeColour(mode, inner, w1, w2, w3);
                        c.col = steps::withTie(c.col, w1, w2, w3);
                        m_entries[roll * 2 + inner] = {c.col.argb(), c};
                    }
                }
            }
        }
    }

    bool isFor(int mode, const Dice& Wuerfel) const noexcept {
        return mode == m_mode && Wuerfel == m_dice;
    }

    static std::size_t rollIndex(DiceRoll roll) noexcept {
        return static_cast<std::size_t>(((roll.face1 - 1) * 6 + roll.face2 - 1) * 6 + roll.face3 -
                                        1);
    }
    const Entry& at(std::size_t roll, bool inner) const noexcept {
        return m_entries[roll * 2 + static_cast<std::size_t>(inner)];
    }

private:
    int m_mode;
    Dice m_dice;
    std::array<Entry, 2 * 6 * 6 * 6> m_entries{};
};

}  // namespace fraktale
