// SPDX-License-Identifier: GPL-3.0-or-later
// Run loop: Start reads the fields, then passes plot, move the point and roll the dice.
#include <algorithm>
#include <optional>
#include <vector>

#include "generator.h"
#include "palette.h"
#include "shown_text.h"

namespace fraktale {

namespace {

constexpr double kFarAway = 1000000;  // beyond this a coordinate is re-seeded before plotting
constexpr double kStartLimit = 99999;

bool isBlankText(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// Everything Start will store and write back, gathered before anything is changed.
struct StartSettings {
    double start[3] = {};
    float coefficients[12] = {};
    double offsets[2] = {};
    double scales[2] = {};
    std::int16_t symmetry = 1;
    std::vector<std::pair<Field, std::string>> corrections;  // field texts to rewrite, in order
};

constexpr Field kStartFields[3] = {Field::txt_x_Start, Field::txt_y_Start, Field::txt_z_Start};
constexpr double kStartDefaults[3] = {0.01, 0.02, 0.03};
constexpr Field kCoefficientFields[12] = {
    Field::txt_1_1, Field::txt_2_1, Field::txt_3_1, Field::txt_1_2, Field::txt_2_2, Field::txt_3_2,
    Field::txt_1_3, Field::txt_2_3, Field::txt_3_3, Field::txt_1_0, Field::txt_2_0, Field::txt_3_0,
};
constexpr Field kOffsetFields[2] = {Field::txt_x_offset, Field::txt_y_offset};
constexpr Field kScaleFields[2] = {Field::txt_x_scala, Field::txt_y_scala};

// Reads one field as a single-precision number; an empty (or blank) field gives nothing and no
// error. On an unreadable text the error message is set.
struct SingleField {
    std::optional<float> value;
    std::optional<std::string> error;
};

SingleField readSingleField(const RunHost& host, Field field, const NumberFormat& format) {
    const std::string text = host.fieldText(field);
    if (isBlankText(text)) {
        return {};
    }
    if (const auto value = readSingle(text, format)) {
        return {value, std::nullopt};
    }
    const std::string name(fieldInfo(field).germanName);
    const char* problem = looksLikeNumber(text, format)
                              ? "Zahl außerhalb des zulässigen Bereichs im Feld "
                              : "Ungültige Zahl im Feld ";
    return {std::nullopt, problem + name + ": „" + shownText(text) + "“"};
}

}  // namespace

bool Generator::readFields() {
    const NumberFormat format = m_host.numberFormat();
    StartSettings settings;
    const auto fail = [&](Field field, const std::string& message) {
        m_host.reportInputError(field, message);
        return false;
    };

    for (int i = 0; i < 3; ++i) {
        const auto read = readSingleField(m_host, kStartFields[i], format);
        if (read.error) {
            return fail(kStartFields[i], *read.error);
        }
        if (!read.value || std::fabs(*read.value) > kStartLimit) {
            settings.start[i] = kStartDefaults[i];
            settings.corrections.emplace_back(kStartFields[i],
                                              writeDouble(kStartDefaults[i], format));
        } else {
            settings.start[i] = *read.value;
        }
    }
    for (int i = 0; i < 12; ++i) {
        const auto read = readSingleField(m_host, kCoefficientFields[i], format);
        if (read.error) {
            return fail(kCoefficientFields[i], *read.error);
        }
        if (!read.value) {
            settings.corrections.emplace_back(kCoefficientFields[i], "0");
        }
        settings.coefficients[i] = read.value.value_or(0.0f);
    }
    for (int i = 0; i < 2; ++i) {
        const auto read = readSingleField(m_host, kOffsetFields[i], format);
        if (read.error) {
            return fail(kOffsetFields[i], *read.error);
        }
        if (!read.value) {
            settings.corrections.emplace_back(kOffsetFields[i], "0");
        }
        settings.offsets[i] = read.value.value_or(0.0f);
    }
    for (int i = 0; i < 2; ++i) {
        const auto read = readSingleField(m_host, kScaleFields[i], format);
        if (read.error) {
            return fail(kScaleFields[i], *read.error);
        }
        if (!read.value) {
            settings.scales[i] = 100;
            settings.corrections.emplace_back(kScaleFields[i], "100");
        } else if (*read.value <= 0) {
            settings.scales[i] = 0.1;
            settings.corrections.emplace_back(kScaleFields[i], writeDouble(0.1, format));
        } else {
            settings.scales[i] = *read.value;
        }
    }
    {
        const std::string text = m_host.fieldText(Field::txt_sym);
        if (isBlankText(text)) {
            settings.symmetry = 1;
            settings.corrections.emplace_back(Field::txt_sym, "1");
        } else if (const auto value = readInt16(text, format)) {
            settings.symmetry = std::clamp<std::int16_t>(*value, 1, 9);
            settings.corrections.emplace_back(Field::txt_sym, std::to_string(settings.symmetry));
        } else {
            const std::string name(fieldInfo(Field::txt_sym).germanName);
            const char* problem = looksLikeNumber(text, format)
                                      ? "Zahl außerhalb des zulässigen Bereichs im Feld "
                                      : "Ungültige Zahl im Feld ";
            return fail(Field::txt_sym, problem + name + ": „" + shownText(text) + "“");
        }
    }

    // Everything is readable: from here on Start changes the state and the fields.
    halt = false;
    m_host.setFieldText(Field::txt_Iterat, "0");
    x = settings.start[0];
    y = settings.start[1];
    z = settings.start[2];
    x_next = static_cast<float>(x);
    y_next = static_cast<float>(y);
    z_next = static_cast<float>(z);
    float* const coefficients[12] = {&m11, &m21, &m31, &m12, &m22, &m32,
                                     &m13, &m23, &m33, &m10, &m20, &m30};
    for (int i = 0; i < 12; ++i) {
        *coefficients[i] = settings.coefficients[i];
    }
    x_offset = settings.offsets[0];
    y_offset = settings.offsets[1];
    x_scala = settings.scales[0];
    y_scala = settings.scales[1];
    sym = settings.symmetry;
    for (const auto& [field, text] : settings.corrections) {
        m_host.setFieldText(field, text);
    }
    setCoordinateSystem(Viewport::forScales(x_scala, y_scala));
    return true;
}

void Generator::Run_Start(std::uint64_t passLimit) {
    if (m_runDepth >= kMaxRunDepth) {
        return;
    }
    if (readFields()) {
        runPasses(passLimit);
    }
}

void Generator::Error_Reset() {
    x = 0.01;
    y = 0.02;
    z = 0.03;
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
