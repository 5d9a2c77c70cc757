// SPDX-License-Identifier: GPL-3.0-or-later
// Point colouring: dice colours by mode, tie colours, fixed-dice colours and the ten rings.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>

#include "palette.h"
#include "random.h"

// Like the other steps, these work on the generator or on the run loop's copy in locals.
namespace fraktale::steps {

struct Factors {
    std::uint8_t r, g, b;
};

struct ModeFactors {
    Factors inner;
    Factors outer;
};

// Modes 0..8; mode 9 draws its colour and leaves the factors alone.
inline constexpr std::array<ModeFactors, 9> kModes{{
    {.inner = {9, 9, 9}, .outer = {18, 18, 18}},  // 0: R=w1, G=w2, B=w3
    {.inner = {0, 0, 18}, .outer = {0, 0, 27}},   // 1: die 1, blue
    {.inner = {18, 0, 0}, .outer = {27, 0, 0}},   // 2: die 2, red
    {.inner = {0, 18, 0}, .outer = {0, 27, 0}},   // 3: die 3, green
    {.inner = {9, 0, 9}, .outer = {12, 0, 12}},   // 4: w1 + w2
    {.inner = {0, 9, 9}, .outer = {0, 12, 12}},   // 5: w2 + w3
    {.inner = {9, 0, 9}, .outer = {12, 0, 12}},   // 6: w3 + w1
    {.inner = {6, 6, 6}, .outer = {9, 9, 9}},     // 7: w1 + w2 + w3
    {.inner = {9, 9, 9}, .outer = {27, 27, 27}},  // 8: w1 x w2 x w3
}};

struct Tie {
    int dieA, dieB;
    Rgb colour;
};

// Indexed by the value that two dice share; each value 1..9 lies on exactly one pair of dice.
inline constexpr std::array<Tie, 10> kTies{{
    {0, 0, {}},
    {1, 2, {255, 0, 0}},
    {1, 3, {170, 85, 0}},
    {2, 3, {170, 0, 85}},
    {2, 3, {85, 170, 0}},
    {1, 2, {85, 85, 85}},
    {1, 3, {85, 0, 170}},
    {1, 3, {0, 255, 0}},
    {2, 3, {0, 170, 85}},
    {1, 2, {0, 0, 255}},
}};

inline constexpr std::array<double, 10> kRingFractions{1.0, 0.9, 0.8, 0.7, 0.6,
                                                       0.5, 0.4, 0.3, 0.2, 0.1};

constexpr std::uint8_t byte(int value) {
    return static_cast<std::uint8_t>(value);
}

template <class Gen>
[[gnu::always_inline]] inline void colourStep(Gen& gen) {
    auto& Farb_Typ = gen.Farb_Typ;
    auto &col_R = gen.col_R, &col_G = gen.col_G, &col_B = gen.col_B;
    auto &fak_R = gen.fak_R, &fak_G = gen.fak_G, &fak_B = gen.fak_B;
    auto& jitter = gen.jitter;
    const auto& w = gen.w;
    const auto& Wuerfel = gen.Wuerfel;
    const double x_scala = gen.x_scala, y_scala = gen.y_scala, x = gen.x, y = gen.y;
    Random& random = gen.random();

    if (Farb_Typ > 9) {
        Farb_Typ = 0;
    }
    jitter = (x_scala + y_scala) * random.uniform() / 16;
    const bool inner = std::sqrt(std::fabs(x * x + y * y)) + jitter / 2 < (x_scala + y_scala) / 16;
    const int w1 = w[1], w2 = w[2], w3 = w[3];

    if (Farb_Typ == 9) {
        col_R = byte(random.below(255));
        col_G = byte(random.below(255));
        col_B = byte(random.below(255));
    } else {
        const ModeFactors& mode = kModes[Farb_Typ];
        const Factors f = inner ? mode.inner : mode.outer;
        fak_R = f.r;
        fak_G = f.g;
        fak_B = f.b;
        // All products stay within 0..255 for every die value.
        switch (Farb_Typ) {
            case 0:
                col_R = byte(fak_R * w1), col_G = byte(fak_G * w2), col_B = byte(fak_B * w3);
                break;
            case 1:
                col_R = byte(fak_R * w1), col_G = byte(fak_G * w1), col_B = byte(fak_B * w1);
                break;
            case 2:
                col_R = byte(fak_R * w2), col_G = byte(fak_G * w2), col_B = byte(fak_B * w2);
                break;
            case 3:
                col_R = byte(fak_R * w3), col_G = byte(fak_G * w3), col_B = byte(fak_B * w3);
                break;
            case 4:
            case 5:
            case 6:
            case 7: {
                const int sum = Farb_Typ == 4   ? w1 + w2
                                : Farb_Typ == 5 ? w2 + w3
                                : Farb_Typ == 6 ? w3 + w1
                                                : w1 + w2 + w3;
                col_R = byte(fak_R * sum), col_G = byte(fak_G * sum), col_B = byte(fak_B * sum);
                break;
            }
            default: {
                const int product = w1 * w2 * w3;
                col_R = byte(fak_R * product / 81);
                col_G = byte(fak_G * product / 81);
                col_B = byte(fak_B * product / 81);
                break;
            }
        }
    }

    // A tie needs two equal dice, and since two conditions always share a die, at most one of
    // the nine can hold: look up the shared value's pair instead of testing all nine. Whether
    // the dice tie cannot be predicted, so the colour is chosen without a branch.
    const int shared = (w1 == w2 || w1 == w3) ? w1 : (w2 == w3 ? w2 : 0);
    const bool known = shared >= 1 && shared <= 9;
    const Tie& tie = kTies[known ? static_cast<std::size_t>(shared) : 0];
    const bool tied = known && w[tie.dieA] == shared && w[tie.dieB] == shared;
    col_R = tied ? tie.colour.r : col_R;
    col_G = tied ? tie.colour.g : col_G;
    col_B = tied ? tie.colour.b : col_B;

    if (gen.Eigen == 1) {
        const int f1 = Wuerfel[random.below(6) + 1][1];
        const int f2 = Wuerfel[random.below(6) + 1][2];
        const int f3 = Wuerfel[random.below(6) + 1][3];
        fak_R = inner ? 9 : 18;
        fak_G = 0;
        fak_B = inner ? 9 : 18;
        col_R = byte(fak_R * f1);
        col_G = byte(fak_G * f2);
        col_B = byte(fak_B * f3);
    }
}

// The tests run from the outermost ring inwards and the last one that passes wins; beyond h no
// test passes and the previous point's ring stays.
template <class Gen>
[[gnu::always_inline]] inline void ringColour(Gen& gen) {
    auto& Ring = gen.Ring;
    auto& jitter = gen.jitter;
    const double x_scala = gen.x_scala, y_scala = gen.y_scala, x = gen.x, y = gen.y;
    Random& random = gen.random();

    jitter = (x_scala + y_scala) * random.uniform() / 16;
    const double r = std::sqrt(std::fabs(x * x + y * y)) + jitter;
    const double h = (x_scala + y_scala) / 4;
    for (std::size_t i = 0; i < kRingFractions.size(); ++i) {
        if (r < kRingFractions[i] * h) {
            Ring = static_cast<std::int32_t>(i + 1);
        }
    }
}

}  // namespace fraktale::steps
