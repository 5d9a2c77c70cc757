// SPDX-License-Identifier: GPL-3.0-or-later
// Posters from the binary: the same bytes on any number of cores, a tiny known case worked out
// by hand, --von, the refusals, the memory limit, Ctrl+C and the progress line.
#include <gtest/gtest.h>

#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QColor>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <chrono>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/viewport.h"
#include "picture/argument_text.h"
#include "renderer_process.h"

namespace fraktale::cli {
namespace {

using testing_support::directoryEntries;
using testing_support::fileBytes;
using testing_support::linesOf;
using testing_support::ProcessResult;
using Args = std::vector<std::string>;

// Returns args with more appended after it; args is taken by value, so the caller's list stays as
// it was, and nested calls such as with(with(a, b), c) put each later list's options after the
// earlier ones.
Args with(Args args, const Args& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// Each test gets its own temporary directory, which is also the renderer's working directory.
// Output names such as "1.png" therefore land there, and entries() can check what a run left
// behind.
class PosterProcess : public ::testing::Test {
protected:
    // Stops the test at once if the temporary directory could not be made, rather than letting
    // every later path point at nothing.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString path(const std::string& name) const {
        return m_dir.filePath(QString::fromStdString(name));
    }
    std::string bytes(const std::string& name) const { return fileBytes(path(name)); }

    // Runs the renderer binary with the temporary directory as its working directory, so relative
    // -o names resolve inside it.
    ProcessResult run(const Args& args) const {
        return testing_support::runRenderer(args, m_dir.path());
    }
    // Expects both a zero status and a completely empty stderr, naming the joined command line on
    // failure. EXPECT keeps the test going, so the caller still gets the result to check further.
    ProcessResult runOk(const Args& args) const {
        ProcessResult result = run(args);
        EXPECT_EQ(result.exitCode, 0) << joinArguments(args) << "\n" << result.err;
        EXPECT_EQ(result.err, "") << joinArguments(args);
        return result;
    }
    // Reads the text entry "Optionen" that the renderer writes into the picture;
    // VonMakesThePosterAgain checks that it holds the option list and that --von reads it back.
    std::string options(const std::string& name) const {
        return QImageReader(path(name)).text(QStringLiteral("Optionen")).toStdString();
    }
    // Lists the temporary directory; refusals and interrupts must leave it empty.
    std::vector<std::string> entries() const { return directoryEntries(m_dir.path()); }

    QTemporaryDir m_dir;
};

// --- The same bytes on any number of cores -------------------------------------------------

struct CoresCase {
    // Becomes the suffix of the generated test name through the lambda at the end of
    // INSTANTIATE_TEST_SUITE_P.
    const char* name;
    Args args;
};

class SameBytesOnAnyCores : public PosterProcess,
                            public ::testing::WithParamInterface<CoresCase> {};

// Renders once with --kerne 1 as the reference, then with 2 and 3 cores into the same n.png, which
// each run overwrites. 400001 divides by none of 2 to 6, so the passes never split evenly over
// cores or orbits.
TEST_P(SameBytesOnAnyCores, OneTwoThree) {
    const Args base =
        with({"--seed", "5", "--groesse", "160x142", "--iterationen", "400001"}, GetParam().args);
    runOk(with(base, {"--kerne", "1", "-o", "1.png"}));
    const std::string one = bytes("1.png");
    // Without this guard, two missing or empty files would compare equal and the test would pass
    // on nothing.
    ASSERT_FALSE(one.empty());
    for (const char* cores : {"2", "3"}) {
        runOk(with(base, {"--kerne", cores, "-o", "n.png"}));
        EXPECT_EQ(bytes("n.png"), one) << "--kerne " << cores;
    }
}

// The cases cover density alone, supersampling with transparency and gamma, 16-bit depth, several
// orbits without density, and orbits that hit recoveries.
INSTANTIATE_TEST_SUITE_P(
    PosterProcess, SameBytesOnAnyCores,
    ::testing::Values(CoresCase{"Dichte", {"--beispiel", "1", "--bahnen", "4", "--dichte"}},
                      CoresCase{"DichteUeberabtastungTransparent",
                                {"--beispiel", "4", "--bahnen", "5", "--dichte", "--ueberabtastung",
                                 "3", "--transparent", "--gamma", "1.5"}},
                      CoresCase{"DichteSechzehnBit",
                                {"--beispiel", "6", "--bahnen", "3", "--dichte", "--tiefe", "16"}},
                      CoresCase{"LetzteFarbe",
                                {"--beispiel", "2", "--bahnen", "6", "--ueberabtastung", "2"}},
                      // Recoveries in every orbit: each restarts its own orbit only.
                      CoresCase{"Fehlerbehandlung",
                                {"--matrix", "1", "--formel", "1", "--fx", "0.5,0,0", "--fy",
                                 "0,0.5,0", "--fz", "0,0,2.2", "--bahnen", "3", "--dichte"}}),
    [](const auto& param) { return std::string(param.param.name); });

// --- A tiny known case --------------------------------------------------------------------

// Matrix form 6 with f(x) all 0 makes u, v, w the a-values, formula 1 takes them as the next
// point: from the start point A = (4.2, 4.2) every orbit jumps to B = (3.2, 4.2) and stays.
// Both lie beyond h = (10 + 10) / 4 = 5 from the origin (5.94 and 5.28), so the ring colouring
// keeps Init_State's ring 4: every point is (128, 0, 0), whatever the dice. At scale 10 on
// 8 x 8 pixels (1.25 units each) A is pixel (7, 7), B pixel (6, 7); on 4 x 4 pixels with
// supersampling 2 both fall into pixel (3, 3), as sub-samples (7, 7) and (6, 7).
const Args kKnownOrbit = {"--matrix",  "6",       "--formel", "1",         "--farben",
                          "--fx",      "0,0,0",   "--a",      "3.2,4.2,0", "--start",
                          "4.2,4.2,0", "--scala", "10",       "--seed",    "1"};

// Uses EXPECT, not ASSERT, so a failed load only marks the test failed. The caller's pixel loops
// then see a null image, which has width and height 0, and run no times.
QImage picture(const QString& file) {
    QImage image(file);
    EXPECT_FALSE(image.isNull()) << file.toStdString();
    return image;
}

struct KnownCase {
    const char* name;
    Args args;
    std::vector<std::pair<QPoint, QRgb>> pixels;  // every other pixel is the background
    // The expected colour of every pixel that is not named in pixels, including its alpha.
    QRgb background;
};

class KnownOrbit : public PosterProcess, public ::testing::WithParamInterface<KnownCase> {};

// Checks every pixel of the picture, not only the named ones, so a stray hit anywhere else fails
// the test as well.
TEST_P(KnownOrbit, PixelsAsWorkedOutByHand) {
    const KnownCase& c = GetParam();
    runOk(with(with(kKnownOrbit, c.args), {"-o", "k.png"}));
    const QImage image = picture(path("k.png"));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            QRgb expected = c.background;
            // The named points are distinct, so at most one of them matches (x, y); if none does,
            // expected keeps the background.
            for (const auto& [at, rgba] : c.pixels) {
                expected = at == QPoint(x, y) ? rgba : expected;
            }
            EXPECT_EQ(image.pixel(x, y), expected) << x << "," << y;
        }
    }
}

