// SPDX-License-Identifier: GPL-3.0-or-later
// Where the picture goes, as a user of the binary sees it: full disks, read-only and missing
// places, devices, pipes, standard output, links, names that are no UTF-8, and formats.
#include <gtest/gtest.h>

#include <ostream>

#include <fcntl.h>
#include <pty.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>

#include <fstream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "renderer_process.h"

namespace fraktale::cli {
namespace {

using testing_support::directoryEntries;
using testing_support::fileBytes;
using testing_support::linesOf;
using testing_support::ProcessResult;
using testing_support::Redirect;
using testing_support::rendererBinary;
using testing_support::runProgram;
using Args = std::vector<std::string>;

const Args kSmall = {"--beispiel", "1", "--seed", "1", "--iterationen", "20000"};

Args with(Args args, const Args& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The one message line of a failed run, checked for the program's prefix.
std::string onlyLine(const ProcessResult& result) {
    const auto lines = linesOf(result.err);
    EXPECT_EQ(lines.size(), 1u) << result.err;
    if (lines.empty()) {
        return {};
    }
    EXPECT_TRUE(lines[0].starts_with("fraktale-render: ")) << lines[0];
    return lines[0];
}

class OutputProcess : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_path = QFile::encodeName(m_dir.path()).toStdString();
    }

    std::string path(const std::string& name) const { return m_path + "/" + name; }
    ProcessResult run(const Args& args, const Redirect& redirect = {}) const {
        return testing_support::runRenderer(args, m_dir.path(), redirect);
    }
    std::vector<std::string> entries() const { return directoryEntries(m_dir.path()); }

    // The picture kSmall makes, written to a regular file: what every other target must get.
    std::string referencePicture() {
        const ProcessResult result = run(with(kSmall, {"-o", "referenz.png"}));
        EXPECT_EQ(result.exitCode, 0) << result.err;
        const std::string bytes = fileBytes(path("referenz.png"));
        std::remove(path("referenz.png").c_str());
        EXPECT_TRUE(bytes.starts_with("\x89PNG"));
        return bytes;
    }

