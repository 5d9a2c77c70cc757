// SPDX-License-Identifier: GPL-3.0-or-later
// The history of Starts: back, forward, dropping the entries ahead, repeats and capacity.
#include <gtest/gtest.h>

#include <string>

#include "view_history.h"

namespace fraktale {
namespace {

// Settings told apart by their x scale text.
Settings settings(const std::string& scale) {
    // Default settings with only the x scale text set, so two entries made here differ just when
    // their scale strings differ.
    Settings s;
    s.text(Field::txt_x_scala) = scale;
    return s;
}

// A null entry maps to "none", so EXPECT_EQ can compare strings even when back() or forward() has
// nowhere to go.
std::string scaleOf(const Settings* entry) {
    return entry ? entry->text(Field::txt_x_scala) : "none";
}

TEST(ViewHistory, EmptyHasNowhereToGo) {
    ViewHistory history;
    EXPECT_FALSE(history.canGoBack());
    EXPECT_FALSE(history.canGoForward());
    EXPECT_EQ(history.back(), nullptr);
    EXPECT_EQ(history.forward(), nullptr);
    // One record makes one entry, and it is current; with nothing before it, back() still returns
    // null.
    history.record(settings("1"));
    EXPECT_FALSE(history.canGoBack());
    EXPECT_EQ(history.back(), nullptr);
}

TEST(ViewHistory, WalksBackAndForth) {
    ViewHistory history;
    for (const char* scale : {"1", "2", "3"}) {
        history.record(settings(scale));
    }
    EXPECT_TRUE(history.canGoBack());
    EXPECT_FALSE(history.canGoForward());
    EXPECT_EQ(scaleOf(history.back()), "2");
    EXPECT_EQ(scaleOf(history.back()), "1");
    // At the oldest entry back() returns null and the position stays put: the next forward() goes
    // from "1" to "2", not to "1".
    EXPECT_EQ(scaleOf(history.back()), "none");
    EXPECT_TRUE(history.canGoForward());
    EXPECT_EQ(scaleOf(history.forward()), "2");
    EXPECT_EQ(scaleOf(history.forward()), "3");
    EXPECT_EQ(scaleOf(history.forward()), "none");
}

TEST(ViewHistory, ANewStartAfterGoingBackDropsTheEntriesAhead) {
    ViewHistory history;
    for (const char* scale : {"1", "2", "3"}) {
        history.record(settings(scale));
    }
    history.back();
    history.back();
    // After two steps back "1" is current; recording "4" drops "2" and "3", leaving "1" and "4"
    // with "4" current.
    history.record(settings("4"));
    EXPECT_FALSE(history.canGoForward());
    EXPECT_EQ(history.size(), 2u);
    EXPECT_EQ(scaleOf(history.back()), "1");
    EXPECT_EQ(scaleOf(history.forward()), "4");
}

TEST(ViewHistory, TheSameSettingsAgainAddNothingAndKeepTheEntriesAhead) {
    ViewHistory history;
    history.record(settings("1"));
    history.record(settings("1"));
    EXPECT_EQ(history.size(), 1u);
    history.record(settings("2"));
    history.back();
    // "1" equals the current entry, so nothing is added: "2" stays ahead, size stays 2 and the
    // index stays 0.
    history.record(settings("1"));
    EXPECT_EQ(history.size(), 2u);
    EXPECT_TRUE(history.canGoForward());
    EXPECT_EQ(history.currentIndex(), 0u);
}

TEST(ViewHistory, EveryPartOfTheSettingsCounts) {
    ViewHistory history;
    Settings s = settings("1");
    history.record(s);
    // Each change is recorded on its own, so every one of these nine parts must make the settings
    // unequal to the previous entry: ten records, ten entries.
    s.Fktn = 7;
    history.record(s);
    s.Matrix_Nr = 3;
    history.record(s);
    s.Farb_Typ = 9;
    history.record(s);
    s.background = "grau";
    history.record(s);
    s.Zykl = true;
    history.record(s);
    s.Farbe = true;
    history.record(s);
    s.Eigen = true;
    history.record(s);
    s.Wechsel = true;
    history.record(s);
    s.text(Field::txt_sym) = std::string("5");
    history.record(s);
    EXPECT_EQ(history.size(), 10u);
}

TEST(ViewHistory, BeyondTheCapacityTheOldestGoes) {
    // Capacity 3: recording "1" to "5" keeps "3", "4" and "5"; from "5", back reaches "4", then
    // "3", then stops.
    ViewHistory history(3);
    for (int i = 1; i <= 5; ++i) {
        history.record(settings(std::to_string(i)));
    }
    EXPECT_EQ(history.size(), 3u);
    EXPECT_EQ(scaleOf(history.back()), "4");
    EXPECT_EQ(scaleOf(history.back()), "3");
    EXPECT_FALSE(history.canGoBack());
}

TEST(ViewHistory, AlwaysKeepsTheCurrentEntry) {
    // Even capacity 0 holds the current entry: recording "2" replaces "1" instead of leaving the
    // history empty.
    ViewHistory history(0);
    history.record(settings("1"));
    history.record(settings("2"));
    EXPECT_EQ(history.size(), 1u);
    EXPECT_FALSE(history.canGoBack());
    EXPECT_EQ(history.currentIndex(), 0u);
}

TEST(ViewHistory, KeepsAtLeastAHundredEntriesByDefault) {
    ViewHistory history;
    // 101 records, "0" through "100"; walking back must reach "0", so the current entry and a
    // hundred behind it all remain.
    for (int i = 0; i <= 100; ++i) {
        history.record(settings(std::to_string(i)));
    }
    for (int i = 99; i >= 0; --i) {
        ASSERT_EQ(scaleOf(history.back()), std::to_string(i));
    }
}

}  // namespace
}  // namespace fraktale
