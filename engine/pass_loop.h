// SPDX-License-Identifier: GPL-3.0-or-later
// The passes between two pumps with their state in locals, compiled once per loop variant.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include "colouring.h"
#include "formula_step.h"
#include "generator.h"
#include "matrix_step.h"
#include "palette.h"
#include "run_stretch.h"

// Only the file of a loop variant includes this one (pass_loop.cpp, pass_loop_x86_64_v3.cpp),
// each with its own compiler options. Nothing here may become code that the variants share:
// the linker would keep one variant's copy for all of them. So the helpers live in an unnamed
// namespace, and every instance of PassLoop takes a type of the including file's own.

namespace fraktale {

namespace {

constexpr double kFarAway = 1000000;  // beyond this a coordinate is re-seeded before plotting

template <class Gen>
[[gnu::always_inline]] inline void rollDice(Gen& gen) {
    auto& w = gen.w;
    auto& zz = gen.zz;
    auto &m11 = gen.m11, &m12 = gen.m12, &m13 = gen.m13, &m10 = gen.m10;
    auto &m21 = gen.m21, &m22 = gen.m22, &m23 = gen.m23, &m20 = gen.m20;
    auto &m31 = gen.m31, &m32 = gen.m32, &m33 = gen.m33, &m30 = gen.m30;
    const auto& Wuerfel = gen.Wuerfel;
    const auto Matrix_Nr = gen.Matrix_Nr;
    Random& random = gen.random();

    w[1] = Wuerfel[random.below(6) + 1][1];
    w[2] = Wuerfel[random.below(6) + 1][2];
    w[3] = Wuerfel[random.below(6) + 1][3];
    zz = static_cast<float>(w[1] + w[2] + w[3]);
    if (gen.Eigen == 1) {
        w[1] = w[2] = w[3] = 1;
        zz = 1;
    }
    if (gen.Wechsel == 1) {
        // (-1) to a power is a sign flip for odd powers; the signs persist in the coefficients.
        const auto flipIfOdd = [](auto& m, int power) {
            if (power & 1) {
                m = -m;
            }
        };
        const int sum = static_cast<int>(zz);
        flipIfOdd(m10, sum);
        flipIfOdd(m20, sum);
        flipIfOdd(m30, sum);
        const int w1 = w[1], w2 = w[2], w3 = w[3];
        // Forms 1 and 3 pair each coefficient with the die that weights it in form 1.
        const bool rotated = Matrix_Nr == 1 || Matrix_Nr == 3;
        flipIfOdd(m11, w1);
        flipIfOdd(m12, w2);
        flipIfOdd(m13, w3);
        flipIfOdd(m21, rotated ? w2 : w1);
        flipIfOdd(m22, rotated ? w3 : w2);
        flipIfOdd(m23, rotated ? w1 : w3);
        flipIfOdd(m31, rotated ? w3 : w1);
        flipIfOdd(m32, rotated ? w1 : w2);
        flipIfOdd(m33, rotated ? w2 : w3);
    }
}
// The recovery block: the point goes back to the start and the picture is cleared.
template <class Gen>
[[gnu::always_inline]] inline void errorReset(Gen& gen, RunHost& host) {
    gen.x = kStartPoint.x;
    gen.y = kStartPoint.y;
    gen.z = kStartPoint.z;
    host.clearSurface();
    gen.x_next = static_cast<float>(gen.x);
    gen.y_next = static_cast<float>(gen.y);
    gen.z_next = static_cast<float>(gen.z);
}

// What a pass reads and writes, held in locals for the passes between two pumps, where only
// the loop itself changes it. The formula and the matrix form are constants of the instance,
// so the steps' switches on them fold away; the coefficients are held widened to double
// (exact, and negating commutes with widening), which saves converting them in every pass.
template <int Form, int Formula>
struct LoopState {
    static constexpr std::int16_t Matrix_Nr = Form;
    static constexpr std::int16_t Fktn = Formula;

    explicit LoopState(Generator& gen)
        : Wuerfel(gen.Wuerfel),
          cos_tab(gen.cos_tab),
          sin_tab(gen.sin_tab),
          sym(gen.sym),
          x_scala(gen.x_scala),
          y_scala(gen.y_scala),
          Eigen(gen.Eigen),
          Wechsel(gen.Wechsel),
          Zykl(gen.Zykl),
          rng(gen.random()) {
        load(gen);
    }