// 8 passes, one orbit: A 1 hit, B 7; the most hits 7. Brightness of A with gamma 1:
// log 2 / log 8 = 1/3, 128 / 3 = 42.67 -> 43; with gamma 2: 128 x (1/3)^(1/2) = 73.90 -> 74.
// Three orbits share 8 passes as 3, 3, 2: A 3 hits, B 5; 128 x log 4 / log 6 = 99.03 -> 99.
// Supersampling 2: A and B share pixel (3, 3), 8 hits of (128, 0, 0), 2 of 4 sub-samples:
// alpha 127.5 -> 128, or over grey (200, 200, 200): (64 + 100, 100, 100). Without density each
// sub-sample keeps (128, 0, 0): (128 + 128) / 4 = 64.
INSTANTIATE_TEST_SUITE_P(
    PosterProcess, KnownOrbit,
    ::testing::Values(
        KnownCase{"DichteGamma1",
                  {"--iterationen", "8", "--groesse", "8x8", "--dichte", "--gamma", "1"},
                  {{{7, 7}, qRgb(43, 0, 0)}, {{6, 7}, qRgb(128, 0, 0)}},
                  qRgb(0, 0, 0)},
        KnownCase{"DichteGamma2",
                  {"--iterationen", "8", "--groesse", "8x8", "--dichte", "--gamma", "2"},
                  {{{7, 7}, qRgb(74, 0, 0)}, {{6, 7}, qRgb(128, 0, 0)}},
                  qRgb(0, 0, 0)},
        KnownCase{
            "DreiBahnen",
            {"--iterationen", "8", "--groesse", "8x8", "--dichte", "--gamma", "1", "--bahnen", "3"},
            {{{7, 7}, qRgb(99, 0, 0)}, {{6, 7}, qRgb(128, 0, 0)}},
            qRgb(0, 0, 0)},
        KnownCase{"UeberabtastungTransparent",
                  {"--iterationen", "8", "--groesse", "4x4", "--dichte", "--ueberabtastung", "2",
                   "--transparent"},
                  {{{3, 3}, qRgba(128, 0, 0, 128)}},
                  qRgba(0, 0, 0, 0)},
        KnownCase{"UeberabtastungAufGrau",
                  {"--iterationen", "8", "--groesse", "4x4", "--dichte", "--ueberabtastung", "2",
                   "--hintergrund", "grau"},
                  {{{3, 3}, qRgb(164, 100, 100)}},
                  qRgb(200, 200, 200)},
        KnownCase{
            "UeberabtastungOhneDichte",
            {"--iterationen", "8", "--groesse", "4x4", "--ueberabtastung", "2", "--bahnen", "2"},
            {{{3, 3}, qRgb(64, 0, 0)}},
            qRgb(0, 0, 0)}),
    [](const auto& param) { return std::string(param.param.name); });