    QTemporaryDir m_dir;
    std::string m_path;
};

TEST_F(OutputProcess, StandardOutputGetsThePicture) {
    const std::string expected = referencePicture();
    for (const char* target : {"-", "/dev/stdout"}) {
        const ProcessResult result = run(with(kSmall, {"-o", target}));
        EXPECT_EQ(result.exitCode, 0) << target << ": " << result.err;
        EXPECT_EQ(result.err, "") << target;
        EXPECT_EQ(result.out, expected) << target;
    }
    EXPECT_TRUE(entries().empty());
}

TEST_F(OutputProcess, StandardOutputCannotTakePictureAndTrace) {
    for (const char* target : {"-", "/dev/stdout", "/dev/fd/1"}) {
        const ProcessResult result = run(with(kSmall, {"--spur", "-o", target}));
        EXPECT_EQ(result.exitCode, 2) << target;
        EXPECT_EQ(result.out, "") << target;
        EXPECT_NE(onlyLine(result).find("--spur"), std::string::npos) << target;
    }
    // Standard output redirected to the file that -o names: the same file, too.
    writeFile(path("spur.png"), "");
    const ProcessResult redirected =
        run(with(kSmall, {"--spur", "-o", "spur.png"}), Redirect{.stdoutFile = path("spur.png")});
    EXPECT_EQ(redirected.exitCode, 2);
    EXPECT_NE(onlyLine(redirected).find("„spur.png“"), std::string::npos) << redirected.err;
}

TEST_F(OutputProcess, NothingToDoIsRefused) {
    const ProcessResult result = run(kSmall);
    EXPECT_EQ(result.exitCode, 2);
    const std::string line = onlyLine(result);
    EXPECT_NE(line.find("-o DATEI"), std::string::npos) << line;
    EXPECT_NE(line.find("--spur"), std::string::npos) << line;
    EXPECT_TRUE(entries().empty());
}

TEST_F(OutputProcess, FifoIsWrittenIntoAndStaysAFifo) {
    const std::string expected = referencePicture();
    ASSERT_EQ(mkfifo(path("rohr").c_str(), 0600), 0);
    std::string received;
    std::thread reader([&] { received = fileBytes(path("rohr")); });
    const ProcessResult result = run(with(kSmall, {"-o", "rohr"}));
    reader.join();
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(received, expected);
    struct stat status {};
    ASSERT_EQ(lstat(path("rohr").c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    EXPECT_EQ(entries(), std::vector<std::string>{"rohr"});  // no temporary beside it
}

TEST_F(OutputProcess, LinkIsFollowedAndStays) {
    const std::string expected = referencePicture();
    ASSERT_EQ(mkdir(path("ziel").c_str(), 0700), 0);
    writeFile(path("ziel/alt.png"), "alt");
    ASSERT_EQ(symlink("ziel/alt.png", path("verweis.png").c_str()), 0);
    const ProcessResult result = run(with(kSmall, {"-o", "verweis.png"}));
    EXPECT_EQ(result.exitCode, 0) << result.err;
    struct stat status {};
    ASSERT_EQ(lstat(path("verweis.png").c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    EXPECT_EQ(fileBytes(path("ziel/alt.png")), expected);
    EXPECT_EQ(directoryEntries(QString::fromStdString(path("ziel"))),
              std::vector<std::string>{"alt.png"});
}

TEST_F(OutputProcess, NamesAreBytes) {
    // Two names that differ only in a byte that is no UTF-8: two files, each read back as
    // itself, and messages show the byte escaped.
    const std::string first = "a\xff.png", second = "a\xfe.png";
    EXPECT_EQ(
        run({"--beispiel", "1", "--seed", "1", "--iterationen", "1000", "-o", first}).exitCode, 0);
    EXPECT_EQ(
        run({"--beispiel", "2", "--seed", "1", "--iterationen", "1000", "-o", second}).exitCode, 0);
    EXPECT_EQ(entries(), (std::vector<std::string>{second, first}));
    EXPECT_NE(fileBytes(path(first)), fileBytes(path(second)));

    const ProcessResult again = run({"--von", first, "-o", "wieder.png"});
    EXPECT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(fileBytes(path("wieder.png")), fileBytes(path(first)));

    const ProcessResult missing = run({"--von", "b\xff.png", "-o", "x.png"});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(onlyLine(missing).find("„b\\xFF.png“"), std::string::npos) << missing.err;
}

struct StdoutFailureCase {
    const char* name;
    Args args;
    Redirect redirect;
    const char* what;    // what could not be written
    const char* reason;  // in the program's own words
};

// Shown by name, so that the test's name in CTest stays readable and the same from run to run.
void PrintTo(const StdoutFailureCase& c, std::ostream* os) {
    *os << c.name;
}

class StandardOutputFailure : public OutputProcess,
                              public ::testing::WithParamInterface<StdoutFailureCase> {};

TEST_P(StandardOutputFailure, EndsWithStatusOneAndTheReason) {
    const StdoutFailureCase& c = GetParam();
    const ProcessResult result = run(c.args, c.redirect);
    EXPECT_EQ(result.exitCode, 1) << result.err;
    const std::string line = onlyLine(result);
    EXPECT_NE(line.find(c.what), std::string::npos) << line;
    EXPECT_NE(line.find(c.reason), std::string::npos) << line;
    EXPECT_TRUE(entries().empty());
}

const char* const kDiskFull = "kein Platz mehr auf dem Datenträger";
const char* const kPipeClosed = "Pipe geschlossen";

INSTANTIATE_TEST_SUITE_P(
    OutputProcess, StandardOutputFailure,
    ::testing::Values(StdoutFailureCase{"trace_to_full_disk", with(kSmall, {"--spur"}),
                                        Redirect{.stdoutFile = "/dev/full"}, "Die Spur", kDiskFull},
                      StdoutFailureCase{"help_to_full_disk",
                                        {"--hilfe"},
                                        Redirect{.stdoutFile = "/dev/full"},
                                        "Die Hilfe",
                                        kDiskFull},
                      StdoutFailureCase{"picture_to_full_disk", with(kSmall, {"-o", "-"}),
                                        Redirect{.stdoutFile = "/dev/full"}, "Standardausgabe",
                                        kDiskFull},
                      StdoutFailureCase{"device_full", with(kSmall, {"-o", "/dev/full"}),
                                        Redirect{}, "„/dev/full“", kDiskFull},
                      StdoutFailureCase{"trace_to_closed_pipe", with(kSmall, {"--spur"}),
                                        Redirect{.stdoutFile = {}, .closeStdoutAtOnce = true},
                                        "Die Spur", kPipeClosed},
                      StdoutFailureCase{"picture_to_closed_pipe", with(kSmall, {"-o", "-"}),
                                        Redirect{.stdoutFile = {}, .closeStdoutAtOnce = true},
                                        "Standardausgabe", kPipeClosed}),
    [](const ::testing::TestParamInfo<StdoutFailureCase>& c) { return c.param.name; });

// Targets that cannot be written for a reason any user can make. Each ends with status 1,
// names the target and the reason, and leaves the directory as it was.
struct UnwritableCase {
    const char* name;
    std::string target;
    const char* reason;
};

// Shown by name, so that the test's name in CTest stays readable and the same from run to run.
void PrintTo(const UnwritableCase& c, std::ostream* os) {
    *os << c.name;
}

class UnwritableTarget : public OutputProcess,
                         public ::testing::WithParamInterface<UnwritableCase> {};

TEST_P(UnwritableTarget, EndsWithStatusOneAndTheReason) {
    const UnwritableCase& c = GetParam();
    writeFile(path("datei"), "x");
    ASSERT_EQ(symlink("fehlt/a.png", path("ins-leere.png").c_str()), 0);
    const std::vector<std::string> before = entries();
    const ProcessResult result = run(with(kSmall, {"-o", c.target}));
    EXPECT_EQ(result.exitCode, 1) << result.err;
    const std::string line = onlyLine(result);
    EXPECT_NE(line.find("kann nicht geschrieben werden (" + std::string(c.reason) + ")"),
              std::string::npos)
        << line;
    EXPECT_EQ(entries(), before);
}

INSTANTIATE_TEST_SUITE_P(
    OutputProcess, UnwritableTarget,
    ::testing::Values(UnwritableCase{"name_too_long", std::string(300, 'n') + ".png",
                                     "der Name ist zu lang"},
                      UnwritableCase{"missing_folder", "fehlt/a.png",
                                     "das Verzeichnis oder die Datei gibt es nicht"},
                      UnwritableCase{"link_into_missing_folder", "ins-leere.png",
                                     "das Verzeichnis oder die Datei gibt es nicht"},
                      UnwritableCase{"file_as_folder", "datei/a.png",
                                     "ein Teil des Pfades ist kein Verzeichnis"}),
    [](const ::testing::TestParamInfo<UnwritableCase>& c) { return c.param.name; });

// Runs a shell script in a private mount namespace, where it may mount a small file system.
// Nothing when the machine does not allow one (it needs root).
std::optional<ProcessResult> inPrivateMounts(const std::string& script,
                                             const std::string& workDir) {
    const ProcessResult probe =
        runProgram({"/usr/bin/unshare", "-m", "/bin/sh", "-c",
                    "mount -t tmpfs -o size=16k none \"$1\"", "sh", workDir},
                   workDir);
    if (probe.exitCode != 0) {
        return std::nullopt;
    }
    return runProgram(
        {"/usr/bin/unshare", "-m", "/bin/sh", "-c", script, "sh", workDir, rendererBinary()},
        workDir);
}

TEST_F(OutputProcess, FullDiskKeepsTheOldFile) {
    // A 16 KiB tmpfs with the old picture on it; the new one needs more. Everything is looked
    // at inside the namespace, since the mount goes with it.
    const std::string script = R"(
        mount -t tmpfs -o size=16k none "$1" || exit 99
        cd "$1" && printf alt > bild.png
        "$2" --beispiel 1 --seed 1 --groesse 2000x2000 --iterationen 200000 -o bild.png
        echo "status $?"; ls -A; echo; cat bild.png)";
    const auto result = inPrivateMounts(script, m_path);
    if (!result) {
        GTEST_SKIP() << "kein privater Mount-Namensraum (unshare -m braucht root)";
    }
    EXPECT_EQ(result->out, "status 1\nbild.png\n\nalt");
    const std::string line = onlyLine(*result);
    EXPECT_NE(line.find("„bild.png“ kann nicht geschrieben werden (" + std::string(kDiskFull)),
              std::string::npos)
        << line;
}

TEST_F(OutputProcess, ReadOnlyFileSystemKeepsTheOldFile) {
    const std::string script = R"(
        mount -t tmpfs -o size=64k none "$1" || exit 99
        printf alt > "$1/bild.png" && mount -o remount,ro "$1" || exit 99
        cd "$1" && "$2" --beispiel 1 --seed 1 --iterationen 20000 -o bild.png
        echo "status $?"; ls -A; echo; cat bild.png)";
    const auto result = inPrivateMounts(script, m_path);
    if (!result) {
        GTEST_SKIP() << "kein privater Mount-Namensraum (unshare -m braucht root)";
    }
    EXPECT_EQ(result->out, "status 1\nbild.png\n\nalt");
    EXPECT_NE(onlyLine(*result).find("(das Dateisystem ist schreibgeschützt)"), std::string::npos)
        << result->err;
}

// Missing rights can only be shown to a user who lacks them: root has every right, so as root
// the renderer runs as "nobody".
struct RightsCase {
    const char* name;
    const char* target;
};

// Shown by name, so that the test's name in CTest stays readable and the same from run to run.
void PrintTo(const RightsCase& c, std::ostream* os) {
    *os << c.name;
}

class MissingRights : public OutputProcess, public ::testing::WithParamInterface<RightsCase> {};

TEST_P(MissingRights, KeepTheOldFile) {
    // "gesperrt" may not be written into; "nurlesen.png" is read-only; in the sticky folder
    // "klebrig" a file of another user may not be replaced (EPERM, not EACCES).
    ASSERT_EQ(chmod(m_path.c_str(), 0755), 0);
    ASSERT_EQ(mkdir(path("gesperrt").c_str(), 0755), 0);
    writeFile(path("gesperrt/alt.png"), "alt");
    writeFile(path("nurlesen.png"), "alt");
    ASSERT_EQ(chmod(path("nurlesen.png").c_str(), 0444), 0);
    ASSERT_EQ(mkdir(path("klebrig").c_str(), 0777), 0);
    ASSERT_EQ(chmod(path("klebrig").c_str(), 01777), 0);
    writeFile(path("klebrig/fremd.png"), "alt");
    ASSERT_EQ(chmod(path("klebrig/fremd.png").c_str(), 0666), 0);

    const std::string target = GetParam().target;
    Args argv;
    if (geteuid() == 0) {
        // Only the owner of the directory can let nobody in; the binary must be reachable.
        if (runProgram({"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups",
                        "/usr/bin/test", "-x", rendererBinary()},
                       "/")
                .exitCode != 0) {
            GTEST_SKIP() << "der Nutzer nobody erreicht " << rendererBinary() << " nicht";
        }
        argv = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
    } else if (std::string(GetParam().name) == "sticky_folder") {
        GTEST_SKIP() << "ohne root gehört keine Datei einem anderen Nutzer";
    }
    argv.push_back(rendererBinary());
    for (const std::string& arg : with(kSmall, {"-o", target})) {
        argv.push_back(arg);
    }
    const ProcessResult result = runProgram(argv, m_path);
    EXPECT_EQ(result.exitCode, 1) << result.err;
    EXPECT_NE(onlyLine(result).find("„" + target +
                                    "“ kann nicht geschrieben werden "
                                    "(keine Berechtigung)"),
              std::string::npos)
        << result.err;
    const std::string old = target == "gesperrt/neu.png" ? "gesperrt/alt.png" : target;
    EXPECT_EQ(fileBytes(path(old)), "alt");
    EXPECT_EQ(directoryEntries(QString::fromStdString(path("gesperrt"))),
              std::vector<std::string>{"alt.png"});
    EXPECT_EQ(directoryEntries(QString::fromStdString(path("klebrig"))),
              std::vector<std::string>{"fremd.png"});
}

INSTANTIATE_TEST_SUITE_P(OutputProcess, MissingRights,
                         ::testing::Values(RightsCase{"folder_without_rights", "gesperrt/neu.png"},
                                           RightsCase{"read_only_file", "nurlesen.png"},
                                           RightsCase{"sticky_folder", "klebrig/fremd.png"}),
                         [](const ::testing::TestParamInfo<RightsCase>& c) {
                             return c.param.name;
                         });

TEST_F(OutputProcess, SuffixChoosesTheFormat) {
    const ProcessResult jpeg = run(with(kSmall, {"-o", "bild.JPG"}));
    EXPECT_EQ(jpeg.exitCode, 0) << jpeg.err;
    const std::string bytes = fileBytes(path("bild.JPG"));
    EXPECT_TRUE(bytes.starts_with("\xFF\xD8\xFF")) << "no JPEG";
    QImageReader reader(QString::fromStdString(path("bild.JPG")));
    EXPECT_EQ(reader.format(), "jpeg");
    EXPECT_EQ(reader.size(), QSize(600, 533));
    EXPECT_EQ(bytes.find("--seed"), std::string::npos);  // only PNG carries the settings

    const ProcessResult bmp = run(with(kSmall, {"-o", "bild.bmp"}));
    EXPECT_EQ(bmp.exitCode, 0) << bmp.err;
    EXPECT_TRUE(fileBytes(path("bild.bmp")).starts_with("BM"));

    for (const char* refused : {"bild.gif", "bild.txt", "bild.png.bak"}) {
        const ProcessResult result = run(with(kSmall, {"-o", refused}));
        EXPECT_EQ(result.exitCode, 2) << refused;
        EXPECT_NE(onlyLine(result).find("Unbekannte Endung"), std::string::npos) << result.err;
    }
    // WebP is written where the image library has it, and refused with a hint where not.
    const ProcessResult webp = run(with(kSmall, {"-o", "bild.webp"}));
    if (QImageWriter::supportedImageFormats().contains("webp")) {
        EXPECT_EQ(webp.exitCode, 0) << webp.err;
        EXPECT_TRUE(fileBytes(path("bild.webp")).starts_with("RIFF"));
    } else {
        EXPECT_EQ(webp.exitCode, 2);
        EXPECT_NE(onlyLine(webp).find("qt6-image-formats-plugins"), std::string::npos);
    }
    const auto names = entries();
    EXPECT_EQ(std::count_if(names.begin(), names.end(),
                            [](const std::string& n) {
                                return n.starts_with("bild.g") || n.starts_with("bild.t") ||
                                       n.starts_with("bild.png");
                            }),
              0);
}

TEST_F(OutputProcess, LongValuesAreCutInMessages) {
    // 100 KiB: one argument may hold at most 128 KiB.
    const std::string huge(100 * 1024, '7');
    for (const Args& args :
         {Args{"--matrix", huge, "-o", "a.png"}, Args{"--hintergrund", huge, "-o", "a.png"},
          Args{"--fx", huge + ",0,0", "-o", "a.png"}}) {
        const ProcessResult result = run(args);
        EXPECT_EQ(result.exitCode, 2);
        const std::string line = onlyLine(result);
        EXPECT_LT(line.size(), 400u) << args[0];
        EXPECT_NE(line.find(std::string(40, '7') + "…"), std::string::npos) << line;
    }
}

TEST_F(OutputProcess, TerminalGetsAClosingLine) {
    // Standard error on a terminal: progress as the run goes, and one line at the end that
    // says where the picture went.
    int terminal = -1, side = -1;
    ASSERT_EQ(openpty(&terminal, &side, nullptr, nullptr, nullptr), 0);
    const pid_t child = fork();
    if (child == 0) {
        const int devNull = open("/dev/null", O_RDWR);
        if (chdir(m_path.c_str()) != 0 || dup2(devNull, 0) < 0 || dup2(devNull, 1) < 0 ||
            dup2(side, 2) < 0) {
            _exit(127);
        }
        const std::string binary = rendererBinary();
        execl(binary.c_str(), binary.c_str(), "--beispiel", "1", "--seed", "1", "--iterationen",
              "300000", "-o", "flocke.png", static_cast<char*>(nullptr));
        _exit(127);
    }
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
    const auto lines = linesOf(shown);
    ASSERT_FALSE(lines.empty());
    // The terminal turns "\n" into "\r\n".
    EXPECT_TRUE(std::regex_match(
        lines.back(),
        std::regex("flocke\\.png geschrieben: 600×533, 300 000 Durchläufe, \\d+,\\d+ s\r")))
        << lines.back();
}

TEST_F(OutputProcess, MissingMemoryIsNamed) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserviert selbst mehr Adressraum als die Grenze erlaubt";
#else
    // 16384 x 16384 pixels need 1 GiB; the address space is held to 512 MiB.
    const ProcessResult result = runProgram(
        {"/bin/sh", "-c", "ulimit -v 524288 && exec \"$0\" --groesse 16384x16384 -o a.png",
         rendererBinary()},
        m_path);
    EXPECT_EQ(result.exitCode, 2) << result.err;
    const std::string line = onlyLine(result);
    EXPECT_NE(line.find("16384x16384"), std::string::npos) << line;
    EXPECT_NE(line.find("1,0 GiB"), std::string::npos) << line;
    EXPECT_TRUE(entries().empty());
#endif
}

}  // namespace
}  // namespace fraktale::cli
