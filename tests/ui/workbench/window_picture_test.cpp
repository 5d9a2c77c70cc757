// SPDX-License-Identifier: GPL-3.0-or-later
// The last Start among nested runs, and the renderer's settings of the window's picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backgrounds.h"
#include "last_start.h"
#include "picture/argument_text.h"
#include "picture/options.h"
#include "picture/picture_settings.h"
#include "window_picture.h"

namespace fraktale {
namespace {

// Example 1 as a German user sets it: scales typed as "1,000", the grid's texts of the window.
LastStart exampleOneStart() {
    // The German format carries through: "1,000" below reads as 1 and shows as 1 in the options.
    LastStart start;
    start.format = NumberFormat::german();
    start.settings.Matrix_Nr = 2;
    start.settings.Fktn = 7;
    start.settings.Eigen = true;
    // Every field starts from its initial text, and the set lambda then overwrites the matrix rows
    // and the scales.
    start.textsRead = initialFieldTexts(NumberFormat::german());
    const auto set = [&](Field field, const char* text) {
        start.textsRead[fieldIndex(field)] = text;
    };
    set(Field::txt_1_1, "5");
    set(Field::txt_2_1, "0");
    set(Field::txt_3_1, "0");
    set(Field::txt_1_2, "0");
    set(Field::txt_2_2, "5");
    set(Field::txt_3_2, "0");
    set(Field::txt_1_3, "0");
    set(Field::txt_2_3, "0");
    set(Field::txt_3_3, "0");
    set(Field::txt_1_0, "1");
    set(Field::txt_2_0, "0");
    set(Field::txt_3_0, "0");
    set(Field::txt_x_scala, "1,000");
    set(Field::txt_y_scala, "1,000");
    // Built after the overrides, so the settings hold exactly the texts Start read.
    start.settings.fieldTexts = inputTexts(start.textsRead);
    start.passes = 1000000;
    // atEnd equal to the settings means the run ended with no choice changed, so the picture lists
    // nothing as changed.
    start.atEnd = start.settings;
    return start;
}

// In --scala and --offset the comma separates x from y; --iterationen comes from passes and
// --groesse from the surface size passed to windowPicture.
const char* const kExampleOneOptions =
    "--matrix 2 --formel 7 --farbmodus 0 --eigen --fx 5,0,0 --fy 0,5,0 --fz 0,0,0 --a 1,0,0 "
    "--start 0.01,0.02,0.03 --symmetrie 3 --scala 1,1 --offset 0,0 --hintergrund schwarz "
    "--iterationen 1000000 --groesse 600x533";

TEST(WindowPicture, CarriesEachValueAsStartReadIt) {
    // The current settings are an empty Settings{}, yet the picture matches the Start's, because
    // atEnd is set.
    const WindowPicture picture = windowPicture(exampleOneStart(), Settings{}, 600, 533);
    EXPECT_EQ(joinArguments(settingsArguments(picture.settings)), kExampleOneOptions);
    EXPECT_FALSE(picture.settings.seed);
    EXPECT_TRUE(picture.runEnded);
    EXPECT_TRUE(picture.changed.empty());
    EXPECT_EQ(picture.passes, 1000000u);
}

TEST(WindowPicture, TakesTheTextsBeforeStartsCorrections) {
    LastStart start = exampleOneStart();
    // Start made 0.1 of the scale and 9 of the symmetry; the renderer's Start does the same.
    start.textsRead[fieldIndex(Field::txt_x_scala)] = "-5";
    start.textsRead[fieldIndex(Field::txt_sym)] = "12";
    start.textsRead[fieldIndex(Field::txt_y_offset)] = "";
    start.settings.text(Field::txt_x_scala) = "0,1";
    start.settings.text(Field::txt_sym) = "9";
    const WindowPicture picture = windowPicture(start, Settings{}, 600, 533);
    EXPECT_EQ(picture.settings.text(Field::txt_x_scala), "-5");
    EXPECT_EQ(picture.settings.text(Field::txt_sym), "12");
    EXPECT_EQ(picture.settings.text(Field::txt_y_offset), "");
}

TEST(WindowPicture, NamesWhatACommandChangedDuringTheRun) {
    LastStart start = exampleOneStart();
    // Four choices differ between the Start's settings and atEnd; the picture takes atEnd's values
    // and names each difference.
    start.atEnd->Fktn = 8;
    start.atEnd->Eigen = false;
    start.atEnd->Zykl = true;
    start.atEnd->background = "grau";
    // The pass count becomes the renderer's passLimit.
    start.passes = 4711;
    Settings now = start.settings;
    // A change after the run ended is ignored: Matrix_Nr stays 2.
    now.Matrix_Nr = 6;  // after the run: none of the picture's business

    const WindowPicture picture = windowPicture(start, now, 600, 533);

    EXPECT_EQ(picture.settings.Fktn, 8);
    EXPECT_EQ(picture.settings.Matrix_Nr, 2);
    EXPECT_FALSE(picture.settings.Eigen);
    EXPECT_TRUE(picture.settings.Zykl);
    EXPECT_EQ(picture.settings.background, "grau");
    EXPECT_EQ(picture.settings.passLimit, 4711u);
    EXPECT_EQ(picture.changed,
              (std::vector<std::string_view>{"Menü Formel", "Menü Hintergrund", "Schalter Eigen",
                                             "Schalter Zyklisch"}));
    // A fourth text, "Hinweis", appears only when something changed; with nothing changed there
    // are three.
    const std::vector<PictureText> texts = windowPictureTexts(picture);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[3].key, "Hinweis");
    EXPECT_EQ(texts[3].value,
              "Während des Laufs geändert: Menü Formel, Menü Hintergrund, Schalter Eigen, "
              "Schalter Zyklisch. Die Optionen nennen den Stand am Ende des Laufs.");
}

TEST(WindowPicture, ARunStillGoingTakesTheChoicesAsTheyStand) {
    LastStart start = exampleOneStart();
    // Without atEnd the run is still going, so the picture takes the current choices and compares
    // them with the Start's.
    start.atEnd.reset();
    start.passes = 300;
    Settings now = start.settings;
    now.Farb_Typ = 9;
    now.Matrix_Nr = 3;
    now.Farbe = true;
    now.Wechsel = true;

    const WindowPicture picture = windowPicture(start, now, 600, 533);

    EXPECT_FALSE(picture.runEnded);
    EXPECT_EQ(picture.settings.Farb_Typ, 9);
    EXPECT_EQ(picture.changed,
              (std::vector<std::string_view>{"Menü Matrix", "Menü Farben", "Schalter Farben",
                                             "Schalter Wechsel"}));
    const std::vector<PictureText> texts = windowPictureTexts(picture);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[3].value,
              "Während des Laufs geändert: Menü Matrix, Menü Farben, Schalter Farben, Schalter "
              "Wechsel. Die Optionen nennen den Stand beim Speichern; der Lauf ging noch.");
}

