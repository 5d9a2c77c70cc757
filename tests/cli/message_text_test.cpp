// SPDX-License-Identifier: GPL-3.0-or-later
// The renderer's own words: reasons for system errors, and names and values in one line.
#include <gtest/gtest.h>

#include <cerrno>
#include <ostream>
#include <string>

#include "picture/message_text.h"
#include "picture/system_error.h"

namespace fraktale::cli {
namespace {

struct ReasonCase {
    const char* name;
    int errorNumber;
    const char* reason;
};

void PrintTo(const ReasonCase& c, std::ostream* os) {
    *os << c.name;
}

class Reason : public ::testing::TestWithParam<ReasonCase> {};

TEST_P(Reason, IsGerman) {
    EXPECT_EQ(systemErrorReason(GetParam().errorNumber), GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    SystemError, Reason,
    ::testing::Values(ReasonCase{"ENOSPC", ENOSPC, "kein Platz mehr auf dem Datenträger"},
                      ReasonCase{"EDQUOT", EDQUOT, "das Speicherkontingent (Quota) ist erschöpft"},
                      ReasonCase{"EACCES", EACCES, "keine Berechtigung"},
                      ReasonCase{"EPERM", EPERM, "keine Berechtigung"},
                      ReasonCase{"EROFS", EROFS, "das Dateisystem ist schreibgeschützt"},
                      ReasonCase{"ENAMETOOLONG", ENAMETOOLONG, "der Name ist zu lang"},
                      ReasonCase{"ENOENT", ENOENT, "das Verzeichnis oder die Datei gibt es nicht"},
                      ReasonCase{"ENOTDIR", ENOTDIR, "ein Teil des Pfades ist kein Verzeichnis"},
                      ReasonCase{"EPIPE", EPIPE,
                                 "der Leser am anderen Ende hat die Pipe geschlossen"},
                      ReasonCase{"EISDIR", EISDIR, "ein Verzeichnis dieses Namens besteht"},
                      // Any other shows the error's symbol, which reads the same in every language.
                      ReasonCase{"other", EXDEV, "Systemfehler EXDEV"},
                      ReasonCase{"unknown", 99999, "Systemfehler 99999"}),
    [](const ::testing::TestParamInfo<ReasonCase>& c) { return std::string(c.param.name); });

TEST(MessageText, OneLineEscapesWhatIsNoText) {
    EXPECT_EQ(oneLine("a\nb\tc\x7f"), "a?b?c?");
    EXPECT_EQ(oneLine("a\xff.png"), "a\\xFF.png");
    EXPECT_EQ(oneLine("grün „x“ 😀"), "grün „x“ 😀");  // two, three and four bytes
    // Broken sequences: a lead byte without its follower, an overlong form, a surrogate, and
    // a code beyond U+10FFFF.
    EXPECT_EQ(oneLine("\xc3"), "\\xC3");
    EXPECT_EQ(oneLine("\xc3("), "\\xC3(");
    EXPECT_EQ(oneLine("\xc0\xaf"), "\\xC0\\xAF");
    EXPECT_EQ(oneLine("\xe0\x80\xaf"), "\\xE0\\x80\\xAF");
    EXPECT_EQ(oneLine("\xed\xa0\x80"), "\\xED\\xA0\\x80");
    EXPECT_EQ(oneLine("\xf4\x90\x80\x80"), "\\xF4\\x90\\x80\\x80");
    EXPECT_EQ(oneLine("\xf0\x9f\x98"), "\\xF0\\x9F\\x98");
    // The last code point there is stays; lead bytes beyond it are no UTF-8 at all.
    EXPECT_EQ(oneLine("\xf4\x8f\xbf\xbf"), "\xf4\x8f\xbf\xbf");
    EXPECT_EQ(oneLine("\xf5\x80\x80\x80"), "\\xF5\\x80\\x80\\x80");
    EXPECT_EQ(oneLine("\xf8\x88\x80\x80"), "\\xF8\\x88\\x80\\x80");
    // What it gives back stays as it is.
    EXPECT_EQ(oneLine(oneLine("a\xff\n")), oneLine("a\xff\n"));
}

TEST(MessageText, NamesStayWholeValuesAreCut) {
    const std::string longName(300, 'n');
    EXPECT_EQ(quotedName(longName), "„" + longName + "“");
    EXPECT_EQ(quotedName("a\nb"), "„a?b“");
    EXPECT_EQ(quotedValue(std::string(40, 'v')), "„" + std::string(40, 'v') + "“");
    EXPECT_EQ(quotedValue(std::string(41, 'v')), "„" + std::string(40, 'v') + "…“");
    // The cut never splits a character: "ä" takes bytes 40 and 41.
    EXPECT_EQ(quotedValue(std::string(39, 'v') + "äx"), "„" + std::string(39, 'v') + "…“");
}

}  // namespace
}  // namespace fraktale::cli