    // Everything a pass changes, after the pump or whoever else may have changed it. Not the
    // point (x, y, z), jitter, i2 and i3: every pass sets them before it reads them.
    void load(Generator& gen) {
        x_next = gen.x_next, y_next = gen.y_next, z_next = gen.z_next;
        uvw = gen.uvw;
        w = gen.w;
        zz = gen.zz;
        m11 = gen.m11, m12 = gen.m12, m13 = gen.m13;
        m21 = gen.m21, m22 = gen.m22, m23 = gen.m23;
        m31 = gen.m31, m32 = gen.m32, m33 = gen.m33;
        m10 = gen.m10, m20 = gen.m20, m30 = gen.m30;
        i1 = gen.i1;
        Farb_Typ = gen.Farb_Typ;
        col_R = gen.col_R, col_G = gen.col_G, col_B = gen.col_B;
        fak_R = gen.fak_R, fak_G = gen.fak_G, fak_B = gen.fak_B;
        Ring = gen.Ring;
        rng = gen.random();
    }

    // Everything a pass may write, before anyone else looks.
    void store(Generator& gen) const {
        gen.x = x, gen.y = y, gen.z = z;
        gen.x_next = x_next, gen.y_next = y_next, gen.z_next = z_next;
        gen.uvw = uvw;
        gen.w = w;
        gen.zz = zz;
        gen.m11 = static_cast<float>(m11), gen.m12 = static_cast<float>(m12);
        gen.m13 = static_cast<float>(m13), gen.m21 = static_cast<float>(m21);
        gen.m22 = static_cast<float>(m22), gen.m23 = static_cast<float>(m23);
        gen.m31 = static_cast<float>(m31), gen.m32 = static_cast<float>(m32);
        gen.m33 = static_cast<float>(m33), gen.m10 = static_cast<float>(m10);
        gen.m20 = static_cast<float>(m20), gen.m30 = static_cast<float>(m30);
        gen.i1 = i1, gen.i2 = i2, gen.i3 = i3;
        gen.Farb_Typ = Farb_Typ;
        gen.col_R = col_R, gen.col_G = col_G, gen.col_B = col_B;
        gen.fak_R = fak_R, gen.fak_G = fak_G, gen.fak_B = fak_B;
        gen.Ring = Ring;
        gen.jitter = jitter;
        gen.random() = rng;
    }

    Random& random() { return rng; }
    void Fill_Sym_Tables() {}  // filled before the first pass of the instance

    // Settings, fixed between two pumps: only commands change them.
    const decltype(GeneratorState::Wuerfel)& Wuerfel;
    const decltype(GeneratorState::cos_tab)& cos_tab;
    const decltype(GeneratorState::sin_tab)& sin_tab;
    const std::int16_t sym;
    const double x_scala, y_scala;
    const std::uint8_t Eigen, Wechsel, Zykl;

    // Changed by the passes.
    double x = 0, y = 0, z = 0;
    float x_next = 0, y_next = 0, z_next = 0;
    std::array<float, 4> uvw{};
    std::array<std::int16_t, 4> w{};
    float zz = 0;
    double m11 = 0, m12 = 0, m13 = 0, m21 = 0, m22 = 0, m23 = 0, m31 = 0, m32 = 0, m33 = 0;
    double m10 = 0, m20 = 0, m30 = 0;
    std::int16_t i1 = 1, i2 = 2, i3 = 3;
    std::uint8_t Farb_Typ = 0;
    std::uint8_t col_R = 0, col_G = 0, col_B = 0, fak_R = 0, fak_G = 0, fak_B = 0;
    std::int32_t Ring = 0;
    double jitter = 0;
    Random rng;
};

}  // namespace

// The generator's friend that runs its passes; `Variant` names the compiled variant.
template <class Variant>
struct PassLoop {
    template <int Form, int Formula>
    static bool stretch(Generator& gen, RunContext& run, std::uint64_t end);

    // One instance per matrix form (0: none of the six) and formula (1 also stands for the
    // values the menu does not offer, which the formula step treats as formula 1).
    static Stretch find(int matrixForm, int formula);

    template <int Form, std::size_t... F>
    static constexpr std::array<Stretch, sizeof...(F)> ofForm(std::index_sequence<F...>) {
        return {&stretch<Form, static_cast<int>(F) + 1>...};
    }

