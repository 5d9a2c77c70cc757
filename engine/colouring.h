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

// The factors and colour of dice colour modes 0 to 8. All products stay within 0..255 for
// every die value.
struct DiceColour {
    Factors fak;
    Rgb col;
};

constexpr DiceColour modeColour(int mode, bool inner, int w1, int w2, int w3) {
    const ModeFactors& factors = kModes[static_cast<std::size_t>(mode)];
    const Factors f = inner ? factors.inner : factors.outer;
    const auto scaled = [f](int r, int g, int b) {
        return DiceColour{f, {byte(f.r * r), byte(f.g * g), byte(f.b * b)}};
    };
    switch (mode) {
        case 0:
            return scaled(w1, w2, w3);
        case 1:
            return scaled(w1, w1, w1);
        case 2:
            return scaled(w2, w2, w2);
        case 3:
            return scaled(w3, w3, w3);
        case 4:
        case 5:
        case 6:
        case 7: {
            const int sum = mode == 4   ? w1 + w2
                            : mode == 5 ? w2 + w3
                            : mode == 6 ? w3 + w1
                                        : w1 + w2 + w3;
            return scaled(sum, sum, sum);
        }
        default: {
            const int product = w1 * w2 * w3;
            return DiceColour{
                f, {byte(f.r * product / 81), byte(f.g * product / 81), byte(f.b * product / 81)}};
        }
    }
}

// The tie colour if two dice tie, else col. A tie needs two equal dice, and since two
// conditions always share a die, at most one of the nine can hold: look up the shared value's
// pair instead of testing all nine.
constexpr Rgb withTie(Rgb col, int w1, int w2, int w3) {
    const std::array<int, 4> w{0, w1, w2, w3};
    const int shared = (w1 == w2 || w1 == w3) ? w1 : (w2 == w3 ? w2 : 0);
    const bool known = shared >= 1 && shared <= 9;
    const Tie& tie = kTies[known ? static_cast<std::size_t>(shared) : 0];
    const bool tied = known && w[static_cast<std::size_t>(tie.dieA)] == shared &&
                      w[static_cast<std::size_t>(tie.dieB)] == shared;
    return tied ? tie.colour : col;
}

// Draws the jitter and tells whether the point lies in the inner circle.
template <class Gen>
[[gnu::always_inline]] inline bool jitteredInner(Gen& gen) {
    const double x_scala = gen.x_scala, y_scala = gen.y_scala, x = gen.x, y = gen.y;
    gen.jitter = (x_scala + y_scala) * gen.random().uniform() / 16;
    return std::sqrt(std::fabs(x * x + y * y)) + gen.jitter / 2 < (x_scala + y_scala) / 16;
}

// The colour mode a pass colours by: values beyond the menu's count as mode 0.
constexpr std::uint8_t colourMode(std::uint8_t Farb_Typ) {
    return Farb_Typ > 9 ? 0 : Farb_Typ;
}

template <class Gen>
[[gnu::always_inline]] inline void colourStep(Gen& gen) {
    auto& Farb_Typ = gen.Farb_Typ;
    auto &col_R = gen.col_R, &col_G = gen.col_G, &col_B = gen.col_B;
    auto &fak_R = gen.fak_R, &fak_G = gen.fak_G, &fak_B = gen.fak_B;
    const auto& w = gen.w;
    const auto& Wuerfel = gen.Wuerfel;
    Random& random = gen.random();

    Farb_Typ = colourMode(Farb_Typ);
    const bool inner = jitteredInner(gen);

    if (gen.Eigen == 1) {
        // The fixed dice colour every point: what the mode or a tie would give is overwritten,
        // so of all that only mode 9's draws are made.
        if (Farb_Typ == 9) {
            random.skip(3);
        }
        const int f1 = Wuerfel[random.below(6) + 1][1];
        const int f2 = Wuerfel[random.below(6) + 1][2];
        const int f3 = Wuerfel[random.below(6) + 1][3];
        fak_R = inner ? 9 : 18;
        fak_G = 0;
        fak_B = inner ? 9 : 18;
        col_R = byte(fak_R * f1);
        col_G = byte(fak_G * f2);
        col_B = byte(fak_B * f3);
        return;
    }

    Rgb col;
    if (Farb_Typ == 9) {  // drawn; the factors stay
        col.r = byte(random.below(255));
        col.g = byte(random.below(255));
        col.b = byte(random.below(255));
    } else {
        const DiceColour mode = modeColour(Farb_Typ, inner, w[1], w[2], w[3]);
        fak_R = mode.fak.r;
        fak_G = mode.fak.g;
        fak_B = mode.fak.b;
        col = mode.col;
    }
    col = withTie(col, w[1], w[2], w[3]);
    col_R = col.r;
    col_G = col.g;
    col_B = col.b;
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
