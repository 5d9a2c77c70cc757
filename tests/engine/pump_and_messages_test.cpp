// SPDX-License-Identifier: GPL-3.0-or-later
// When a run lets the host pump, and how a refused field text is shown in the message.
#include <algorithm>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "param_names.h"

namespace fraktale {
namespace {

using testing_support::ByName;
using testing_support::EngineTest;

struct PumpCase {
    const char* name;
    std::uint32_t interval;
    std::uint64_t passes;
    std::vector<std::uint64_t> pumpedAt;  // passes done when the host pumped
};

class Pumping : public EngineTest, public ::testing::WithParamInterface<PumpCase> {};

// The host pumps before the first pass, then every interval passes (at least every pass).
TEST_P(Pumping, BeforeTheFirstPassThenEveryInterval) {
    const PumpCase& c = GetParam();
    host.setPumpInterval(c.interval);
    std::vector<std::uint64_t> pumped;
    host.onPump([&](const RunProgress& progress) { pumped.push_back(progress.passes); });
    gen.Run_Start(c.passes);
    EXPECT_EQ(pumped, c.pumpedAt);
    EXPECT_EQ(host.lastProgress().passes, c.passes);
    EXPECT_EQ(text(Field::txt_Iterat), std::to_string(c.passes));
}

INSTANTIATE_TEST_SUITE_P(Intervals, Pumping,
                         ::testing::Values(PumpCase{"EveryPass", 1, 3, {0, 1, 2}},
                                           PumpCase{"ZeroMeansEveryPass", 0, 3, {0, 1, 2}},
                                           PumpCase{"EveryThird", 3, 10, {0, 3, 6, 9}},
                                           PumpCase{"LongerThanTheRun", 4096, 5, {0}},
                                           PumpCase{"NoPassNoPump", 1, 0, {}}),
                         ByName());

// A host whose picture moves to another buffer while the run pumps, as a window's image may
// when the surface is resized: the passes after the pump plot into the new one.
class MovingPictureHost : public MemoryHost {
public:
    MovingPictureHost() : MemoryHost(600, 533, NumberFormat::german()) {}
    PixelCanvas canvas() override {
        return moved ? PixelCanvas{second.data(), 600, 533, 600} : MemoryHost::canvas();
    }
    std::vector<std::uint32_t> second = std::vector<std::uint32_t>(600 * 533, 0);
    bool moved = false;
};

TEST(PumpingPicture, PassesAfterAPumpPlotIntoTheHostsCurrentPicture) {
    MovingPictureHost host;
    Generator gen(host, Random::seeded(5));
    gen.Load();
    host.setFieldText(Field::txt_x_scala, "10");
    host.setFieldText(Field::txt_y_scala, "10");
    host.setPumpInterval(1);
    host.onPump([&](const RunProgress& progress) { host.moved = progress.passes >= 3; });
    gen.Run_Start(50);
    EXPECT_GT(std::count_if(host.second.begin(), host.second.end(),
                            [](std::uint32_t pixel) { return pixel != 0; }),
              0);
    EXPECT_LE(host.paintedPixels(), 3u);
}

// "&neu" in a pump sets the visible area to 1000000 units: the next point, (0.01, 0.02), lands
// in the middle pixel (300, 266), not where the old scales of 1 would put it (306, 277).
TEST_F(EngineTest, ANewCoordinateSystemInAPumpPlacesTheNextPoint) {
    setScales("1");
    host.onPump([&](const RunProgress& progress) {
        if (progress.passes == 5) {
            gen.Init_State();
            host.clearSurface();
        }
    });
    testing_support::PassLog log;
    gen.setPassObserver(&log);
    gen.Run_Start(6);
    ASSERT_EQ(log.records.size(), 6u);
    EXPECT_EQ(host.paintedPixels(), 1u);
    EXPECT_EQ(host.pixelAt(300, 266), log.records[5].argb);
}

// Without a limit of its own a run ends after 1000000 passes, as the window's does.
TEST_F(EngineTest, ARunEndsAfterAMillionPasses) {
    host.setPumpInterval(4096);
    testing_support::PassLog log;
    gen.setPassObserver(&log);
    gen.Run_Start();
    EXPECT_EQ(log.records.size(), 1000000u);
    EXPECT_EQ(text(Field::txt_Iterat), "1000000");
}

struct ShownCase {
    const char* name;
    std::string text;
    std::string shown;  // as the message quotes it
};

class RefusedText : public EngineTest, public ::testing::WithParamInterface<ShownCase> {};

// Up to 40 bytes are quoted whole; a longer text is cut at 40 bytes, or before a character
// that would be split there, and ends in an ellipsis.
TEST_P(RefusedText, IsQuotedShort) {
    const ShownCase& c = GetParam();
    host.setFieldText(Field::txt_x_offset, c.text);
    gen.Run_Start(1);
    ASSERT_EQ(host.errors().size(), 1u);
    EXPECT_EQ(host.errors()[0].message, "Ungültige Zahl im Feld x Offset: „" + c.shown + "“");
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RefusedText,
    ::testing::Values(
        ShownCase{"FortyBytesWhole", std::string(40, 'x'), std::string(40, 'x')},
        ShownCase{"FortyOneBytesCut", std::string(41, 'x'), std::string(40, 'x') + "…"},
        // 39 bytes, then "ä" in bytes 40 and 41: the cut falls inside it and moves before it.
        ShownCase{"CutBeforeASplitCharacter", std::string(39, 'a') + "äbbb",
                  std::string(39, 'a') + "…"},
        // "é" ends in the continuation byte A9, which has its lowest bit set.
        ShownCase{"CutBeforeASplitCharacterOddByte", std::string(39, 'a') + "ébbb",
                  std::string(39, 'a') + "…"},
        // "ä" in bytes 39 and 40 ends just at the cut.
        ShownCase{"CutAfterAWholeCharacter", std::string(38, 'a') + "äbbb",
                  std::string(38, 'a') + "ä…"},
        // "€" in bytes 39 to 41: the cut moves back over two continuation bytes.
        ShownCase{"CutBeforeAThreeByteCharacter", std::string(38, 'a') + "€bb",
                  std::string(38, 'a') + "…"},
        // A text that is no UTF-8 at all, only continuation bytes (the renderer passes a
        // command line's bytes as they are): nothing whole is left before the cut.
        ShownCase{"OnlyContinuationBytes", std::string(45, '\x80'), "…"}),
    ByName());

// Blanks and tabs alone count as an empty field.
TEST_F(EngineTest, BlanksAndTabsAreAnEmptyField) {
    setFields({{Field::txt_x_Start, " \t "}, {Field::txt_sym, "\t"}, {Field::txt_2_2, "  "}});
    gen.Run_Start(0);
    EXPECT_TRUE(host.errors().empty());
    EXPECT_EQ(text(Field::txt_x_Start), "0,01");
    EXPECT_EQ(text(Field::txt_sym), "1");
    EXPECT_EQ(text(Field::txt_2_2), "0");
    EXPECT_EQ(gen.x, 0.01);
    EXPECT_EQ(gen.sym, 1);
    EXPECT_EQ(gen.m22, 0.0f);
}

}  // namespace
}  // namespace fraktale