// The same 8-pass, one-orbit case as DichteGamma1, written with --tiefe 16.
TEST_F(PosterProcess, SixteenBitsPerChannel) {
    runOk(with(kKnownOrbit, {"--iterationen", "8", "--groesse", "8x8", "--dichte", "--gamma", "1",
                             "--tiefe", "16", "-o", "tief.png"}));
    const QImage image = picture(path("tief.png"));
    // 64 bits per pixel means four 16-bit channels; without --transparent the alpha channel must
    // be absent.
    EXPECT_EQ(image.depth(), 64);
    EXPECT_FALSE(image.hasAlphaChannel());
    // 65535 x 128 / 255 / 3 = 10965.33 -> 10965; B: 128 x 257 = 32896.
    EXPECT_EQ(image.pixelColor(7, 7).rgba64().red(), 10965);
    // 257 is 65535 / 255, so 8-bit 128 becomes exactly 32896; the brightest pixel loses no
    // precision.
    EXPECT_EQ(image.pixelColor(6, 7).rgba64().red(), 32896);
    EXPECT_EQ(image.pixelColor(6, 7).rgba64().green(), 0);
    // Background pixels stay black with full 16-bit alpha.
    EXPECT_EQ(image.pixelColor(0, 0).rgba64(), QRgba64::fromRgba64(0, 0, 0, 65535));
}

// --- One orbit, --von, the normalised list --------------------------------------------------

TEST_F(PosterProcess, DensityFollowsTheSingleOrbit) {
    const Args args = {"--beispiel", "3", "--seed", "4", "--iterationen", "50000", "--spur"};
    // --spur prints the orbit's points to stdout. With a single orbit, adding --dichte must leave
    // that printed sequence identical.
    EXPECT_EQ(runOk(with(args, {"--dichte"})).out, runOk(args).out);
}

TEST_F(PosterProcess, VonMakesThePosterAgain) {
    runOk({"--beispiel",
           "2",
           "--iterationen",
           "100000",
           "--groesse",
           "120x100",
           "--bahnen",
           "3",
           "--dichte",
           "--ueberabtastung",
           "2",
           "--gamma",
           "1.8",
           "--helligkeit",
           "1.5",
           "--transparent",
           "--kerne",
           "2",
           "-o",
           "poster.png"});
    // No --seed was given, so the stored list must name the seed the renderer picked; otherwise
    // --von could not reproduce the dice.
    const std::string stored = options("poster.png");
    for (const char* option : {"--bahnen 3", "--ueberabtastung 2", "--dichte", "--gamma 1.8",
                               "--helligkeit 1.5", "--transparent", "--seed "}) {
        EXPECT_NE(stored.find(option), std::string::npos) << option << " in " << stored;
    }
    // --kerne must not be stored. SameBytesOnAnyCores shows that it does not change the bytes.
    EXPECT_EQ(stored.find("--kerne"), std::string::npos) << stored;
    EXPECT_EQ(stored.find("--tiefe"), std::string::npos) << "the default stays out";
    // Reruns from the stored options alone, on one core instead of two; the bytes must be
    // identical.
    runOk({"--von", "poster.png", "--kerne", "1", "-o", "wieder.png"});
    EXPECT_EQ(bytes("wieder.png"), bytes("poster.png"));
}

