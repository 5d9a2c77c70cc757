// SPDX-License-Identifier: GPL-3.0-or-later
// Whose pictures --von reads: the renderer's and the window's, told by their Software text.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>
#include <string>

#include "picture/argument_text.h"
#include "picture/picture_settings.h"
#include "png_builder.h"
#include "renderer_process.h"

namespace fraktale::cli {
namespace {

using namespace testing_support;

// One Software text to store in a picture, the readable test name, and whether readStoredArguments
// must accept that picture.
struct SoftwareCase {
    const char* name;
    std::string software;
    bool accepted;
};

// Each test writes its picture as bild.png into its own temporary directory, which QTemporaryDir
// removes when the fixture is destroyed.
class PictureSoftware : public ::testing::TestWithParam<SoftwareCase> {
protected:
    // Returns the path so that the refusal's text, which names it, can be compared in full.
    std::string write(const std::string& bytes) {
        const std::string path = m_dir.filePath(QStringLiteral("bild.png")).toStdString();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    QTemporaryDir m_dir;
};

TEST_P(PictureSoftware, IsReadOnlyFromOurPrograms) {
    const SoftwareCase& c = GetParam();
    // The options are the same in every case, so only the Software text decides whether they are
    // read.
    const std::string path = write(
        pngWith(textChunk("Software", c.software) + textChunk("Optionen", "--matrix 2 --farben")));

    const StoredArguments stored = readStoredArguments(path);

    if (c.accepted) {
        ASSERT_TRUE(stored.arguments) << stored.error;
        // Accepted options come back split into words: "--matrix 2 --farben" gives three
        // arguments.
        EXPECT_EQ(*stored.arguments, (std::vector<std::string>{"--matrix", "2", "--farben"}));
    } else {
        EXPECT_FALSE(stored.arguments);
        // The refusal quotes the path exactly as it was passed, between „ and “.
        EXPECT_EQ(stored.error, "Das Bild „" + path +
                                    "“ enthält keine Einstellungen von fraktale oder "
                                    "fraktale-render");
    }
}

// Accepted are exactly "fraktale" and "fraktale-render", alone or followed by any version such as
// 7.3.1; a longer name, a capital, a leading blank, another program or an empty text are refused.
INSTANTIATE_TEST_SUITE_P(
    Software, PictureSoftware,
    ::testing::Values(SoftwareCase{"renderer", "fraktale-render 0.1.0", true},
                      SoftwareCase{"renderer_without_version", "fraktale-render", true},
                      SoftwareCase{"window", "fraktale 0.1.0", true},
                      SoftwareCase{"window_without_version", "fraktale", true},
                      SoftwareCase{"window_of_another_version", "fraktale 7.3.1", true},
                      SoftwareCase{"longer_name", "fraktalex 0.1.0", false},
                      SoftwareCase{"capital", "Fraktale 0.1.0", false},
                      SoftwareCase{"leading_blank", " fraktale 0.1.0", false},
                      SoftwareCase{"other_program", "GIMP 2.10", false},
                      SoftwareCase{"empty", "", false}),
    [](const ::testing::TestParamInfo<SoftwareCase>& c) { return std::string(c.param.name); });

// The renderer takes the settings of a picture the window saved, Software text and all.
TEST(PictureSoftwareProcess, TheRendererRendersAWindowsPicture) {
    QTemporaryDir dir;
    const std::string options =
        "--matrix 2 --formel 7 --farbmodus 0 --eigen --fx 5,0,0 --fy 0,5,0 --fz 0,0,0 --a 1,0,0 "
        "--start 0.01,0.02,0.03 --symmetrie 3 --scala 1,1 --offset 0,0 --hintergrund schwarz "
        "--iterationen 2000 --groesse 60x53";
    // The extra Iterationen text is stored beside the options but must not turn into an argument.
    std::ofstream(dir.filePath(QStringLiteral("fenster.png")).toStdString(), std::ios::binary)
        << pngWith(textChunk("Software", "fraktale 0.1.0") + textChunk("Optionen", options) +
                   textChunk("Iterationen", "2000"));

    const ProcessResult result =
        runRenderer({"--von", "fenster.png", "--seed", "4", "-o", "neu.png"}, dir.path());

    EXPECT_EQ(result.exitCode, 0) << result.err;
    // A window's picture is read without any warning on stderr.
    EXPECT_EQ(result.err, "");
    const StoredArguments again =
        readStoredArguments(dir.filePath(QStringLiteral("neu.png")).toStdString());
    ASSERT_TRUE(again.arguments) << again.error;
    // The new picture stores the window's options unchanged, with the command line's --seed 4
    // appended after them.
    EXPECT_EQ(joinArguments(*again.arguments), options + " --seed 4");
}

}  // namespace
}  // namespace fraktale::cli
