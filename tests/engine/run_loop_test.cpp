// SPDX-License-Identifier: GPL-3.0-or-later
// Start's field handling, the passes, the recovery block and runs inside runs.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <tuple>

#include "engine_fixture.h"
#include "param_names.h"
#include "rare_recoveries.h"

namespace fraktale {
namespace {

using testing_support::EngineTest;
using testing_support::PassLog;

// The observer is installed in the constructor, so every test's log holds every pass from its
// first Run_Start on.
class RunTest : public EngineTest {
protected:
    RunTest() { gen.setPassObserver(&log); }
    PassLog log;
};

// --- Reading the fields --------------------------------------------------------------------

struct FieldCase {
    Field field;
    const char* text;
    const char* shown;  // the field's text after Start
};

class StartCorrections : public RunTest, public ::testing::WithParamInterface<FieldCase> {};

// Start reads each text, corrects it and writes the value it uses back without reporting an error.
// In the rows below, a start value beyond 99999 falls back to its default while 99999 itself
// stays, a scale of zero or below becomes 0,1 and an empty scale 100, and sym is kept within 1 to
// 9, with 2,5 becoming 2 and 3,5 becoming 4.
TEST_P(StartCorrections, WritesTheValueItUsesBack) {
    const FieldCase& c = GetParam();
    host.setFieldText(c.field, c.text);
    gen.Run_Start(1);
    EXPECT_EQ(text(c.field), c.shown);
    EXPECT_TRUE(host.errors().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Fields, StartCorrections,
    ::testing::Values(
        FieldCase{Field::txt_x_Start, "", "0,01"}, FieldCase{Field::txt_y_Start, "  ", "0,02"},
        FieldCase{Field::txt_z_Start, "99999,01", "0,03"},
        FieldCase{Field::txt_x_Start, "-99999,5", "0,01"},
        FieldCase{Field::txt_x_Start, "99999", "99999"}, FieldCase{Field::txt_2_2, "", "0"},
        FieldCase{Field::txt_x_offset, "", "0"}, FieldCase{Field::txt_x_scala, "", "100"},
        FieldCase{Field::txt_y_scala, "0", "0,1"}, FieldCase{Field::txt_x_scala, "-5", "0,1"},
        FieldCase{Field::txt_sym, "0", "1"}, FieldCase{Field::txt_sym, "-3", "1"},
        FieldCase{Field::txt_sym, "12", "9"}, FieldCase{Field::txt_sym, "", "1"},
        FieldCase{Field::txt_sym, "2,5", "2"}, FieldCase{Field::txt_sym, "3,5", "4"}),
    [](const ::testing::TestParamInfo<FieldCase>& row) {
        // The name is the field's object name without its first four characters, then the text as
        // spelled by testing_support::spelled, so rows for the same field differ by their text.
        return std::string(fieldInfo(row.param.field).objectName.substr(4))
            .append("_")
            .append(testing_support::spelled(row.param.text));
    });

TEST_F(RunTest, StartReadsTheFieldsIntoTheState) {
    setFields({{Field::txt_x_Start, "1,5"},
               {Field::txt_y_Start, "99999"},
               {Field::txt_z_Start, ""},
               {Field::txt_x_offset, "0,25"},
               {Field::txt_x_scala, "1,000"},
               {Field::txt_y_scala, "-1"},
               {Field::txt_sym, "7"}});
    // Halt is set beforehand to show that Start clears it.
    gen.halt = true;
    gen.Run_Start(0);
    EXPECT_FALSE(gen.halt);
    EXPECT_EQ(gen.x, 1.5);
    EXPECT_EQ(gen.y, 99999.0);
    // An empty z takes the default 0.03, and z_next gets the same value in single precision.
    EXPECT_EQ(gen.z, 0.03);
    EXPECT_EQ(gen.z_next, 0.03f);
    EXPECT_EQ(gen.m11, 6.0f);  // the untouched grid text "0.6" in a decimal-comma locale
    EXPECT_EQ(gen.m10, -1.0f);
    EXPECT_EQ(gen.x_offset, 0.25);
    // "1,000" reads as 1.0 with the decimal comma, and the y scale of -1 is corrected to 0.1,
    // which the viewport's height then shows.
    EXPECT_EQ(gen.x_scala, 1.0);
    EXPECT_EQ(gen.y_scala, 0.1);
    EXPECT_EQ(gen.sym, 7);
    EXPECT_EQ(host.viewport().left, -0.5);
    EXPECT_EQ(host.viewport().height, 0.1);
    EXPECT_EQ(text(Field::txt_Iterat), "0");
}

// One bad text and the exact message the host must receive for it.
struct BadCase {
    Field field;
    const char* text;
    const char* message;
};

class BadInput : public RunTest, public ::testing::WithParamInterface<BadCase> {};

// One unreadable field stops everything. There is exactly one error, naming that field, and no
// field text changes, not even Iterat's "123" or sym's "12", which Start would otherwise correct.
// Halt stays set, x_scala keeps 42, x keeps 0.01 rather than taking the "7", and no pass is run.
TEST_P(BadInput, IsReportedAndChangesNothing) {
    const BadCase& c = GetParam();
    setFields({{Field::txt_x_Start, "7"}, {Field::txt_Iterat, "123"}, {Field::txt_sym, "12"}});
    host.setFieldText(c.field, c.text);
    gen.halt = true;
    gen.x_scala = 42;
    // The texts are stored under each field's enum value, so the check after the run can find them
    // again by field.
    std::array<std::string, kFieldCount> before;
    for (const FieldInfo& info : kFields) {
        before[static_cast<std::size_t>(info.field)] = text(info.field);
    }

    gen.Run_Start(10);

    ASSERT_EQ(host.errors().size(), 1u);
    EXPECT_EQ(host.errors().front().field, c.field);
    EXPECT_EQ(host.errors().front().message, c.message);
    for (const FieldInfo& info : kFields) {
        EXPECT_EQ(text(info.field), before[static_cast<std::size_t>(info.field)])
            << info.objectName;
    }
    EXPECT_TRUE(gen.halt);
    EXPECT_EQ(gen.x_scala, 42);
    EXPECT_EQ(gen.x, 0.01);
    EXPECT_TRUE(log.records.empty());
}

// The last row shows that a text longer than 40 bytes is quoted only up to 40 bytes, followed by
// an ellipsis.
INSTANTIATE_TEST_SUITE_P(
    Fields, BadInput,
    ::testing::Values(
        BadCase{Field::txt_x_scala, "abc", "Ungültige Zahl im Feld x - Scala: „abc“"},
        BadCase{Field::txt_1_1, "1e39",
                "Zahl außerhalb des zulässigen Bereichs im Feld f(x), Spalte 1: „1e39“"},
        BadCase{Field::txt_3_0, "0x10", "Ungültige Zahl im Feld a, Spalte 3: „0x10“"},
        BadCase{Field::txt_y_offset, "1,2,3", "Ungültige Zahl im Feld y Offset: „1,2,3“"},
        BadCase{Field::txt_z_Start, "nan", "Ungültige Zahl im Feld Startwert z: „nan“"},
        BadCase{Field::txt_sym, "40000",
                "Zahl außerhalb des zulässigen Bereichs im Feld Symmetrie: „40000“"},
        BadCase{Field::txt_sym, "drei", "Ungültige Zahl im Feld Symmetrie: „drei“"},
        BadCase{Field::txt_x_offset,
                "1234567890123456789012345678901234567890123456789012345678901234567890x",
                "Ungültige Zahl im Feld x Offset: „1234567890123456789012345678901234567890…“"}),
    [](const ::testing::TestParamInfo<BadCase>& row) {
        // A length is passed to spelled here, so the 71-character text still gives a short test
        // name.
        return std::string(fieldInfo(row.param.field).objectName.substr(4))
            .append("_")
            .append(testing_support::spelled(row.param.text, 12));
    });

// Both fields are unreadable, yet only the grid field is reported: it comes before sym in reading
// order, and reading stops at the first error.
TEST_F(RunTest, TheFirstUnreadableFieldInReadingOrderIsReported) {
    setFields({{Field::txt_sym, "x"}, {Field::txt_2_1, "y"}});
    gen.Run_Start(1);
    ASSERT_EQ(host.errors().size(), 1u);
    EXPECT_EQ(host.errors().front().message, "Ungültige Zahl im Feld f(x), Spalte 2: „y“");
}

// --- Passes --------------------------------------------------------------------------------

TEST_F(RunTest, RunsToThePassLimitAndShowsTheCounter) {
    exampleOne();
    gen.Run_Start(2500);
    EXPECT_EQ(log.records.size(), 2500u);
    EXPECT_EQ(text(Field::txt_Iterat), "2500");
    // The coordinate fields show the 2000th pass, the latest thousandth.
    EXPECT_EQ(text(Field::txt_x_Koord), writeDouble(log.records[1999].px, NumberFormat::german()));
    EXPECT_EQ(text(Field::txt_y_Koord), writeDouble(log.records[1999].py, NumberFormat::german()));
    EXPECT_GT(host.paintedPixels(), 100u);
    // This example never recovers, so the picture is never cleared.
    EXPECT_EQ(host.clearCount(), 0);
}

// With a scale of 1 on a picture 600 wide and 533 high, x = 0.25 lands at 300 + 0.25 × 600 = 450,
// and y = 0 lands at the middle row, 266.
TEST_F(RunTest, PlotsTheStartPointFirstAndAQuarterRightOfTheCentre) {
    setFields({{Field::txt_x_Start, "0,25"}, {Field::txt_y_Start, "0"}});
    setScales("1,000");
    gen.Run_Start(1);
    ASSERT_EQ(log.records.size(), 1u);
    EXPECT_EQ(log.records[0].px, 0.25);
    EXPECT_EQ(host.pixelAt(450, 266), log.records[0].argb);  // 600 wide, 533 high
}

// An offset of exactly 1000000 is still plotted where it lies. At 1000001 the point is reseeded to
// a whole number 0 to 8 beyond the offset, and that reseed clears nothing.
TEST_F(RunTest, FarAwayPointsAreReseededBeforePlotting) {
    setFields({{Field::txt_x_Start, "0"}, {Field::txt_x_offset, "1000000"}});
    gen.Run_Start(1);
    EXPECT_EQ(log.records[0].px, 1000000.0);  // exactly the limit is still plotted

    log.records.clear();
    setFields({{Field::txt_x_offset, "1000001"}});
    gen.Run_Start(1);
    const double x = log.records[0].px - 1000001;
    EXPECT_EQ(x, std::floor(x));
    EXPECT_GE(x, 0);
    EXPECT_LE(x, 8);
    EXPECT_EQ(host.clearCount(), 0);
}

// With only the ninth grid entry set, 1e30, and z starting at 1, the second pass overflows. Each
// reset is matched by exactly one clear, which the comparison of clearCount with the reset count
// checks.
TEST_F(RunTest, MatrixOverflowResetsAndTheRunGoesOn) {
    setGrid({"0", "0", "0", "0", "0", "0", "0", "0", "1e30", "0", "0", "0"});
    setFields({{Field::txt_z_Start, "1"}});
    gen.Run_Start(200);
    ASSERT_EQ(log.records.size(), 200u);
    EXPECT_FALSE(log.records[0].reset);
    EXPECT_TRUE(log.records[1].reset);  // w = 1e30 * z overflows in the second pass
    int resets = 0;
    for (const PassRecord& record : log.records) {
        resets += record.reset;
    }
    EXPECT_EQ(host.clearCount(), resets);
    EXPECT_GT(resets, 20);  // it recurs every few passes
}

// A record-only observer spares the loop handing its state over; it sees the very same passes,
// and the run ends in the same state with the same picture, recoveries included.
TEST(RunLoop, AnObserverThatOnlyTakesRecordsSeesTheSamePasses) {
    // Returning false tells the loop that this observer only takes records and does not need the
    // generator's state handed over.
    struct RecordsOnly : PassLog {
        bool watchesGenerator() const override { return false; }
    };
    // Each call builds a fresh host and generator seeded with 3, applies rareRecoveries and runs
    // 100000 passes. It returns the final coordinates, the three dice folded into one number,
    // every pixel and the clear count.
    const auto run = [](PassLog& observer) {
        MemoryHost picture(600, 533, NumberFormat::plain());
        Generator engine(picture, Random::seeded(3));
        picture.setPumpInterval(4096);
        engine.Load();
        engine.setPassObserver(&observer);
        const Settings settings = testing_support::rareRecoveries();
        makeChoices(engine, settings);
        enterFieldTexts(picture, settings.fieldTexts);
        engine.Run_Start(100000);
        return std::tuple{engine.x,         engine.y,
                          engine.z,         engine.w[1] + 10 * engine.w[2] + 100 * engine.w[3],
                          picture.pixels(), picture.clearCount()};
    };
    PassLog watching;
    RecordsOnly recordsOnly;
    const auto watched = run(watching);
    EXPECT_EQ(run(recordsOnly), watched);
    ASSERT_EQ(recordsOnly.records.size(), watching.records.size());
    // Pass by pass, every field of the two records must match, so the shortcut changes none of the
    // passes.
    for (std::size_t i = 0; i < watching.records.size(); ++i) {
        const PassRecord &a = watching.records[i], &b = recordsOnly.records[i];
        ASSERT_TRUE(a.pass == b.pass && a.px == b.px && a.py == b.py && a.argb == b.argb &&
                    a.reset == b.reset)
            << "pass " << i;
    }
    EXPECT_EQ(std::get<5>(watched), 49);  // the recoveries happened
}

// An observer that watches the generator sees its state after each pass, and Halt pressed in
// it ends the run after that pass.
TEST_F(RunTest, AWatchingObserverSeesTheStateAndMayHalt) {
    // passDone reads gen->x directly, which only a watching observer may rely on, and it sets halt
    // during pass 10.
    struct Halting : PassObserver {
        Generator* gen = nullptr;
        std::vector<double> seenX;
        void passDone(const PassRecord& record) override {
            seenX.push_back(gen->x);
            if (record.pass == 10) {
                gen->halt = true;
            }
        }
    } halting;
    halting.gen = &gen;
    gen.setPassObserver(&halting);
    exampleOne();
    gen.Run_Start(1000);
    // Ten records and a counter of 10 show that the run ended right after the pass in which halt
    // was set.
    ASSERT_EQ(halting.seenX.size(), 10u);
    EXPECT_EQ(text(Field::txt_Iterat), "10");
    EXPECT_NE(halting.seenX[0], halting.seenX[9]);  // the state moved on from pass to pass
}

// Even 1e30 on x alone causes no recovery in 2000 passes: no clear is counted.
TEST_F(RunTest, AHugeCoefficientOfXNeverFails) {
    setGrid({"1e30", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"});
    gen.Run_Start(2000);
    EXPECT_EQ(host.clearCount(), 0);
}

// With form 6 and formula 10, 3e38 in each of the last three entries overflows in the first pass,
// and the next pass starts from the reset point (0.01, 0.02) in single precision.
TEST_F(RunTest, FormulaOverflowRestartsFromTheResetPoint) {
    gen.Matrix_Nr = 6;
    gen.Fktn = 10;
    setGrid({"0", "0", "0", "0", "0", "0", "0", "0", "0", "3e38", "3e38", "3e38"});
    gen.Run_Start(3);
    ASSERT_EQ(log.records.size(), 3u);
    EXPECT_TRUE(log.records[0].reset);  // u + v overflows single precision
    EXPECT_EQ(log.records[1].px, double(0.01f));
    EXPECT_EQ(log.records[1].py, double(0.02f));
}

TEST_F(RunTest, SignAlternationFollowsTheDice) {
    // Coefficient -> index of the die whose value is its exponent, for forms 1/3 and the others.
    struct Pairing {
        // A member pointer lets one loop set and check all nine coefficients.
        float GeneratorState::*coefficient;
        int rotatedDie, plainDie;
    };
    const Pairing pairings[] = {
        {&GeneratorState::m11, 1, 1}, {&GeneratorState::m12, 2, 2}, {&GeneratorState::m13, 3, 3},
        {&GeneratorState::m21, 2, 1}, {&GeneratorState::m22, 3, 2}, {&GeneratorState::m23, 1, 3},
        {&GeneratorState::m31, 3, 1}, {&GeneratorState::m32, 1, 2}, {&GeneratorState::m33, 2, 3},
    };
    // Each coefficient is set to 1 before the roll, so that afterwards its sign shows its die's
    // parity: an odd die gives -1. Forms 1 and 3 pair the coefficients with rotated dice, for
    // example m21 with die 2, while the other forms use the column's die. m20 follows the parity
    // of the dice sum zz.
    gen.Wechsel = 1;
    for (std::int16_t form : {1, 2, 3, 4}) {
        gen.Matrix_Nr = form;
        for (int roll = 0; roll < 10; ++roll) {
            for (const auto& p : pairings) {
                gen.*p.coefficient = 1;
            }
            gen.m10 = gen.m20 = gen.m30 = 1;
            gen.Roll_Dice();
            const bool rotated = form == 1 || form == 3;
            for (const auto& p : pairings) {
                const int die = gen.w[rotated ? p.rotatedDie : p.plainDie];
                EXPECT_EQ(gen.*p.coefficient, die % 2 ? -1.0f : 1.0f);
            }
            EXPECT_EQ(gen.m20, int(gen.zz) % 2 ? -1.0f : 1.0f);
        }
    }
}

// Eigen = 1 sets every die to 1 and also zz to 1, not to their sum of 3. With Eigen = 0, zz is the
// sum, and each die shows a value from rows 1 to 6 of its column of Wuerfel.
TEST_F(RunTest, FixedDiceAreAllOne) {
    gen.Eigen = 1;
    gen.Roll_Dice();
    EXPECT_EQ(std::tuple(gen.w[1], gen.w[2], gen.w[3], gen.zz), std::tuple(1, 1, 1, 1.0f));
    gen.Eigen = 0;
    for (int roll = 0; roll < 50; ++roll) {
        gen.Roll_Dice();
        EXPECT_EQ(gen.zz, gen.w[1] + gen.w[2] + gen.w[3]);
        for (int die = 1; die <= 3; ++die) {
            bool isFace = false;
            for (int row = 1; row <= 6; ++row) {
                isFace = isFace || gen.Wuerfel[row][die] == gen.w[die];
            }
            EXPECT_TRUE(isFace) << "die " << die << " shows " << gen.w[die];
        }
    }
}

// --- Runs and the host ---------------------------------------------------------------------

TEST_F(RunTest, HaltEndsTheRunAfterTheCurrentPass) {
    // The pump that reports 40 passes done comes before the next pass, and that pass still
    // completes: 41 records.
    host.onPump([&](const RunProgress& progress) {
        if (progress.passes == 40) {
            gen.halt = true;
        }
    });
    gen.Run_Start(1000);
    EXPECT_EQ(log.records.size(), 41u);
    EXPECT_EQ(text(Field::txt_Iterat), "41");
}

TEST_F(RunTest, AStartDuringARunNestsAndHaltEndsBoth) {
    int nestedAt = -1;
    host.onPump([&](const RunProgress& progress) {
        // runDepth tells the two levels apart, and nestedAt lets the nesting happen only once.
        if (gen.runDepth() == 1 && progress.passes == 10 && nestedAt < 0) {
            nestedAt = 10;
            gen.Run_Start(1000);  // a second Start, pressed inside the first run
        } else if (gen.runDepth() == 2 && progress.passes == 5) {
            gen.halt = true;
        }
    });
    gen.Run_Start(1000);
    // 10 passes, the nested run's 6, then the outer pass that was interrupted.
    EXPECT_EQ(log.records.size(), 17u);
    EXPECT_EQ(gen.runDepth(), 0);
}

// Start pressed in every run's first pump nests run inside run, 64 deep; the Start pressed
// inside the 64th is ignored (the stack holds one run loop per level), and all 64 end.
TEST_F(RunTest, StartsNestAtMostSixtyFourDeep) {
    // starts counts the outermost Start as well, so 65 means one Start beyond the 64 levels was
    // called and ignored.
    int deepest = 0, starts = 1;
    host.onPump([&](const RunProgress& progress) {
        deepest = std::max(deepest, gen.runDepth());
        if (progress.passes == 1 && starts < 100) {  // the bound keeps a broken limit finite
            ++starts;
            gen.Run_Start(2);
        }
    });
    gen.Run_Start(2);
    EXPECT_EQ(deepest, 64);
    EXPECT_EQ(starts, 65);
    EXPECT_EQ(gen.runDepth(), 0);
}

// The nested run's 20 passes all run, then the outer run finishes its 50. The counter shows the
// outer run's 50 at the end, not the total of 70.
TEST_F(RunTest, ANestedRunEndingByItsLimitLetsTheOuterRunGoOn) {
    bool nested = false;
    host.onPump([&](const RunProgress& progress) {
        if (!nested && progress.passes == 3) {
            nested = true;
            gen.Run_Start(20);
        }
    });
    gen.Run_Start(50);
    EXPECT_EQ(log.records.size(), 70u);
    EXPECT_EQ(text(Field::txt_Iterat), "50");
}

// Unlike halt, a quit finishes no further pass at either level: 3 outer passes plus 2 nested
// passes make the 5 records.
TEST_F(RunTest, AQuitRequestReturnsAtOnceFromEveryLevel) {
    host.onPump([&](const RunProgress& progress) {
        if (gen.runDepth() == 1 && progress.passes == 3) {
            gen.Run_Start(1000);
        } else if (gen.runDepth() == 2 && progress.passes == 2) {
            gen.requestQuit();
        }
    });
    gen.Run_Start(1000);
    EXPECT_EQ(log.records.size(), 5u);
    EXPECT_EQ(gen.runDepth(), 0);
}

// Init_State in the fifth pump resets the point, so the sixth pass plots (0.01, 0.02) in single
// precision, and the viewport's width becomes 1000000.
TEST_F(RunTest, NeuDuringARunContinuesFromTheResetState) {
    setScales("1");
    host.onPump([&](const RunProgress& progress) {
        if (progress.passes == 5) {
            gen.Init_State();
        }
    });
    gen.Run_Start(6);
    EXPECT_EQ(log.records[5].px, double(0.01f));
    EXPECT_EQ(log.records[5].py, double(0.02f));
    EXPECT_EQ(host.viewport().width, 1000000);
}

// After Load the dice sum zz is 0, so with form 2 and 5 in each of the last three entries, the
// first pass maps the point to the origin.
TEST_F(RunTest, TheFirstRunAfterLoadSeesNoDiceSum) {
    EXPECT_EQ(gen.zz, 0.0f);
    gen.Matrix_Nr = 2;
    setGrid({"0", "0", "0", "0", "0", "0", "0", "0", "0", "5", "5", "5"});
    gen.Run_Start(2);
    // Pass 1 mapped to (0, 0, 0); pass 2 plots that point.
    EXPECT_EQ(log.records[1].px, 0.0);
    EXPECT_EQ(log.records[1].py, 0.0);
}

// --- Reproducibility -----------------------------------------------------------------------

class Reproducible : public EngineTest {
public:
    // The seed goes through EngineTest, so each instance's generator is seeded with it.
    explicit Reproducible(std::uint64_t seed) : EngineTest(NumberFormat::german(), seed) {}
    // An empty TestBody lets this fixture be built directly inside other tests.
    void TestBody() override {}
    std::uint64_t run(std::uint64_t passes, std::int16_t formula, std::int16_t form) {
        struct Hasher : PassObserver {
            // FNV-1a's 64-bit offset basis and prime, applied here to whole 64-bit words rather
            // than to bytes.
            std::uint64_t hash = 1469598103934665603ULL;
            std::uint64_t resets = 0;
            void mix(std::uint64_t v) { hash = (hash ^ v) * 1099511628211ULL; }
            void passDone(const PassRecord& r) override {
                std::uint64_t bits;
                // The bit patterns are copied out, so equal hashes require bit-identical
                // coordinates, not merely equal ones.
                std::memcpy(&bits, &r.px, 8);
                mix(bits);
                std::memcpy(&bits, &r.py, 8);
                mix(bits);
                mix(r.argb);
                resets += r.reset;
            }
        } hasher;
        gen.setPassObserver(&hasher);
        host.setPumpInterval(4096);
        exampleOne();
        chooseFormula(gen, formula);
        chooseMatrix(gen, form);
        setFields({{Field::txt_sym, "9"}});
        gen.Run_Start(passes);
        // The reset count is kept on the fixture, so callers can read it once run returns.
        resets = hasher.resets;
        return hasher.hash;
    }
    std::uint64_t resets = 0;
    using EngineTest::gen;
    using EngineTest::host;
};

// Over a million passes the same seed gives the same trace, and seed 2025 gives a different one.
TEST(Reproducibility, ASeededRunIsTheSameTraceTwice) {
    const std::uint64_t first = Reproducible(2024).run(1000000, 7, 2);
    const std::uint64_t second = Reproducible(2024).run(1000000, 7, 2);
    const std::uint64_t other = Reproducible(2025).run(1000000, 7, 2);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, other);
}

class EveryFormulaAndForm : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(EveryFormulaAndForm, RunsToTheLimitWithoutFailure) {
    const auto formula = static_cast<std::int16_t>(std::get<0>(GetParam()));
    const auto form = static_cast<std::int16_t>(std::get<1>(GetParam()));
    // formula × 10 + form gives each pair its own seed, for example 73 for formula 7 and form 3.
    Reproducible run(static_cast<std::uint64_t>(formula * 10 + form));
    run.run(20000, formula, form);
    EXPECT_EQ(run.host.fieldText(Field::txt_Iterat), "20000");
    EXPECT_TRUE(std::isfinite(run.gen.x) && std::isfinite(run.gen.y) && std::isfinite(run.gen.z));
    EXPECT_GT(run.host.paintedPixels(), 0u);
    // No formula and form pair recovers even once in 20000 passes.
    EXPECT_EQ(run.resets, 0u);
}

// Formulas below 10 are padded to two digits, for example F03_M5.
std::string formulaFormName(const ::testing::TestParamInfo<std::tuple<int, int>>& row) {
    const int formula = std::get<0>(row.param);
    return std::string(formula < 10 ? "F0" : "F")
        .append(std::to_string(formula))
        .append("_M")
        .append(std::to_string(std::get<1>(row.param)));
}

// Range excludes its upper bound, so this runs formulas 1 to 11 with forms 1 to 6: 66 cases.
INSTANTIATE_TEST_SUITE_P(Reproducibility, EveryFormulaAndForm,
                         ::testing::Combine(::testing::Range(1, 12), ::testing::Range(1, 7)),
                         formulaFormName);

}  // namespace
}  // namespace fraktale