// Spelling out --bahnen 1, --ueberabtastung 1, --gamma 2.2, --helligkeit 1, --tiefe 8 and --kerne
// 2 must give the very same bytes as leaving them out. It must also keep them out of the stored
// options.
TEST_F(PosterProcess, DefaultsLeaveThePictureAsItWas) {
    const Args args = {"--beispiel", "1", "--seed", "1", "--iterationen", "50000"};
    runOk(with(args, {"-o", "vorher.png"}));
    runOk(with(args, {"--bahnen", "1", "--ueberabtastung", "1", "--gamma", "2.2", "--helligkeit",
                      "1", "--tiefe", "8", "--kerne", "2", "-o", "nachher.png"}));
    EXPECT_EQ(bytes("nachher.png"), bytes("vorher.png"));
    EXPECT_EQ(options("nachher.png").find("--bahnen"), std::string::npos);
}

// --- Transparency without poster mode -------------------------------------------------------

TEST_F(PosterProcess, TransparentKeepsWhatWasDrawnSinceTheLastClear) {
    // Ring colours on a green background: the innermost ring is that very green, and stays
    // opaque, since the alpha comes from drawing, not from the colour.
    const Args args = {"--beispiel", "1",      "--farben", "--hintergrund", "gruen", "--scala",
                       "3",          "--seed", "2",        "--iterationen", "100000"};
    runOk(with(args, {"--transparent", "-o", "t.png"}));
    runOk(with(args, {"-o", "o.png"}));
    const QImage transparent = picture(path("t.png"));
    // Converted to ARGB32 so that its pixels carry alpha 255 and compare directly with the
    // transparent picture's drawn pixels.
    const QImage opaque = picture(path("o.png")).convertToFormat(QImage::Format_ARGB32);
    ASSERT_TRUE(transparent.hasAlphaChannel());
    const QRgb green = qRgb(0, 255, 0);
    int drawn = 0, drawnGreen = 0;
    for (int y = 0; y < transparent.height(); ++y) {
        for (int x = 0; x < transparent.width(); ++x) {
            const QRgb t = transparent.pixel(x, y);
            // Fully opaque pixels count as drawn, and each must match the opaque render exactly.
            if (qAlpha(t) == 255) {
                ++drawn;
                drawnGreen += t == green;
                EXPECT_EQ(t, opaque.pixel(x, y));
            } else {
                // Every undrawn pixel keeps the green's colour but with alpha 0.
                EXPECT_EQ(t, qRgba(0, 255, 0, 0)) << x << "," << y;
            }
        }
    }
    // These lower bounds keep the test from passing on an almost empty picture. drawnGreen shows
    // that pixels drawn in the background's own green still count as drawn.
    EXPECT_GT(drawn, 200);
    EXPECT_GT(drawnGreen, 10);
}

