// SPDX-License-Identifier: GPL-3.0-or-later
// Runs without a pass observer end exactly like observed ones: same state, picture and counter.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "trace_hash.h"
#include "trace_runs.h"

namespace fraktale {
namespace {

using testing_support::HashingObserver;
using testing_support::TraceRun;
using testing_support::TraceSettings;

// Without an observer the run loop writes the pixels of large pictures late (after a prefetch)
// and flushes them before every pump, clear and the end of the run; with one it writes each at
// once. A short pump interval ends many stretches of passes in the middle of the queue.
struct UnobservedCase {
    std::string name;
    TraceSettings settings;
    std::uint64_t passes;
    std::uint32_t pumpInterval;
    int minClears = 0;  // recoveries the run must go through; without them it must draw
};

void PrintTo(const UnobservedCase& c, std::ostream* os) {
    *os << c.name;
}

class UnobservedRun : public ::testing::TestWithParam<UnobservedCase> {};

TEST_P(UnobservedRun, EndsInTheSameStateAndPicture) {
    const UnobservedCase& c = GetParam();
    TraceRun observed(c.settings);
    TraceRun unobserved(c.settings);
    observed.host.setPumpInterval(c.pumpInterval);
    unobserved.host.setPumpInterval(c.pumpInterval);
    HashingObserver hasher;
    observed.run(c.passes, hasher);
    unobserved.run(c.passes);

    EXPECT_EQ(hasher.passes, c.passes);
    EXPECT_TRUE(static_cast<const GeneratorState&>(observed.gen) ==
                static_cast<const GeneratorState&>(unobserved.gen));
    EXPECT_EQ(observed.gen.random().state(), unobserved.gen.random().state());
    EXPECT_EQ(observed.host.clearCount(), unobserved.host.clearCount());
    EXPECT_EQ(observed.host.fieldText(Field::txt_Iterat),
              unobserved.host.fieldText(Field::txt_Iterat));
    EXPECT_TRUE(observed.host.pixels() == unobserved.host.pixels());
    if (c.minClears > 0) {
        EXPECT_GE(unobserved.host.clearCount(), c.minClears);
    } else {
        EXPECT_GT(unobserved.host.paintedPixels(), 0u);
    }
}

std::vector<UnobservedCase> unobservedCases() {
    std::vector<UnobservedCase> cases;
    for (int formula = 1; formula <= 11; ++formula) {
        for (int form = 1; form <= 6; ++form) {
            for (const bool switches : {false, true}) {
                std::string name = "F";
                name += std::to_string(formula);
                name += "_M";
                name += std::to_string(form);
                name += switches ? "_switches_on" : "_switches_off";
                cases.push_back(
                    {name, testing_support::tableSettings(formula, form, switches), 3000, 1000});
            }
        }
    }
    // Without an observer dice colours come from a table of every roll: each colour mode, and
    // a mode beyond the menu, which the colour step takes as mode 0.
    for (const int mode : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 200}) {
        TraceSettings settings = testing_support::tableSettings(7, 2, false);
        settings.Farb_Typ = mode;
        cases.push_back({"ColourMode" + std::to_string(mode), settings, 3000, 1000});
    }
    // Beyond 2^20 pixels the writes are delayed: with recoveries (each clears the picture) ...
    TraceSettings recovery = testing_support::recoverySettings();
    recovery.width = 1100;
    recovery.height = 1000;
    cases.push_back({"Recoveries_1100x1000", recovery, 20000, 777, 1000});
    // ... and a dense framing, where nearly every pass draws a pixel of its own.
    TraceSettings dense{.Fktn = 7,
                        .Matrix_Nr = 2,
                        .seed = 11,
                        .texts = {{Field::txt_x_scala, "0,45"},
                                  {Field::txt_y_scala, "0,45"},
                                  {Field::txt_x_offset, "0,16"},
                                  {Field::txt_1_1, "6"},
                                  {Field::txt_2_1, "7"},
                                  {Field::txt_3_1, "2"}},
                        .width = 1500,
                        .height = 1333};
    cases.push_back({"DenseFraming_1500x1333", dense, 50000, 333});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(RunLoop, UnobservedRun, ::testing::ValuesIn(unobservedCases()),
                         [](const ::testing::TestParamInfo<UnobservedCase>& row) {
                             return row.param.name;
                         });

// Without an observer the loop looks at Halt only where it can have changed: in the pump.
TEST(UnobservedHalt, EndsTheRunAfterThePassFollowingThePump) {
    TraceRun run(testing_support::tableSettings(7, 2, false));
    run.host.setPumpInterval(100);
    run.host.onPump([&](const RunProgress& progress) {
        if (progress.passes == 300) {
            run.gen.halt = true;
        }
    });
    run.run(100000);
    EXPECT_EQ(run.host.lastProgress().passes, 301u);
    EXPECT_EQ(run.host.fieldText(Field::txt_Iterat), "301");
}

TEST(UnobservedHalt, InANestedRunEndsBothRuns) {
    TraceRun run(testing_support::tableSettings(7, 2, false));
    run.host.setPumpInterval(50);
    int pumps = 0;
    run.host.onPump([&](const RunProgress&) {
        ++pumps;
        if (pumps == 3) {
            run.gen.Run_Start(100000);  // the nested run: its third pump presses Halt
        } else if (pumps == 6) {
            run.gen.halt = true;
        }
    });
    run.run(100000);
    // The nested run pumps at 0, 50 and 100 and ends after pass 101; the outer run then does
    // one more pass after its pump at 100.
    EXPECT_EQ(run.host.lastProgress().passes, 101u);
    EXPECT_EQ(pumps, 6);
    EXPECT_EQ(run.gen.runDepth(), 0);
}

// Commands in the pump may change the colour mode, the dice table or Eigen in the middle of a
// run, and a second Start runs on the same generator: the colours must follow each change
// exactly as in a run whose observer makes every pass work its colour out.
TEST(UnobservedColours, FollowChangesOfModeAndDice) {
    const auto runWithChanges = [](PassObserver* observer) {
        auto run = std::make_unique<TraceRun>(testing_support::tableSettings(2, 2, false));
        run->host.setPumpInterval(500);
        run->host.onPump([&gen = run->gen](const RunProgress& progress) {
            switch (progress.passes) {
                case 1000:
                    gen.Farb_Typ = 4;
                    break;
                case 2000:
                    gen.Wuerfel[3][2] = 9;  // a face of die 2 changes
                    break;
                case 3000:
                    gen.Eigen = 1;
                    break;
                case 3500:
                    gen.Eigen = 0;
                    gen.Farb_Typ = 8;
                    break;
                default:
                    break;
            }
        });
        if (observer) {
            run->run(5000, *observer);
        } else {
            run->run(5000);
        }
        run->gen.Farb_Typ = 7;  // and a second Start in another mode
        if (observer) {
            run->run(2000, *observer);
        } else {
            run->run(2000);
        }
        return run;
    };
    HashingObserver hasher;
    const auto observed = runWithChanges(&hasher);
    const auto unobserved = runWithChanges(nullptr);
    EXPECT_TRUE(static_cast<const GeneratorState&>(observed->gen) ==
                static_cast<const GeneratorState&>(unobserved->gen));
    EXPECT_TRUE(observed->host.pixels() == unobserved->host.pixels());
    EXPECT_GT(unobserved->host.paintedPixels(), 0u);
}

// A watching observer may change the colour mode after any pass, and the next pass colours by
// the new mode: mode 9 draws its three colour values, so after that pass the random numbers
// stand three draws further on than in the same run without the change.
TEST(WatchedColours, FollowAModeChangeAtOnce) {
    struct SwitchToMode9 : PassObserver {
        Generator* gen = nullptr;
        bool change = false;
        std::uint64_t stateAfter101 = 0;
        void passDone(const PassRecord& record) override {
            if (record.pass == 100 && change) {
                gen->Farb_Typ = 9;
            }
            if (record.pass == 101) {
                stateAfter101 = gen->random().state();
            }
        }
    };
    const auto stateAfter101 = [](bool change) {
        TraceRun run(testing_support::tableSettings(7, 2, false));
        SwitchToMode9 observer;
        observer.gen = &run.gen;
        observer.change = change;
        run.run(200, observer);
        return observer.stateAfter101;
    };
    Random threeDraws = Random::seeded(stateAfter101(false));
    threeDraws.skip(3);
    EXPECT_EQ(stateAfter101(true), threeDraws.state());
}

// Zyklisch goes on where the last stretch of passes left it, also when every pass pumps.
TEST(UnobservedRotation, GoesOnAcrossPumps) {
    TraceRun run(testing_support::tableSettings(1, 1, false));
    run.gen.Zykl = 1;
    run.host.setPumpInterval(1);
    std::vector<int> seen;
    run.host.onPump([&](const RunProgress&) { seen.push_back(run.gen.i1); });
    run.run(7);
    // Load leaves (1, 2, 3); each pass moves i1 on by one, 3 back to 1.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 1, 2, 3, 1}));
    EXPECT_EQ(run.gen.i1, 2);
    EXPECT_EQ(run.gen.i2, 3);
    EXPECT_EQ(run.gen.i3, 1);
}

}  // namespace
}  // namespace fraktale