TEST(WindowPicture, TextsAsTheRendererWritesThemWithTheWindowsName) {
    LastStart start = exampleOneStart();
    // 123456 replaces 1000000 in both the options and the Iterationen text.
    start.passes = 123456;
    const std::vector<PictureText> texts =
        windowPictureTexts(windowPicture(start, Settings{}, 600, 533));
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].key, "Software");
    EXPECT_TRUE(texts[0].value.starts_with("fraktale ")) << texts[0].value;
    EXPECT_TRUE(isOwnSoftware(texts[0].value));
    EXPECT_EQ(texts[1].key, "Optionen");
    std::string options = kExampleOneOptions;
    // Only the --iterationen value contains "1000000", so find hits exactly that one.
    options.replace(options.find("1000000"), 7, "123456");
    EXPECT_EQ(texts[1].value, options);
    EXPECT_EQ(texts[2].key, "Iterationen");
    EXPECT_EQ(texts[2].value, "123456");
}

TEST(WindowPicture, PassesBeyondTheRenderersLimitAreCut) {
    LastStart start = exampleOneStart();
    // passLimit is capped at kMaxPasses, while the Iterationen text keeps the true count,
    // kMaxPasses + 5.
    start.passes = kMaxPasses + 5;
    const WindowPicture picture = windowPicture(start, Settings{}, 600, 533);
    EXPECT_EQ(picture.settings.passLimit, kMaxPasses);
    EXPECT_EQ(windowPictureTexts(picture)[2].value, std::to_string(kMaxPasses + 5));
}

