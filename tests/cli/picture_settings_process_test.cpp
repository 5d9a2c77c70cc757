// SPDX-License-Identifier: GPL-3.0-or-later
// --von as a user meets it: texts come back exactly, and hostile pictures are refused with one
// German line, without the memory their chunks claim and without touching the output.
#include <gtest/gtest.h>

#include <ostream>

#include <QFile>
#include <QTemporaryDir>

#include <fstream>
#include <string>
#include <vector>

#include "picture/argument_text.h"
#include "picture/png_texts.h"
#include "png_builder.h"
#include "renderer_process.h"

namespace fraktale::cli {
namespace {

using namespace testing_support;
using Args = std::vector<std::string>;

class PictureSettingsProcess : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_path = QFile::encodeName(m_dir.path()).toStdString();
    }
    std::string path(const std::string& name) const { return m_path + "/" + name; }
    ProcessResult run(const Args& args) const { return runRenderer(args, m_dir.path()); }
    std::string options(const std::string& name) const {
        constexpr std::array<std::string_view, 1> kKey{"Optionen"};
        const auto read = readPictureTexts(path(name), kKey);
        return read.texts ? read.texts->at("Optionen") : read.error;
    }

    QTemporaryDir m_dir;
    std::string m_path;
};

TEST_F(PictureSettingsProcess, FieldTextsComeBackExactly) {
    // Tabs and runs of blanks around numbers are fine for Start; they must survive the picture.
    const Args args = {"--fx",          "5\t, 0,  0", "--a",    "  1\t\t,0,0  ",
                       "--start",       " 0.01 ,,",   "--seed", "3",
                       "--iterationen", "5000",       "-o",     "a.png"};
    ASSERT_EQ(run(args).exitCode, 0);
    ASSERT_EQ(run({"--von", "a.png", "-o", "b.png"}).exitCode, 0);
    EXPECT_EQ(fileBytes(path("b.png")), fileBytes(path("a.png")));
    const std::string stored = options("a.png");
    EXPECT_NE(stored.find("'5\t, 0,  0'"), std::string::npos) << stored;
    EXPECT_NE(stored.find("'  1\t\t,0,0  '"), std::string::npos) << stored;
}

struct HostileFile {
    const char* name;
    std::string bytes;
    const char* mentions;
};

// Shown by name, so that the test's name in CTest stays readable and the same from run to run.
void PrintTo(const HostileFile& c, std::ostream* os) {
    *os << c.name;
}

class HostileVon : public PictureSettingsProcess,
                   public ::testing::WithParamInterface<HostileFile> {};

TEST_P(HostileVon, IsRefusedWithOneLineAndNoPicture) {
    const HostileFile& c = GetParam();
    std::ofstream(path("boese.png"), std::ios::binary) << c.bytes;
    std::ofstream(path("alt.png"), std::ios::binary) << "alt";
    Args argv;
#if !defined(__SANITIZE_ADDRESS__)
    // 256 MiB of address space: enough for the renderer, far too little for what a chunk
    // claims, so reading the claim instead of the bytes would fail the run.
    argv = {"/bin/sh", "-c", "ulimit -v 262144 && exec \"$@\"", "sh"};
#endif
    argv.push_back(rendererBinary());
    for (const char* arg : {"--von", "boese.png", "-o", "alt.png"}) {
        argv.push_back(arg);
    }
    const ProcessResult result = runProgram(argv, m_path);
    EXPECT_EQ(result.exitCode, 2) << result.err;
    const auto lines = linesOf(result.err);
    ASSERT_EQ(lines.size(), 1u) << result.err;
    EXPECT_TRUE(lines[0].starts_with("fraktale-render: ")) << lines[0];
    EXPECT_NE(lines[0].find(c.mentions), std::string::npos) << lines[0];
    EXPECT_EQ(fileBytes(path("alt.png")), "alt");
    EXPECT_EQ(directoryEntries(m_dir.path()), (std::vector<std::string>{"alt.png", "boese.png"}));
}

std::string withOptions(const std::string& options) {
    return pngWith(textChunk("Software", "fraktale-render 0.1.0") + textChunk("Optionen", options));
}

std::string claimingTwoGiB() {
    const std::string good = withOptions("--matrix 2");
    return good.substr(0, 33) + bigEndian32(0x7FFFFFFF) + "zTXtOptionen" + std::string(60, 'x');
}

INSTANTIATE_TEST_SUITE_P(
    PictureSettingsProcess, HostileVon,
    ::testing::Values(
        HostileFile{"output_injected", withOptions("--matrix 2 -o /tmp/anderswo.png"),
                    "gehört nicht zu den Einstellungen"},
        HostileFile{"from_injected", withOptions("--von boese.png"),
                    "gehört nicht zu den Einstellungen"},
        HostileFile{"trace_injected", withOptions("--spur"), "gehört nicht zu den Einstellungen"},
        HostileFile{"bad_value", withOptions("--formel 99"), "--formel"},
        HostileFile{"text_bomb",
                    pngWith(textChunk("Software", "fraktale-render 0.1.0") +
                            packedTextChunk("Optionen", std::string(64 << 20, ' '))),
                    "zu lang"},
        HostileFile{"chunk_claims_2_GiB", claimingTwoGiB(), "unvollständig"},
        HostileFile{"truncated", withOptions("--matrix 2").substr(0, 70), "unvollständig"},
        HostileFile{"no_settings", pngWith(""), "keine Einstellungen"}),
    [](const ::testing::TestParamInfo<HostileFile>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace fraktale::cli