TEST_F(PosterProcess, TransparentSingleOrbitForgetsWhatARecoveryCleared) {
    // 49 recoveries in 100000 passes; the window's mode clears at each.
    const Args args = {"--matrix",      "1",       "--formel",  "1",       "--fx",   "0.5,0,0",
                       "--fy",          "0,0.5,0", "--fz",      "0,0,2.2", "--seed", "3",
                       "--iterationen", "100000",  "--groesse", "300x300"};
    // The trace lists every plotted point and marks each recovery with a line ending in " reset".
    const std::string trace = runOk(with(args, {"--spur"})).out;
    runOk(with(args, {"--transparent", "-o", "t.png"}));
    // The pixels plotted after the last recovery, mapped as the engine maps them.
    const PixelMapping mapping(Viewport::forScales(10, 10), 300, 300);
    std::set<std::pair<int, int>> sinceClear;
    for (const std::string& line : linesOf(trace)) {
        // A recovery clears the picture, so only the pixels collected after the last reset stay
        // opaque.
        if (line.ends_with(" reset")) {
            sinceClear.clear();
            continue;
        }
        std::istringstream words(line);
        std::uint64_t pass = 0;
        double px = 0, py = 0;
        // Each other trace line holds the pass number, then x, then y.
        words >> pass >> px >> py;
        // Points outside the picture map to no pixel and are skipped.
        if (const auto pixel = mapping.toPixel(px, py)) {
            sinceClear.emplace(pixel->x, pixel->y);
        }
    }
    // Guards against a trace that ends right after a reset, which would make an all-transparent
    // picture pass.
    ASSERT_GT(sinceClear.size(), 10u);
    const QImage image = picture(path("t.png"));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Alpha must be 255 for each pixel plotted since the last clear, and 0 everywhere
            // else, including pixels drawn before that clear.
            EXPECT_EQ(qAlpha(image.pixel(x, y)), sinceClear.contains({x, y}) ? 255 : 0)
                << x << "," << y;
        }
    }
}

// --- Refusals -------------------------------------------------------------------------------

struct RefusedCase {
    const char* name;
    Args args;
    // Substrings that the single error line must contain, such as the option and its value in „ “
    // quotes, or the allowed range.
    std::vector<std::string> mentions;
};

class Refused : public PosterProcess, public ::testing::WithParamInterface<RefusedCase> {};

// Appends --iterationen 1000 so that a case accepted by mistake still finishes quickly. A refusal
// must give status 2, exactly one stderr line with the program's prefix, and an empty directory.
TEST_P(Refused, StatusTwoOneLineNoFile) {
    const ProcessResult result = run(with(GetParam().args, {"--iterationen", "1000"}));
    EXPECT_EQ(result.exitCode, 2) << result.err;
    const auto lines = linesOf(result.err);
    ASSERT_EQ(lines.size(), 1u) << result.err;
    EXPECT_TRUE(lines[0].starts_with("fraktale-render: ")) << lines[0];
    for (const std::string& mention : GetParam().mentions) {
        EXPECT_NE(lines[0].find(mention), std::string::npos) << lines[0] << " lacks " << mention;
    }
    EXPECT_TRUE(entries().empty());
}

// The first five cases are refused combinations of options; the rest are values that are out of
// range or not plain decimals. The gamma cases show that a decimal comma, an exponent, two points
// and a lone point are each refused.
INSTANTIATE_TEST_SUITE_P(
    PosterProcess, Refused,
    ::testing::Values(
        RefusedCase{
            "SechzehnBitOhneDichte", {"--tiefe", "16", "-o", "a.png"}, {"--tiefe 16", "--dichte"}},
        RefusedCase{"SpurMitBahnen", {"--bahnen", "2", "--spur"}, {"--spur", "--bahnen 2"}},
        RefusedCase{
            "TransparentAlsJpeg", {"--transparent", "-o", "a.jpg"}, {"--transparent", "jpeg"}},
        RefusedCase{"TransparentAlsBmp", {"--transparent", "-o", "a.bmp"}, {"--transparent"}},
        RefusedCase{"SechzehnBitAlsJpeg",
                    {"--dichte", "--tiefe", "16", "-o", "a.jpg"},
                    {"--tiefe 16", "PNG"}},
        RefusedCase{"NullBahnen", {"--bahnen", "0", "-o", "a.png"}, {"--bahnen", "„0“", "255"}},
        RefusedCase{"Bahnen256", {"--bahnen", "256", "-o", "a.png"}, {"--bahnen", "„256“"}},
        RefusedCase{"Ueberabtastung5",
                    {"--ueberabtastung", "5", "-o", "a.png"},
                    {"--ueberabtastung", "„5“", "1 bis 4"}},
        RefusedCase{"GammaZuKlein",
                    {"--gamma", "0.09", "-o", "a.png"},
                    {"--gamma", "„0.09“", "0.1 bis 10"}},
        RefusedCase{"GammaMitKomma", {"--gamma", "2,2", "-o", "a.png"}, {"--gamma", "„2,2“"}},
        RefusedCase{"GammaExponent", {"--gamma", "1e0", "-o", "a.png"}, {"--gamma", "„1e0“"}},
        RefusedCase{"GammaZweiPunkte", {"--gamma", "1.2.3", "-o", "a.png"}, {"„1.2.3“"}},
        RefusedCase{"GammaNurPunkt", {"--gamma", ".", "-o", "a.png"}, {"--gamma", "„.“"}},
        RefusedCase{
            "HelligkeitNegativ", {"--helligkeit", "-1", "-o", "a.png"}, {"--helligkeit", "„-1“"}},
        RefusedCase{"HelligkeitZuGross",
                    {"--helligkeit", "10.01", "-o", "a.png"},
                    {"--helligkeit", "„10.01“"}},
        RefusedCase{"Tiefe12", {"--tiefe", "12", "-o", "a.png"}, {"--tiefe", "„12“", "8 oder 16"}},
        RefusedCase{"KerneNull", {"--kerne", "0", "-o", "a.png"}, {"--kerne", "„0“", "1 bis"}},
        RefusedCase{"FeldtextImPoster",
                    {"--bahnen", "2", "--scala", "abc", "-o", "a.png"},
                    {"--scala", "„abc“"}}),
    [](const auto& param) { return std::string(param.param.name); });

