// SPDX-License-Identifier: GPL-3.0-or-later
// Run loop: Start reads the fields, then passes plot, move the point and roll the dice.
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <variant>

#include "coefficients.h"
#include "colouring.h"
#include "dice_colour_table.h"
#include "formula_step.h"
#include "generator.h"
#include "matrix_step.h"
#include "palette.h"
#include "start_fields.h"

namespace fraktale {

namespace {

constexpr double kFarAway = 1000000;  // beyond this a coordinate is re-seeded before plotting
constexpr std::uint32_t kCoordinateEvery = 1000;  // passes between two coordinates shown

// Returns the faces rolled; none with fixed dice.
template <class Gen>
[[gnu::always_inline]] inline DiceRoll rollDice(Gen& gen) {
    auto& w = gen.w;
    auto& zz = gen.zz;
    auto &m11 = gen.m11, &m12 = gen.m12, &m13 = gen.m13, &m10 = gen.m10;
    auto &m21 = gen.m21, &m22 = gen.m22, &m23 = gen.m23, &m20 = gen.m20;
    auto &m31 = gen.m31, &m32 = gen.m32, &m33 = gen.m33, &m30 = gen.m30;
    const auto& Wuerfel = gen.Wuerfel;
    const auto Matrix_Nr = gen.Matrix_Nr;
    Random& random = gen.random();

    DiceRoll roll;
    if (gen.Eigen == 1) {
        // Fixed dice: the roll is thrown away, so only the draws are made.
        random.skip(3);
        w[1] = w[2] = w[3] = 1;
        zz = 1;
    } else {
        roll = {random.below(6) + 1, random.below(6) + 1, random.below(6) + 1};  // in order
        w[1] = Wuerfel[roll.face1][1];
        w[2] = Wuerfel[roll.face2][2];
        w[3] = Wuerfel[roll.face3][3];
        zz = static_cast<float>(w[1] + w[2] + w[3]);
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
    return roll;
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
        tabledColour = nullptr;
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
        const steps::DiceColour colour =
            tabledColour ? *tabledColour
                         : steps::DiceColour{{fak_R, fak_G, fak_B}, {col_R, col_G, col_B}};
        gen.col_R = colour.col.r, gen.col_G = colour.col.g, gen.col_B = colour.col.b;
        gen.fak_R = colour.fak.r, gen.fak_G = colour.fak.g, gen.fak_B = colour.fak.b;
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
    // Once the colours come from the table, the last pass's entry stands for col_ and fak_.
    const steps::DiceColour* tabledColour = nullptr;
    std::int32_t Ring = 0;
    double jitter = 0;
    Random rng;
};

}  // namespace

bool Generator::readFields() {
    FieldTexts texts;
    for (const InputField& input : kInputFields) {
        texts[fieldIndex(input.field)] = m_host.fieldText(input.field);
    }
    const auto reading = readStartFields(texts, m_host.numberFormat());
    if (const auto* error = std::get_if<InputError>(&reading)) {
        m_host.reportInputError(error->field, error->message);
        return false;
    }
    m_startTexts = std::move(texts);
    applyStartReading(std::get<StartReading>(reading));
    return true;
}

void Generator::applyStartReading(const StartReading& reading) {
    halt = false;
    m_host.setFieldText(Field::txt_Iterat, "0");
    x = reading.value(Field::txt_x_Start);
    y = reading.value(Field::txt_y_Start);
    z = reading.value(Field::txt_z_Start);
    x_next = static_cast<float>(x);
    y_next = static_cast<float>(y);
    z_next = static_cast<float>(z);
    for (const CoefficientField& entry : kCoefficientFields) {
        this->*entry.coefficient = static_cast<float>(reading.value(entry.field));
    }
    x_offset = reading.value(Field::txt_x_offset);
    y_offset = reading.value(Field::txt_y_offset);
    x_scala = reading.value(Field::txt_x_scala);
    y_scala = reading.value(Field::txt_y_scala);
    sym = static_cast<std::int16_t>(reading.value(Field::txt_sym));
    for (const auto& [field, text] : reading.corrections) {
        m_host.setFieldText(field, text);
    }
    setCoordinateSystem(Viewport::forScales(x_scala, y_scala));
}

void Generator::Run_Start(std::uint64_t passLimit) {
    if (m_runDepth >= kMaxRunDepth) {
        return;
    }
    if (readFields()) {
        if (m_onRunStart) {
            m_onRunStart();
        }
        runPasses(passLimit);
    }
}

void Generator::Error_Reset() {
    errorReset(*this, m_host);
}

void Generator::Roll_Dice() {
    rollDice(*this);
}

// The run's progress between the stretches of passes that the pumps separate.
struct Generator::RunContext {
    RunProgress progress;
    std::uint64_t iterat = 0;
    std::uint32_t untilCoordinates = kCoordinateEvery;
    PixelCanvas canvas;
    PixelMapping mapping;
};

// Runs passes until `end` or Halt; true when the run is to stop. All state lives in `s`
// meanwhile and goes back into the generator before anyone else can look at it: the pass
// observer, and at the end the pump. (Clearing in the recovery block only touches the picture.)
template <int Form, int Formula>
bool Generator::runStretch(RunContext& run, std::uint64_t end) {
    if constexpr (Formula >= 6 && Formula <= 8) {
        Fill_Sym_Tables();  // the symmetry only changes in the pump
    }
    LoopState<Form, Formula> s(*this);
    const bool ringColours = Farbe == 1;
    const double xOffset = x_offset, yOffset = y_offset;
    const PixelCanvas canvas = run.canvas;
    const PixelMapping mapping = run.mapping;
    PassObserver* const observer = m_observer;
    // The observer sees each pixel as it is plotted, so it gets them written at once.
    const bool delayWrites = canvas.delaysWrites() && observer == nullptr;
    const bool watching = m_observerWatches;
    DelayedPixels delayed;
    // Dice colours come from a table once the loop knows the faces, after its first roll. A
    // watching observer may change the dice or the mode after any pass: then every pass works
    // its colour out.
    const int mode = steps::colourMode(s.Farb_Typ);  // as the first colour step leaves it
    const bool tabled = !ringColours && s.Eigen == 0 && mode != 9 && !watching;
    const DiceColourTable* const table = tabled ? &diceColours(mode) : nullptr;
    std::size_t roll = 0;
    bool rollKnown = false;
    std::uint64_t iterat = run.iterat;
    // Halt pressed in the pump ends the run after one more pass, as after any other pass.
    bool stop = halt;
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
        } else if (rollKnown) {
            const DiceColourTable::Entry& entry = table->at(roll, steps::jitteredInner(s));
            argb = entry.argb;
            s.tabledColour = &entry.colour;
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
            errorReset(s, m_host);
            reset = true;
        }
        if (!steps::formulaStep(s)) [[unlikely]] {
            if (delayWrites) {
                delayed.flush();
            }
            errorReset(s, m_host);
            reset = true;
        }
        const DiceRoll rolled = rollDice(s);
        if (tabled) {
            roll = DiceColourTable::rollIndex(rolled);
            rollKnown = true;
        }

