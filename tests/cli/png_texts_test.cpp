// SPDX-License-Identifier: GPL-3.0-or-later
// The settings reader against hostile pictures: it refuses each with one German sentence and
// never allocates what a chunk merely claims; and every text survives exactly.
#include <gtest/gtest.h>

#include <ostream>

#include <sys/resource.h>

#include <array>
#include <string>
#include <vector>

#include "picture/png_texts.h"
#include "png_builder.h"

namespace fraktale::cli {
namespace {

using namespace testing_support;

constexpr std::array<std::string_view, 2> kKeys{"Software", "Optionen"};

PictureTexts parse(const std::string& bytes) {
    return parsePictureTexts(bytes, "bild.png", kKeys);
}

const std::string kSoftware = textChunk("Software", "fraktale-render 0.1.0");

struct HostileCase {
    const char* name;
    std::string bytes;
    const char* mentions;  // what the one sentence says of the picture
};

// Shown by name, so that the test's name in CTest stays readable and the same from run to run.
void PrintTo(const HostileCase& c, std::ostream* os) {
    *os << c.name;
}

class HostilePicture : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostilePicture, IsRefusedWithOneSentence) {
    const HostileCase& c = GetParam();
    const PictureTexts read = parse(c.bytes);
    EXPECT_FALSE(read.texts);
    EXPECT_NE(read.error.find("„bild.png“"), std::string::npos) << read.error;
    EXPECT_NE(read.error.find(c.mentions), std::string::npos) << read.error;
    EXPECT_EQ(read.error.find('\n'), std::string::npos);
}

std::string withBadChecksum(std::string png) {
    const auto at = png.find("tEXt");
    png[at + 6] ^= 1;  // a byte of the key; the checksum no longer fits
    return png;
}

std::string claimingLength(std::string_view type, std::uint32_t length) {
    // The chunk says it holds 2 GiB and the file ends right after it: nothing is there to read.
    return kPngSignature + pngWith("").substr(8, 25) + bigEndian32(length) + std::string(type) +
           "only a few bytes";
}

const std::string kGood = pngWith(kSoftware + textChunk("Optionen", "--matrix 2"));
const std::string kMiB(kMaxPictureText, 'x');

INSTANTIATE_TEST_SUITE_P(
    PngTexts, HostilePicture,
    ::testing::Values(
        HostileCase{"empty", "", "keine PNG-Datei"},
        HostileCase{"other_format", "GIF89a\1\0\1\0", "keine PNG-Datei"},
        HostileCase{"signature_only", kPngSignature, "unvollständig"},
        HostileCase{"cut_in_a_chunk", kGood.substr(0, kGood.size() / 2), "unvollständig"},
        HostileCase{"cut_before_the_end", kGood.substr(0, kGood.size() - 12), "unvollständig"},
        HostileCase{"bad_checksum", withBadChecksum(kGood), "Prüfsumme des Blocks tEXt"},
        HostileCase{"no_header_first", kPngSignature + kSoftware + pngChunk("IEND", ""),
                    "IHDR fehlt"},
        HostileCase{"text_claims_2_GiB", claimingLength("tEXt", 0x7FFFFFFF), "unvollständig"},
        HostileCase{"data_claims_4_GiB", claimingLength("IDAT", 0xFFFFFFFF), "ungültiger Block"},
        HostileCase{"length_beyond_the_format", claimingLength("IDAT", 0x80000000),
                    "ungültiger Block"},
        HostileCase{"chunk_type_no_letters", claimingLength("\x01\x02\x03\x04", 4),
                    "ungültiger Block"},
        HostileCase{"options_twice",
                    pngWith(kSoftware + textChunk("Optionen", "--matrix 2") +
                            textChunk("Optionen", "--formel 3")),
                    "mehrfach"},
        HostileCase{"text_bomb", pngWith(kSoftware + packedTextChunk("Optionen", kMiB + "x")),
                    "zu lang (mehr als 1 MiB)"},
        HostileCase{"international_text_bomb",
                    pngWith(kSoftware + internationalTextChunk("Optionen", kMiB + "x", true)),
                    "zu lang"},
        HostileCase{"plain_text_over_1_MiB",
                    pngWith(kSoftware + textChunk("Optionen", kMiB + std::string(2000, 'x'))),
                    "zu lang"},
        HostileCase{"broken_packing",
                    pngWith(kSoftware +
                            pngChunk("zTXt", std::string("Optionen\0\0", 10) + "no zlib stream")),
                    "lässt sich nicht entpacken"},
        HostileCase{"unknown_packing",
                    pngWith(kSoftware + pngChunk("zTXt", std::string("Optionen\0\7", 10) +
                                                             zlibPacked("--matrix 2"))),
                    "unbekannt gepackt"}),
    [](const ::testing::TestParamInfo<HostileCase>& c) { return std::string(c.param.name); });

TEST(PngTexts, TextsSurviveExactly) {
    // Blanks, tabs and line breaks as they were written, in every kind of text chunk; Latin-1
    // comes back as UTF-8.
    const std::string text = "--fx '5\t,  0' --a ' 1  ,0,0 '\n  x";
    for (const std::string& chunk : {textChunk("Optionen", text), packedTextChunk("Optionen", text),
                                     internationalTextChunk("Optionen", text, false),
                                     internationalTextChunk("Optionen", text, true)}) {
        const PictureTexts read = parse(pngWith(kSoftware + chunk));
        ASSERT_TRUE(read.texts) << read.error;
        EXPECT_EQ(read.texts->at("Optionen"), text);
        EXPECT_EQ(read.texts->at("Software"), "fraktale-render 0.1.0");
    }
    const PictureTexts latin1 = parse(pngWith(textChunk("Optionen", "gr\xfcn")));
    ASSERT_TRUE(latin1.texts);
    EXPECT_EQ(latin1.texts->at("Optionen"), "grün");
    // International text is UTF-8 already.
    for (const bool packed : {false, true}) {
        const PictureTexts utf8 =
            parse(pngWith(internationalTextChunk("Optionen", "grün", packed)));
        ASSERT_TRUE(utf8.texts);
        EXPECT_EQ(utf8.texts->at("Optionen"), "grün");
    }
}

TEST(PngTexts, OnlyTheWantedKeysAreKept) {
    // Other texts may be long or repeated: they are checked and skipped, never kept.
    const PictureTexts read = parse(
        pngWith(textChunk("Comment", kMiB + kMiB) + textChunk("Comment", "again") + kSoftware));
    ASSERT_TRUE(read.texts) << read.error;
    EXPECT_EQ(read.texts->size(), 1u);
    EXPECT_EQ(read.texts->count("Software"), 1u);
}

TEST(PngTexts, SmallChunksAreReadWhole) {
    // An sRGB chunk holds one byte; an empty text is a text too.
    const PictureTexts read = parse(
        pngWith(pngChunk("sRGB", std::string(1, '\0')) + kSoftware + textChunk("Optionen", "")));
    ASSERT_TRUE(read.texts) << read.error;
    EXPECT_EQ(read.texts->at("Optionen"), "");
}

TEST(PngTexts, ExactlyOneMiBIsTaken) {
    const PictureTexts read = parse(pngWith(packedTextChunk("Optionen", kMiB)));
    ASSERT_TRUE(read.texts) << read.error;
    EXPECT_EQ(read.texts->at("Optionen").size(), kMaxPictureText);
}

TEST(PngTexts, MissingFileNamesTheReason) {
    const PictureTexts read = readPictureTexts("/nicht/da.png", kKeys);
    EXPECT_FALSE(read.texts);
    EXPECT_EQ(read.error,
              "Das Bild „/nicht/da.png“ kann nicht gelesen werden (das Verzeichnis "
              "oder die Datei gibt es nicht)");
}

}  // namespace
}  // namespace fraktale::cli
