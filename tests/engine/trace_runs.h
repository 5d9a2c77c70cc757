// SPDX-License-Identifier: GPL-3.0-or-later
// The runs of the reference trace table: a window as it opens, menus and switches set, Start.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/generator.h"
#include "engine/memory_host.h"

namespace fraktale::testing_support {

struct TraceSettings {
    int Fktn = 1;
    int Matrix_Nr = 1;
    bool switches = false;  // Farbe, Eigen, Wechsel and Zykl all on
    int Farb_Typ = -1;      // the window's colour mode unless 0 or more
    std::uint64_t seed = 1;
    std::vector<std::pair<Field, const char*>> texts;  // on top of the window's texts
    int width = 600, height = 533;
};

// Scales of 10 show every formula; the grid is the window's, read with a decimal comma ("0.6"
// is 6, so m11 = 6, m21 = 7, m31 = 2, m12 = 1, m22 = 5, m32 = 9, m13 = 8, m23 = 3, m33 = 4),
// the a-values -1, 0, 1; the start point (0.01, 0.02, 0.03); symmetry 5.
inline const std::vector<std::pair<Field, const char*>> kTableTexts = {
    {Field::txt_x_scala, "10"}, {Field::txt_y_scala, "10"}, {Field::txt_sym, "5"}};

inline TraceSettings tableSettings(int Fktn, int Matrix_Nr, bool switches) {
    return {.Fktn = Fktn,
            .Matrix_Nr = Matrix_Nr,
            .switches = switches,
            .seed = static_cast<std::uint64_t>(100 * Fktn + 10 * Matrix_Nr + (switches ? 1 : 0)),
            .texts = kTableTexts};
}

// The overflow of the recovery example: m33 = 1e30 from z = 1 makes w overflow every few passes.
inline TraceSettings recoverySettings() {
    return {.seed = 7,
            .texts = {{Field::txt_3_3, "1e30"},
                      {Field::txt_z_Start, "1"},
                      {Field::txt_x_scala, "10"},
                      {Field::txt_y_scala, "10"}}};
}

// Offsets beyond the far-away limit: every pass re-seeds the point twice, six draws.
inline TraceSettings largeOffsetSettings() {
    return {.Fktn = 7,
            .Matrix_Nr = 2,
            .seed = 8,
            .texts = {{Field::txt_x_offset, "2000000"},
                      {Field::txt_y_offset, "-1500000"},
                      {Field::txt_x_scala, "5000000"},
                      {Field::txt_y_scala, "5000000"}}};
}

// German number texts, as the window shows them; 600 x 533 pixels unless the settings say.
class TraceRun {
public:
    explicit TraceRun(const TraceSettings& s)
        : host(s.width, s.height, NumberFormat::german()), gen(host, Random::seeded(s.seed)) {
        gen.Load();
        gen.Fktn = static_cast<std::int16_t>(s.Fktn);
        gen.Matrix_Nr = static_cast<std::int16_t>(s.Matrix_Nr);
        const std::uint8_t on = s.switches ? 1 : 0;
        gen.Farbe = gen.Eigen = gen.Wechsel = gen.Zykl = on;
        if (s.Farb_Typ >= 0) {
            gen.Farb_Typ = static_cast<std::uint8_t>(s.Farb_Typ);
        }
        for (const auto& [field, text] : s.texts) {
            host.setFieldText(field, text);
        }
    }

    void run(std::uint64_t passes, PassObserver& observer) {
        gen.setPassObserver(&observer);
        gen.Run_Start(passes);
        gen.setPassObserver(nullptr);
    }
    void run(std::uint64_t passes) { gen.Run_Start(passes); }

    MemoryHost host;
    Generator gen;
};

}  // namespace fraktale::testing_support