        if (observer) [[unlikely]] {
            // The observer sees the generator as it stands after this pass and may change its
            // state; changed settings are taken up after the next pump, like commands.
            if (watching) {
                s.store(*this);
            }
            observer->passDone({iterat, px, py, argb, reset});
            if (watching) {
                s.load(*this);
                stop = halt;
            }
        }
        if (reset && halt) [[unlikely]] {
            stop = true;
        }
        if (stop) [[unlikely]] {
            break;
        }
    }
    if (delayWrites) {
        delayed.flush();
    }
    s.store(*this);
    run.iterat = iterat;
    return stop;
}

// One instance per matrix form (0: none of the six) and formula (1 also stands for the values
// the menu does not offer, which the formula step treats as formula 1).
struct StretchTable {
    using Stretch = bool (Generator::*)(Generator::RunContext&, std::uint64_t);

    template <int Form, std::size_t... F>
    static constexpr std::array<Stretch, sizeof...(F)> ofForm(std::index_sequence<F...>) {
        return {&Generator::runStretch<Form, static_cast<int>(F) + 1>...};
    }

    template <std::size_t... Form>
    static constexpr auto make(std::index_sequence<Form...>) {
        return std::array{ofForm<static_cast<int>(Form)>(std::make_index_sequence<11>())...};
    }

    static Stretch find(int matrixForm, int formula) {
        static constexpr auto kStretches = make(std::make_index_sequence<7>());
        const int form = matrixForm >= 1 && matrixForm <= 6 ? matrixForm : 0;
        const int fktn = formula >= 1 && formula <= 11 ? formula : 1;
        return kStretches[static_cast<std::size_t>(form)][static_cast<std::size_t>(fktn - 1)];
    }
};

const DiceColourTable& Generator::diceColours(int mode) {
    if (!m_diceColours || !m_diceColours->isFor(mode, Wuerfel)) {
        m_diceColours.emplace(mode, Wuerfel);
    }
    return *m_diceColours;
}

void Generator::runPasses(std::uint64_t passLimit) {
    ++m_runDepth;
    RunContext run;
    while (run.iterat < passLimit) {
        run.progress.passes = run.iterat;
        m_host.pump(run.progress);
        if (m_quitRequested) {
            --m_runDepth;
            return;
        }
        // A command or a nested run may have cleared, resized or re-scaled the surface and
        // changed any setting: the next stretch starts from the generator as the pump left it.
        const std::uint64_t interval = std::max<std::uint32_t>(1, m_host.pumpInterval());
        const std::uint64_t end = run.iterat + std::min(interval, passLimit - run.iterat);
        run.canvas = m_host.canvas();
        run.mapping = PixelMapping(m_viewport, run.canvas.width, run.canvas.height);
        if ((this->*StretchTable::find(Matrix_Nr, Fktn))(run, end)) {
            break;
        }
    }
    run.progress.passes = run.iterat;
    m_host.runEnded(run.progress);
    --m_runDepth;
}

}  // namespace fraktale
