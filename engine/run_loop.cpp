// SPDX-License-Identifier: GPL-3.0-or-later
// Run loop: Start reads the fields, then passes plot, move the point and roll the dice.
#include <algorithm>
#include <variant>

#include "coefficients.h"
#include "generator.h"
#include "palette.h"
#include "start_fields.h"

namespace fraktale {

namespace {

constexpr double kFarAway = 1000000;  // beyond this a coordinate is re-seeded before plotting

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
    x = kStartPoint.x;
    y = kStartPoint.y;
    z = kStartPoint.z;
    m_host.clearSurface();
    x_next = static_cast<float>(x);
    y_next = static_cast<float>(y);
    z_next = static_cast<float>(z);
    m_resetInPass = true;
}

void Generator::Roll_Dice() {
    w[1] = Wuerfel[m_random.below(6) + 1][1];
    w[2] = Wuerfel[m_random.below(6) + 1][2];
    w[3] = Wuerfel[m_random.below(6) + 1][3];
    zz = static_cast<float>(w[1] + w[2] + w[3]);
    if (Eigen == 1) {
        w[1] = w[2] = w[3] = 1;
        zz = 1;
    }
    if (Wechsel == 1) {
        // (-1) to a power is a sign flip for odd powers; the signs persist in the coefficients.
        const auto flipIfOdd = [](float& m, int power) {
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

void Generator::runPasses(std::uint64_t passLimit) {
    ++m_runDepth;
    RunProgress progress;
    std::uint64_t iterat = 0;
    std::uint32_t untilPump = 1;  // the first pass pumps
    PixelCanvas canvas = m_host.canvas();
    PixelMapping mapping(m_viewport, canvas.width, canvas.height);

    while (iterat < passLimit) {
        if (--untilPump == 0) {
            progress.passes = iterat;
            m_host.pump(progress);
            if (m_quitRequested) {
                --m_runDepth;
                return;
            }
            untilPump = std::max<std::uint32_t>(1, m_host.pumpInterval());
            // A command or a nested run may have cleared, resized or re-scaled the surface.
            canvas = m_host.canvas();
            mapping = PixelMapping(m_viewport, canvas.width, canvas.height);
        }
        ++iterat;
        m_resetInPass = false;

        x = x_next;
        y = y_next;
        z = z_next;
        if (x + x_offset > kFarAway || x + x_offset < -kFarAway) {
            x = m_random.below(9);
            y = m_random.below(9);
            z = m_random.below(9);
        }
        if (y + y_offset > kFarAway || y + y_offset < -kFarAway) {
            x = m_random.below(9);
            y = m_random.below(9);
            z = m_random.below(9);
        }

        std::uint32_t argb;
        if (Farbe == 1) {
            Ring_Colour();
            argb = kPalette[static_cast<std::size_t>(Ring) & 15].argb();
        } else {
            Colour_Step();
            argb = Rgb{col_R, col_G, col_B}.argb();
        }
        const double px = x + x_offset;
        const double py = y + y_offset;
        if (const auto pixel = mapping.toPixel(px, py)) {
            canvas.set(*pixel, argb);
        }
        if (iterat % 1000 == 0) {
            progress.haveCoordinates = true;
            progress.xKoord = px;
            progress.yKoord = py;
        }

        if (!Matrix_Step()) {
            Error_Reset();
        }
        if (!Formula_Step()) {
            Error_Reset();
        }
        Roll_Dice();

        if (m_observer) {
            m_observer->passDone({iterat, px, py, argb, m_resetInPass});
        }
        if (halt) {
            break;
        }
    }
    progress.passes = iterat;
    m_host.runEnded(progress);
    --m_runDepth;
}

}  // namespace fraktale
