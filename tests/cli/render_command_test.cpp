// SPDX-License-Identifier: GPL-3.0-or-later
// The renderer in-process where a process cannot be asked (arguments over the kernel's limits),
// and the manual page made at build time.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <string>
#include <vector>

#include "cli/manual_page.h"
#include "cli/render_command.h"
#include "picture/options.h"
#include "renderer_process.h"

namespace fraktale::cli {
namespace {

using testing_support::directoryEntries;
using testing_support::runProgram;

std::string contents(std::FILE* file) {
    std::rewind(file);
    std::string text;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
        text.append(buffer, n);
    }
    return text;
}

TEST(RenderCommand, SettingsTooLongForAPictureAreRefusedBeforeTheRun) {
    // Blanks around a number are fine for Start, so only the picture's bound can refuse these:
    // together they are over 1 MiB, which a PNG could not carry back to --von.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string padded = "1" + std::string(600 * 1024, ' ');
    const std::string target = QFile::encodeName(dir.filePath("a.png")).toStdString();
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    ASSERT_TRUE(out && err);
    const int status = runRenderCommand(
        {"--fx", padded + ",0,0", "--fy", padded + ",0,0", "-o", target}, out, err);
    EXPECT_EQ(status, kBadInput);
    const std::string message = contents(err);
    EXPECT_NE(message.find("zu lang für das Bild"), std::string::npos) << message;
    EXPECT_NE(message.find("höchstens 1 MiB"), std::string::npos) << message;
    EXPECT_EQ(contents(out), "");
    EXPECT_TRUE(directoryEntries(dir.path()).empty());
    std::fclose(out);
    std::fclose(err);
}

TEST(ManualPage, NamesEveryOptionAndColourMode) {
    const std::string page = manualPage();
    EXPECT_TRUE(page.starts_with("'\\\" t\n"));  // tbl formats the colour-mode table
    EXPECT_NE(page.find(".TH FRAKTALE\\-RENDER 1"), std::string::npos);
    for (const std::string_view name : optionNames()) {
        std::string roff;
        for (const char c : name) {
            roff += c == '-' ? std::string("\\-") : std::string(1, c);
        }
        EXPECT_NE(page.find("\\fB" + roff + "\\fR"), std::string::npos) << name;
    }
    for (const char* mode : {"0\trgb\tR=w1, G=w2, B=w3", "9\tzufall\tzufällig"}) {
        EXPECT_NE(page.find(mode), std::string::npos) << mode;
    }
}

TEST(ManualPage, BuiltPageIsTheTablesAndPassesMan) {
    const std::string built = testing_support::fileBytes(std::string(FRAKTALE_MANUAL_PAGE));
    EXPECT_EQ(built, manualPage());
    if (!QFile::exists(QStringLiteral("/usr/bin/man"))) {
        GTEST_SKIP() << "man fehlt (Debian: man-db)";
    }
    const auto result = runProgram({"/usr/bin/env", "MANWIDTH=80", "LC_ALL=C.UTF-8", "/usr/bin/man",
                                    "--warnings", "-l", FRAKTALE_MANUAL_PAGE},
                                   "/");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_NE(result.out.find("--farbmodus"), std::string::npos);
}

}  // namespace
}  // namespace fraktale::cli