    template <std::size_t... Form>
    static constexpr auto make(std::index_sequence<Form...>) {
        return std::array{ofForm<static_cast<int>(Form)>(std::make_index_sequence<11>())...};
    }
};

// Runs passes until `end` or Halt; true when the run is to stop. All state lives in `s`
// meanwhile and goes back into the generator before anyone else can look at it: the pass
// observer, and at the end the pump. (Clearing in the recovery block only touches the picture.)
template <class Variant>
template <int Form, int Formula>
bool PassLoop<Variant>::stretch(Generator& gen, RunContext& run, std::uint64_t end) {
    if constexpr (Formula >= 6 && Formula <= 8) {
        gen.Fill_Sym_Tables();  // the symmetry only changes in the pump
    }
    LoopState<Form, Formula> s(gen);
    const bool ringColours = gen.Farbe == 1;
    const double xOffset = gen.x_offset, yOffset = gen.y_offset;
    const PixelCanvas canvas = run.canvas;
    const PixelMapping mapping = run.mapping;
    PassObserver* const observer = gen.m_observer;
    // The observer sees each pixel as it is plotted, so it gets them written at once.
    const bool delayWrites = canvas.delaysWrites() && observer == nullptr;
    const bool watching = gen.m_observerWatches;
    DelayedPixels delayed;
    std::uint64_t iterat = run.iterat;
    // Halt pressed in the pump ends the run after one more pass, as after any other pass.
    bool stop = gen.halt;
    if (stop) {
        end = iterat + 1;
    }

    while (iterat < end) {
        ++iterat;
        bool reset = false;

        s.x = s.x_next;
        s.y = s.y_next;
        s.z = s.z_next;
        // One compare each: the absolute value is beyond the limit exactly when the sum lies
        // beyond either bound, and NaN is neither.
        if (std::fabs(s.x + xOffset) > kFarAway) {
            s.x = s.rng.below(9);
            s.y = s.rng.below(9);
            s.z = s.rng.below(9);
        }
        if (std::fabs(s.y + yOffset) > kFarAway) {
            s.x = s.rng.below(9);
            s.y = s.rng.below(9);
            s.z = s.rng.below(9);
        }

        std::uint32_t argb;
        if (ringColours) {
            steps::ringColour(s);
            argb = kPalette[static_cast<std::size_t>(s.Ring) & 15].argb();
        } else {
            steps::colourStep(s);
            argb = Rgb{s.col_R, s.col_G, s.col_B}.argb();
        }
        const double px = s.x + xOffset;
        const double py = s.y + yOffset;
        if (const auto pixel = mapping.toPixel(px, py)) {
            if (delayWrites) {
                canvas.mark(*pixel);  // the tile is drawn on, whenever the write lands
                delayed.put(canvas.at(*pixel), argb);
            } else {
                canvas.set(*pixel, argb);
            }
        }
        if (--run.untilCoordinates == 0) {
            run.untilCoordinates = kCoordinateEvery;
            run.progress.haveCoordinates = true;
            run.progress.xKoord = px;
            run.progress.yKoord = py;
        }

        if (!steps::matrixStep(s)) [[unlikely]] {
            if (delayWrites) {
                delayed.flush();
            }
            errorReset(s, gen.m_host);
            reset = true;
        }
        if (!steps::formulaStep(s)) [[unlikely]] {
            if (delayWrites) {
                delayed.flush();
            }
            errorReset(s, gen.m_host);
            reset = true;
        }
        rollDice(s);

        if (observer) [[unlikely]] {
            // The observer sees the generator as it stands after this pass and may change its
            // state; changed settings are taken up after the next pump, like commands.
            if (watching) {
                s.store(gen);
            }
            observer->passDone({iterat, px, py, argb, reset});
            if (watching) {
                s.load(gen);
                stop = gen.halt;
            }
        }
        if (reset && gen.halt) [[unlikely]] {
            stop = true;
        }
        if (stop) [[unlikely]] {
            break;
        }
    }
    if (delayWrites) {
        delayed.flush();
    }
    s.store(gen);
    run.iterat = iterat;
    return stop;
}

template <class Variant>
Stretch PassLoop<Variant>::find(int matrixForm, int formula) {
    static constexpr auto kStretches = make(std::make_index_sequence<7>());
    const int form = matrixForm >= 1 && matrixForm <= 6 ? matrixForm : 0;
    const int fktn = formula >= 1 && formula <= 11 ? formula : 1;
    return kStretches[static_cast<std::size_t>(form)][static_cast<std::size_t>(fktn - 1)];
}

}  // namespace fraktale