TEST(WindowPicture, TakesTheSurfacesSize) {
    // Width and height come from the arguments, here 61 and 7.
    const WindowPicture picture = windowPicture(exampleOneStart(), Settings{}, 61, 7);
    EXPECT_EQ(picture.settings.width, 61);
    EXPECT_EQ(picture.settings.height, 7);
}

// Plain-format texts that differ only in the x scale, so each Start can be told apart.
LastStart startWithScale(const char* scale) {
    LastStart start;
    start.textsRead = initialFieldTexts(NumberFormat::plain());
    start.textsRead[fieldIndex(Field::txt_x_scala)] = scale;
    return start;
}

// Reads the x scale text of the latest recorded Start; called only after a Start has been
// recorded.
std::string scaleOf(const LastStartRecord& record) {
    return record.last()->textsRead[fieldIndex(Field::txt_x_scala)];
}

TEST(LastStartRecord, NothingBeforeTheFirstStart) {
    LastStartRecord record;
    EXPECT_EQ(record.last(), nullptr);
    EXPECT_FALSE(record.running());
    // Progress and ends before any Start are ignored; last() stays null.
    record.progressed(1, 10);
    Settings choices;
    record.ended(1, 10, choices);
    EXPECT_EQ(record.last(), nullptr);
}

TEST(LastStartRecord, FollowsTheRunOfTheLastStartAmongNestedOnes) {
    LastStartRecord record;
    Settings choices;
    choices.Fktn = 4;
    // A Start at depth 1; progress reported at the same depth updates its pass count.
    record.started(startWithScale("1"), 1);
    record.progressed(1, 500);
    EXPECT_EQ(record.last()->passes, 500u);
    EXPECT_TRUE(record.running());

    // The nested Start becomes the last one, and its count starts again at 0.
    record.started(startWithScale("2"), 2);  // Start during the run: a run inside it
    EXPECT_EQ(scaleOf(record), "2");
    EXPECT_EQ(record.last()->passes, 0u);
    // Depth 1 now belongs to the outer run, so its 900 passes are not taken.
    record.progressed(1, 900);  // the outer run: not the last Start's
    EXPECT_EQ(record.last()->passes, 0u);
    record.progressed(2, 100);
    EXPECT_EQ(record.last()->passes, 100u);
    // The end at the recorded depth fixes passes at 250 and stores the choices as atEnd; running()
    // turns false.
    record.ended(2, 250, choices);
    EXPECT_FALSE(record.running());
    EXPECT_EQ(record.last()->passes, 250u);
    ASSERT_TRUE(record.last()->atEnd);
    EXPECT_EQ(record.last()->atEnd->Fktn, 4);

    // The outer run goes on and ends: the last Start's run stays as it ended.
    Settings later;
    later.Fktn = 9;
    // The outer run's later progress and end leave the finished record untouched: still 250 passes
    // and Fktn 4.
    record.progressed(1, 1000);
    record.ended(1, 1200, later);
    EXPECT_EQ(record.last()->passes, 250u);
    EXPECT_EQ(record.last()->atEnd->Fktn, 4);

    // A new Start begins afresh, whatever the record it comes with holds.
    LastStart next = startWithScale("3");
    next.passes = 77;
    next.atEnd = later;
    // started resets the pass count to 0, even though next carried 77.
    record.started(next, 1);
    EXPECT_TRUE(record.running());
    EXPECT_EQ(scaleOf(record), "3");
    EXPECT_EQ(record.last()->passes, 0u);
}

TEST(LastStartRecord, ARunAtTheSameDepthLaterIsAnotherStartsRun) {
    LastStartRecord record;
    record.started(startWithScale("1"), 2);
    record.ended(2, 10, Settings{});
    // Once the depth-2 run has ended, progress at that depth comes from a run whose Start was not
    // recorded, so passes stay 10.
    record.progressed(2, 99);  // a later run at that depth, whose Start was not recorded
    EXPECT_EQ(record.last()->passes, 10u);
}

}  // namespace
}  // namespace fraktale
