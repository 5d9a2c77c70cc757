// SPDX-License-Identifier: GPL-3.0-or-later
// The progress texts both hosts show: the counter always, the coordinates once there are some.
#include <gtest/gtest.h>

#include <vector>

#include "engine/memory_host.h"
#include "engine/progress_text.h"

namespace fraktale {
namespace {

// One row of the table: the test's name, the host's number format, the run's progress, and the
// field texts expected in order: first the counter, then the x and y coordinates only when the
// progress has coordinates.
struct ProgressCase {
    const char* name;
    NumberFormat format;
    RunProgress progress;
    std::vector<FieldText> texts;
};

class ProgressTexts : public ::testing::TestWithParam<ProgressCase> {};

// The whole vector is compared, so both the order and the number of entries count; a run without
// coordinates must yield the counter's entry alone.
TEST_P(ProgressTexts, AreTheCounterAndTheLatestCoordinates) {
    EXPECT_EQ(progressTexts(GetParam().progress, GetParam().format), GetParam().texts);
}

// The host writes exactly those texts into its fields and leaves the others.
TEST_P(ProgressTexts, AreWhatTheHostShows) {
    // The case's number format reaches showProgress only through the host, so this test checks
    // that the host passes on the format it was built with.
    MemoryHost host(4, 4, GetParam().format);
    // The coordinate fields are filled with "alt" beforehand, so that a case without coordinates
    // can prove they were left as they were.
    host.setFieldText(Field::txt_x_Koord, "alt");
    host.setFieldText(Field::txt_y_Koord, "alt");
    const std::string start = host.fieldText(Field::txt_x_Start);

    showProgress(host, GetParam().progress);

    // Built in the same order as the expected texts, so that one comparison checks both the texts
    // and which fields were written.
    std::vector<FieldText> shown{{Field::txt_Iterat, host.fieldText(Field::txt_Iterat)}};
    if (GetParam().progress.haveCoordinates) {
        shown.push_back({Field::txt_x_Koord, host.fieldText(Field::txt_x_Koord)});
        shown.push_back({Field::txt_y_Koord, host.fieldText(Field::txt_y_Koord)});
    } else {
        EXPECT_EQ(host.fieldText(Field::txt_x_Koord), "alt");
        EXPECT_EQ(host.fieldText(Field::txt_y_Koord), "alt");
    }
    EXPECT_EQ(shown, GetParam().texts);
    EXPECT_EQ(host.fieldText(Field::txt_x_Start), start);
}

// In DecimalPointAtThePassLimit the float 0.3, widened to double, is expected with 15 significant
// digits, and the counter of a million passes carries no separator.
INSTANTIATE_TEST_SUITE_P(
    Runs, ProgressTexts,
    ::testing::Values(
        ProgressCase{"BeforeTheFirstPass", NumberFormat::german(), {}, {{Field::txt_Iterat, "0"}}},
        ProgressCase{"BeforeTheThousandthPass",
                     NumberFormat::german(),
                     {.passes = 999, .haveCoordinates = false, .xKoord = 1, .yKoord = 2},
                     {{Field::txt_Iterat, "999"}}},
        ProgressCase{"DecimalComma",
                     NumberFormat::german(),
                     {.passes = 2500, .haveCoordinates = true, .xKoord = 0.25, .yKoord = -1.5},
                     {{Field::txt_Iterat, "2500"},
                      {Field::txt_x_Koord, "0,25"},
                      {Field::txt_y_Koord, "-1,5"}}},
        ProgressCase{
            "DecimalPointAtThePassLimit",
            NumberFormat{".", ","},
            {.passes = 1000000, .haveCoordinates = true, .xKoord = double(0.3f), .yKoord = 1234567},
            {{Field::txt_Iterat, "1000000"},
             {Field::txt_x_Koord, "0.300000011920929"},
             {Field::txt_y_Koord, "1234567"}}}),
    [](const ::testing::TestParamInfo<ProgressCase>& caseInfo) { return caseInfo.param.name; });

}  // namespace
}  // namespace fraktale