// Together with GammaZuKlein and HelligkeitZuGross, this shows the bounds 0.1 and 10 are accepted,
// so both ranges include their ends.
TEST_F(PosterProcess, GammaAndBrightnessAtTheirLimits) {
    for (const Args& args : {Args{"--gamma", "0.1"}, Args{"--gamma", "10"},
                             Args{"--helligkeit", "0.1"}, Args{"--helligkeit", "10.0"}}) {
        runOk(
            with(args, {"--dichte", "--iterationen", "1000", "--groesse", "10x10", "-o", "a.png"}));
    }
}

// ulimit -v counts KiB: 4194304 KiB is 4 GiB. "$0" is the binary path passed after the script, and
// exec replaces the shell so the status is the renderer's own.
TEST_F(PosterProcess, MemoryBeyondTheLimitIsRefusedBeforeAllocating) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserviert selbst mehr Adressraum als die Grenze erlaubt";
#else
    // 16384 x 16384 with supersampling 4 and density need about 6,5 GiB; the address space is
    // held to 4 GiB. An allocation that failed would read "fehlt der Speicher" instead.
    const ProcessResult result = testing_support::runProgram(
        {"/bin/sh", "-c",
         "ulimit -v 4194304 && exec \"$0\" --groesse 16384x16384 --ueberabtastung 4 --dichte "
         "-o a.png",
         testing_support::rendererBinary()},
        m_dir.path().toStdString());
    EXPECT_EQ(result.exitCode, 2) << result.err;
    const auto lines = linesOf(result.err);
    ASSERT_EQ(lines.size(), 1u) << result.err;
    // The available memory is only matched as 3 and one decimal digit after the comma, so the
    // exact figure may vary.
    EXPECT_TRUE(std::regex_search(
        lines[0], std::regex("braucht etwa 6,5 GiB Speicher, verfügbar sind 3,\\d GiB "
                             "\\(ulimit -v\\)")))
        << lines[0];
    EXPECT_TRUE(entries().empty());
#endif
}

// --- Ctrl+C ---------------------------------------------------------------------------------

struct Interrupted {
    // Stays -1 if the pipe could not be made or the child did not exit normally.
    int status = -1;
    std::string err;
};

