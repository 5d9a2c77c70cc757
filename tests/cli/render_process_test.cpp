// SPDX-License-Identifier: GPL-3.0-or-later
// The binary as a user runs it: pictures, text chunks, reproducibility, --von, the trace and
// every way it can fail.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "engine/viewport.h"
#include "picture/argument_text.h"
#include "picture/options.h"
#include "renderer_process.h"

namespace fraktale::cli {
namespace {

using testing_support::directoryEntries;
using testing_support::fileBytes;
using testing_support::linesOf;
using testing_support::ProcessResult;
using Args = std::vector<std::string>;

// Each test gets its own new temporary directory, and the renderer runs with it as working
// directory, so relative names such as "a.png" or "--von clock.png" resolve there and entries()
// can show every file a run left behind.
class RenderProcess : public ::testing::Test {
protected:
    // If the temporary directory could not be made, the test stops here before any process is
    // started.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString path(const char* name) const { return m_dir.filePath(QString::fromUtf8(name)); }
    std::string pathText(const char* name) const { return path(name).toStdString(); }

    // The working directory passed on is the temporary one, so targets and --von names given
    // without a folder stay inside it.
    ProcessResult run(const Args& args) const {
        return testing_support::runRenderer(args, m_dir.path());
    }

    // Runs and expects success without a word on stderr (it is no terminal).
    ProcessResult runOk(const Args& args) const {
        ProcessResult result = run(args);
        // The joined command line and the whole stderr go into the failure message, so a failing
        // case names itself.
        EXPECT_EQ(result.exitCode, 0) << joinArguments(args) << "\n" << result.err;
        EXPECT_EQ(result.err, "") << joinArguments(args);
        return result;
    }

    // The names come sorted and without "." and "..", so two snapshots compare equal exactly when
    // the same names exist, whatever order readdir returns.
    std::vector<std::string> entries() const { return directoryEntries(m_dir.path()); }

    QTemporaryDir m_dir;
};

// A fixed seed and pass count make this command line give the same picture each time; several
// tests extend it with with().
const Args kExample1 = {"--beispiel", "1", "--seed", "1", "--iterationen", "200000"};

// Takes the base by value and appends to that copy, so shared lists such as kExample1 are never
// changed.
Args with(Args args, const Args& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// Converting to RGB32 makes pixel reads and whole-image == comparisons independent of the format
// the PNG decodes into.
QImage readImage(const QString& file) {
    return QImage(file).convertToFormat(QImage::Format_RGB32);
}

// Reads the named PNG text entry that the renderer stores beside the pixels.
std::string text(const QString& file, const char* key) {
    return QImageReader(file).text(QString::fromLatin1(key)).toStdString();
}

// Without --spur nothing goes to stdout. 600×533 is the size these tests get when no --groesse is
// given.
TEST_F(RenderProcess, ExampleOneWritesItsPictureAndSettings) {
    const ProcessResult result = runOk(with(kExample1, {"-o", "a.png"}));
    EXPECT_EQ(result.out, "");
    const QImage image = readImage(path("a.png"));
    ASSERT_EQ(image.width(), 600);
    ASSERT_EQ(image.height(), 533);
    int painted = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The comparison adds 0 or 1, so painted counts every pixel that is not opaque black.
            painted += image.pixel(x, y) != 0xFF000000u;
        }
    }
    EXPECT_GT(painted, 200);

    EXPECT_TRUE(text(path("a.png"), "Software").starts_with("fraktale-render "));
    EXPECT_EQ(text(path("a.png"), "Iterationen"), "200000");
    // The option list stands for the command line it came from.
    const auto stored = splitArguments(text(path("a.png"), "Optionen"));
    // The stored text must split back into arguments; parsing those and kExample1 must give equal
    // settings, so the stored option list stands for the original command line.
    ASSERT_TRUE(stored);
    const auto fromPicture = parseCommandLine(*stored, {});
    const auto fromCommand = parseCommandLine(kExample1, {});
    ASSERT_TRUE(fromPicture.commandLine && fromCommand.commandLine) << fromPicture.error;
    EXPECT_EQ(fromPicture.commandLine->settings, fromCommand.commandLine->settings);
}

TEST_F(RenderProcess, SameSeedSameBytesOtherSeedOtherPicture) {
    // --spur puts one trace line per pass on stdout, so identical stdout means every pass was
    // identical.
    const Args args = with(kExample1, {"--spur"});
    const ProcessResult first = runOk(with(args, {"-o", "1.png"}));
    const ProcessResult second = runOk(with(args, {"-o", "2.png"}));
    EXPECT_EQ(first.out, second.out);
    // 200000 lines, one per pass requested by --iterationen.
    EXPECT_EQ(linesOf(first.out).size(), 200000u);
    // Whole-file equality covers the pixels and every text entry.
    EXPECT_EQ(fileBytes(path("1.png")), fileBytes(path("2.png")));

    // This "--seed 2" comes after the "--seed 1" in kExample1; the expected difference relies on
    // the later one counting.
    const ProcessResult other = runOk(with(args, {"--seed", "2", "-o", "3.png"}));
    EXPECT_NE(first.out, other.out);
    EXPECT_NE(readImage(path("1.png")), readImage(path("3.png")));
}

TEST_F(RenderProcess, VonMakesThePictureAgain) {
    // Without --seed the seed comes from the clock and is recorded in the picture.
    runOk({"--beispiel", "2", "--iterationen", "50000", "-o", "clock.png"});
    // The recorded options contain "--seed ", so the clock seed was written down.
    EXPECT_NE(text(path("clock.png"), "Optionen").find("--seed "), std::string::npos);
    runOk({"--von", "clock.png", "-o", "again.png"});
    // Byte equality shows that --von alone repeats the seed and every other setting.
    EXPECT_EQ(fileBytes(path("clock.png")), fileBytes(path("again.png")));

    // Other options change the settings of the picture; the seed stays.
    runOk({"--groesse", "300x200", "--von", "clock.png", "-o", "small.png"});
    EXPECT_EQ(readImage(path("small.png")).size(), QSize(300, 200));
    const std::string options = text(path("small.png"), "Optionen");
    // Takes everything from "--seed " to the end of the stored text, so the check below also needs
    // whatever follows the seed to reappear in the new picture's options.
    const std::string seed = text(path("clock.png"), "Optionen")
                                 .substr(text(path("clock.png"), "Optionen").find("--seed "));
    EXPECT_NE(options.find("--groesse 300x200"), std::string::npos) << options;
    EXPECT_NE(options.find(seed), std::string::npos) << options;
}

// One parsed trace line. argb always carries alpha 0xFF, so it compares directly with RGB32
// pixels.
struct TraceLine {
    std::uint64_t pass;
    double px, py;
    std::uint32_t argb;
    bool reset;
};

// Parses and checks every line: the format, the pass numbers and the number texts.
std::vector<TraceLine> parseTrace(const std::string& out) {
    // Pass number, two number texts without spaces, three decimal colour channels, and an optional
    // " reset".
    static const std::regex kLine(R"(^(\d+) (\S+) (\S+) (\d+) (\d+) (\d+)( reset)?$)");
    std::vector<TraceLine> lines;
    for (const std::string& line : linesOf(out)) {
        std::smatch m;
        EXPECT_TRUE(std::regex_match(line, m, kLine)) << line;
        // On a mismatch m is empty; the EXPECT above has already failed, so only the lines read so
        // far are returned.
        if (m.empty()) {
            return lines;
        }
        TraceLine parsed{
            .pass = std::stoull(m[1]),
            .px = std::strtod(m[2].str().c_str(), nullptr),
            .py = std::strtod(m[3].str().c_str(), nullptr),
            .argb = static_cast<std::uint32_t>(0xFF000000u | std::stoul(m[4]) << 16 |
                                               std::stoul(m[5]) << 8 | std::stoul(m[6])),
            .reset = m[7].matched};
        char px[40], py[40];
        // Reprinting with "%.17g" and comparing the text forces that exact format, e.g. a trace
        // showing "0.1" fails because "%.17g" prints 0.10000000000000001.
        std::snprintf(px, sizeof px, "%.17g", parsed.px);
        std::snprintf(py, sizeof py, "%.17g", parsed.py);
        EXPECT_EQ(m[2].str(), px);
        EXPECT_EQ(m[3].str(), py);
        // The regex accepts any digit run, so the 0..255 range is checked here.
        EXPECT_LE(std::stoul(m[4]), 255u);
        EXPECT_LE(std::stoul(m[5]), 255u);
        EXPECT_LE(std::stoul(m[6]), 255u);
        // Passes must count 1, 2, 3, … without gaps or repeats.
        EXPECT_EQ(parsed.pass, lines.size() + 1);
        lines.push_back(parsed);
    }
    return lines;
}

// Plays the trace onto an empty picture: each pass plots its point, and a recovery clears the
// picture after the pass's plot. The result must be the picture the renderer wrote.
QImage replay(const std::vector<TraceLine>& lines, int width, int height, double scale) {
    // Starts opaque black, the background of the pictures these cases compare against.
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(0xFF000000u);
    // Both axes get the same scale. toPixel returns nothing for points outside the picture, and
    // such passes plot nothing.
    const PixelMapping mapping(Viewport::forScales(scale, scale), width, height);
    for (const TraceLine& line : lines) {
        if (const auto pixel = mapping.toPixel(line.px, line.py)) {
            picture.setPixel(pixel->x, pixel->y, line.argb);
        }
        // The clear comes after the plot, so a reset pass's own point is wiped too.
        if (line.reset) {
            picture.fill(0xFF000000u);
        }
    }
    return picture;
}

// scale must equal the renderer's scale for that command line, or replay maps points to other
// pixels.
struct TraceCase {
    Args args;
    double scale;
    bool expectResets;
};

TEST_F(RenderProcess, TraceDescribesEveryPassOfThePicture) {
    const std::vector<TraceCase> cases = {
        {.args = with(kExample1, {"--iterationen", "30000"}), .scale = 1, .expectResets = false},
        {.args = {"--beispiel", "9", "--farben", "--seed", "3", "--iterationen", "30000"},
         .scale = 10,
         .expectResets = false},
        // m33 = 10^30: the matrix step overflows every few passes and the picture is cleared.
        {.args = {"--fz", "0.8,0.3,1e30", "--scala", "4", "--seed", "4", "--iterationen", "3000"},
         .scale = 4,
         .expectResets = true},
    };
    // Each case overwrites the same t.png.
    for (const TraceCase& c : cases) {
        const ProcessResult result = runOk(with(c.args, {"--spur", "-o", "t.png"}));
        const std::vector<TraceLine> lines = parseTrace(result.out);
        ASSERT_FALSE(lines.empty());
        // The Iterationen entry must equal the number of trace lines, i.e. the passes actually
        // run.
        EXPECT_EQ(std::to_string(lines.size()), text(path("t.png"), "Iterationen"));
        const bool resets = std::any_of(lines.begin(), lines.end(),
                                        [](const TraceLine& line) { return line.reset; });
        EXPECT_EQ(resets, c.expectResets) << joinArguments(c.args);
        // 600×533 is the size the renderer uses here, since no case sets --groesse.
        EXPECT_EQ(replay(lines, 600, 533, c.scale), readImage(path("t.png")))
            << joinArguments(c.args);
    }
}

// Zero passes: no trace lines, an all-grey 200,200,200 picture, and Iterationen "0".
TEST_F(RenderProcess, NoPassesLeaveTheBackground) {
    const ProcessResult result =
        runOk({"--iterationen", "0", "--hintergrund", "grau", "--spur", "-o", "g.png"});
    EXPECT_EQ(result.out, "");
    QImage expected(600, 533, QImage::Format_RGB32);
    expected.fill(qRgb(200, 200, 200));
    EXPECT_EQ(readImage(path("g.png")), expected);
    EXPECT_EQ(text(path("g.png"), "Iterationen"), "0");
}

// Each mention must occur somewhere in the single error line.
struct FailureCase {
    Args args;
    std::vector<std::string> mentions;
};

TEST_F(RenderProcess, BadInputEndsWithStatusTwoAndNoFile) {
    // fremd.png has no text entries. kaputt.png has an option text with an unclosed quote, which
    // cannot be split. falsch.png splits but names --formel 12. alt.png is a copy of fremd.png
    // that serves as an existing target.
    QImage plain(4, 4, QImage::Format_RGB32);
    plain.fill(0xFF000000u);
    ASSERT_TRUE(plain.save(path("fremd.png")));
    plain.setText("Software", "fraktale-render 0.1.0");
    plain.setText("Optionen", "--matrix '2");
    ASSERT_TRUE(plain.save(path("kaputt.png")));
    plain.setText("Optionen", "--matrix 2 --formel 12");
    ASSERT_TRUE(plain.save(path("falsch.png")));
    ASSERT_TRUE(QFile(path("fremd.png")).copy(path("alt.png")));
    // Snapshot taken after the set-up files exist; every failing run must leave exactly these
    // names.
    const std::vector<std::string> before = entries();

    // A line break in a value or file name appears as '?', so the message stays one line;
    // offending texts are quoted „…“.
    const std::vector<FailureCase> cases = {
        {.args = {"--matrix", "7"}, .mentions = {"--matrix", "„7“"}},
        {.args = {"--formel", "0"}, .mentions = {"--formel", "„0“"}},
        {.args = {"--hintergrund", "lila"}, .mentions = {"--hintergrund", "„lila“"}},
        {.args = {"--matrix=2"}, .mentions = {"„--matrix=2“"}},
        {.args = {"--fx", "5,abc,0"}, .mentions = {"--fx", "„abc“", "Ungültige Zahl"}},
        {.args = {"--symmetrie", "drei"}, .mentions = {"--symmetrie", "„drei“"}},
        {.args = {"--symmetrie", "drei\nvier"}, .mentions = {"--symmetrie", "„drei?vier“"}},
        {.args = {"--start", "1e99,,"}, .mentions = {"--start", "„1e99“"}},
        {.args = {"--scala", "1,2,3"}, .mentions = {"--scala", "„1,2,3“"}},
        {.args = {"--von", "fehlt.png"}, .mentions = {"„fehlt.png“"}},
        {.args = {"--von", "feh\nlt.png"}, .mentions = {"„feh?lt.png“"}},
        {.args = {"--von", "fremd.png"}, .mentions = {"„fremd.png“", "keine Einstellungen"}},
        {.args = {"--von", "kaputt.png"}, .mentions = {"„kaputt.png“", "nicht lesbar"}},
        {.args = {"--von", "falsch.png"}, .mentions = {"„falsch.png“", "--formel", "„12“"}},
    };
    for (const FailureCase& c : cases) {
        // Every case is run once with a new target and once with an existing one: the first must
        // not be created, the second must not be overwritten.
        for (const char* target : {"neu.png", "alt.png"}) {
            // With --spur added, an empty stdout shows that no trace line was written before the
            // failure.
            const ProcessResult result = run(with(c.args, {"--spur", "-o", target}));
            EXPECT_EQ(result.exitCode, 2) << joinArguments(c.args);
            EXPECT_EQ(result.out, "") << joinArguments(c.args);
            const auto lines = linesOf(result.err);
            ASSERT_EQ(lines.size(), 1u) << result.err;
            EXPECT_TRUE(lines[0].starts_with("fraktale-render: ")) << lines[0];
            for (const std::string& mention : c.mentions) {
                EXPECT_NE(lines[0].find(mention), std::string::npos)
                    << lines[0] << " lacks " << mention;
            }
            // Unchanged names mean no neu.png and no leftover temporary file.
            EXPECT_EQ(entries(), before) << joinArguments(c.args);
            EXPECT_EQ(fileBytes(path("alt.png")), fileBytes(path("fremd.png")));
        }
    }
}

// ordner is a directory, fehlt does not exist, and datei is a plain file, so "datei/a.png" cannot
// be created.
TEST_F(RenderProcess, UnwritableTargetEndsWithStatusOneAndNoFile) {
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("ordner"));
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("voll"));
    QFile blocker(path("datei"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const std::vector<std::string> before = entries();

    for (const char* target : {"ordner", "fehlt/a.png", "datei/a.png", "fehlt/a\nb.png"}) {
        // A line break in the name shows as '?': the message stays one line.
        std::string shown = target;
        std::replace(shown.begin(), shown.end(), '\n', '?');
        // The same failure and message are expected with no passes and with 20000.
        for (const char* passes : {"0", "20000"}) {
            const ProcessResult result = run({"--iterationen", passes, "-o", target});
            // Status 1 for an unwritable target, unlike status 2 for bad input.
            EXPECT_EQ(result.exitCode, 1) << target;
            const auto lines = linesOf(result.err);
            ASSERT_EQ(lines.size(), 1u) << result.err;
            EXPECT_NE(lines[0].find("„" + shown + "“"), std::string::npos) << lines[0];
            EXPECT_NE(lines[0].find("kann nicht geschrieben werden"), std::string::npos);
            EXPECT_EQ(entries(), before) << target;
            // Nothing is written into the directory named as target.
            EXPECT_TRUE(directoryEntries(path("ordner")).empty());
        }
    }
}

TEST_F(RenderProcess, HelpIsGermanAndSucceeds) {
    for (const char* help : {"--hilfe", "--help"}) {
        const ProcessResult result = runOk({help});
        EXPECT_TRUE(result.out.starts_with("Aufruf: fraktale-render")) << result.out;
        EXPECT_NE(result.out.find("Rückgabewert"), std::string::npos);
    }
    // Asking for help creates no file.
    EXPECT_TRUE(entries().empty());
}

}  // namespace
}  // namespace fraktale::cli