// Starts a render that would run for hours, waits until it has opened its target, and sends it
// the signal.
Interrupted interruptRender(const QString& dir, const Args& args, int signal) {
    int errPipe[2];
    if (pipe(errPipe) != 0) {
        // A failed pipe returns the default result; its status -1 then fails the caller's check.
        return {};
    }
    const pid_t child = fork();
    if (child == 0) {
        // The child's stderr goes into the pipe so the parent can read the renderer's message.
        dup2(errPipe[1], STDERR_FILENO);
        close(errPipe[0]);
        // The relative -o name must land in the temporary directory that the parent polls.
        if (chdir(dir.toStdString().c_str()) != 0) {
            // _exit, not exit, so the forked copy of the test process runs none of its exit
            // handlers.
            _exit(127);
        }
        std::vector<char*> argv;
        const std::string binary = testing_support::rendererBinary();
        // execv takes char* const[] but does not change the strings, so the casts are only for the
        // signature. The list must end with nullptr.
        argv.push_back(const_cast<char*>(binary.c_str()));
        for (const std::string& arg : args) {
            argv.push_back(const_cast<char*>(arg.c_str()));
        }
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    // The parent must close its write end, or the read loop below would never see end of file and
    // would block forever.
    close(errPipe[1]);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Polls for up to 30 s until the renderer has created something in the directory. This only
    // works if the directory starts empty, which InterruptLeavesNoFile checks after each run.
    while (directoryEntries(dir).empty() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // well into the passes
    kill(child, signal);
    Interrupted result;
    char buffer[4096];
    // Reads until end of file, which comes once the child and any process sharing its stderr have
    // closed it.
    for (ssize_t n; (n = read(errPipe[0], buffer, sizeof buffer)) > 0;) {
        result.err.append(buffer, static_cast<std::size_t>(n));
    }
    close(errPipe[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A renderer killed outright by the signal, rather than exiting, yields -1 here and fails the
    // 128 + signal check.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

TEST_F(PosterProcess, InterruptLeavesNoFile) {
    // 10^12 passes cannot finish during the test, so every run ends through the signal.
    const Args endless = {"--beispiel", "1", "--iterationen", "1000000000000", "-o", "bild.png"};
    // Plain mode, then poster mode with two orbits on two cores; each mode is interrupted once
    // with SIGINT and once with SIGTERM.
    for (const Args& mode : {Args{}, Args{"--bahnen", "2", "--dichte", "--kerne", "2"}}) {
        for (const int signal : {SIGINT, SIGTERM}) {
            const Interrupted result = interruptRender(m_dir.path(), with(endless, mode), signal);
            // The status is 128 plus the signal number: 130 for SIGINT and 143 for SIGTERM.
            EXPECT_EQ(result.status, 128 + signal) << joinArguments(mode) << result.err;
            EXPECT_EQ(result.err, "fraktale-render: Abgebrochen, es ist kein Bild geschrieben\n");
            // Also needed by the next round, whose wait for a file would otherwise end at once on
            // a leftover.
            EXPECT_TRUE(entries().empty()) << "no picture, no temporary";
        }
    }
}

// --- Progress on a terminal -----------------------------------------------------------------

TEST_F(PosterProcess, ProgressShowsPassesAndMemory) {
    int terminal = -1, side = -1;
    // A pseudo-terminal, so that the renderer's stderr is a terminal, as the section heading says
    // the progress line needs.
    ASSERT_EQ(openpty(&terminal, &side, nullptr, nullptr, nullptr), 0);
    const pid_t child = fork();
    if (child == 0) {
        // Only stderr goes to the terminal; stdout stays the test's own.
        if (chdir(m_dir.path().toStdString().c_str()) != 0 || dup2(side, STDERR_FILENO) < 0) {
            _exit(127);
        }
        const std::string binary = testing_support::rendererBinary();
        execl(binary.c_str(), binary.c_str(), "--beispiel", "1", "--seed", "1", "--iterationen",
              "20000000", "--bahnen", "2", "--kerne", "2", "--dichte", "--groesse", "100x100", "-o",
              "p.png", static_cast<char*>(nullptr));
        _exit(127);
    }
    // The parent closes its copy of the terminal's other side, so that reading ends once the child
    // has exited and nothing holds that side open.
    close(side);
    std::string shown;
    char buffer[4096];
    for (ssize_t n; (n = read(terminal, buffer, sizeof buffer)) > 0;) {
        shown.append(buffer, static_cast<std::size_t>(n));
    }
    close(terminal);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // A layer of 100 x 100 x 16 bytes for each of the two threads, the picture twice at 4 bytes
    // a pixel and 34 MiB: 36051584 bytes, 34,4 MiB.
    EXPECT_TRUE(std::regex_search(
        shown, std::regex("100,0 %   [0-9,]+ Mio\\. Durchläufe/s   20 000 000 von 20 000 000   "
                          "Speicher 34,4 MiB")))
        << shown;
    // The final line names the file, the size, the number of passes and the time in seconds with a
    // decimal comma.
    EXPECT_TRUE(std::regex_search(
        shown, std::regex("p\\.png geschrieben: 100×100, 20 000 000 Durchläufe, [0-9,]+ s")))
        << shown;
}

}  // namespace
}  // namespace fraktale::cli
