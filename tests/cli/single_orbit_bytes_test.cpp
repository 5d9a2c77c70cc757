// SPDX-License-Identifier: GPL-3.0-or-later
// The single-orbit renderer keeps its results: traces and pixels recorded before the poster
// mode came, for settings with and without recoveries.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QImage>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "picture/argument_text.h"
#include "renderer_process.h"

namespace fraktale::cli {
namespace {

using Args = std::vector<std::string>;

std::string sha256(QByteArrayView bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
}

// The decoded pixels, row after row as 0xFFRRGGBB: independent of how the encoder packs them.
std::string pixelHash(const QString& file) {
    const QImage image = QImage(file).convertToFormat(QImage::Format_RGB32);
    QByteArray rows;
    for (int y = 0; y < image.height(); ++y) {
        rows.append(reinterpret_cast<const char*>(image.constScanLine(y)),
                    static_cast<qsizetype>(image.width()) * 4);
    }
    return sha256(rows);
}

struct Recorded {
    const char* name;
    Args args;
    const char* traceHash;  // of the whole --spur output
    const char* pixelHash;  // of the picture -o writes
};

// Recorded with the renderer as it was before poster mode: every value here came from that
// build, never from the code under test.
const std::vector<Recorded> kRecorded = {
    {.name = "Beispiel1",
     .args = {"--beispiel", "1", "--seed", "1", "--iterationen", "200000"},
     .traceHash = "f5da6a1b5eec21384d709ec9c0ad4262ddc64492276e9c2cb457afafcab33860",
     .pixelHash = "0d8228c4f6d6fab940883c58983b4975a62ba276765b9d14fdbe53e7af907a19"},
    {.name = "Beispiel3Ringfarben",
     .args = {"--beispiel", "3", "--seed", "42", "--iterationen", "200000", "--farben"},
     .traceHash = "0382b4e17ce073d4f226f39c44087c15074a1065c86d16424d1150d437dfa9ca",
     .pixelHash = "796f5dc4c1a28a0c4c121518e9ed7d3712560dbd4370886834cc820429e797f5"},
    {.name = "Beispiel11",
     .args = {"--beispiel", "11", "--seed", "7", "--iterationen", "100000"},
     .traceHash = "dc6a87ace4483317d475c6e1ae9d603eb0dbe2395b0f6910014d94ddfb13501d",
     .pixelHash = "27f0be30a239ac83ae3d0d4eb4e8ba3a74b97418077761533ad33dbaf2e87ea5"},
    {.name = "Beispiel5Zufallsfarben",
     .args = {"--beispiel", "5", "--farbmodus", "zufall", "--seed", "9", "--iterationen", "100000"},
     .traceHash = "3dceaddeb2776bc2901245b7a969b7f7e30eea0dd30ac2f3798590d631cf50ee",
     .pixelHash = "28270a84d366eab8cc19edee59914a51db66637a790ace32cee74eb3ed3e63db"},
    // 49 recoveries in 100000 passes, each clearing the picture.
    {.name = "SelteneFehlerbehandlung",
     .args = {"--matrix", "1", "--formel", "1", "--fx", "0.5,0,0", "--fy", "0,0.5,0", "--fz",
              "0,0,2.2", "--seed", "3", "--iterationen", "100000"},
     .traceHash = "6ddd62cd26ad213508f7afd717a828606da2b88a7b31dd4c0a52aad47db9ad2c",
     .pixelHash = "ee82eda1fec9d7cf81d2b1dfe3a76aa503eaba4836289d8e48d7ba92a4010ecd"},
};

void PrintTo(const Recorded& recorded, std::ostream* out) {
    *out << recorded.name;
}

class SingleOrbitBytes : public ::testing::TestWithParam<Recorded> {};

TEST_P(SingleOrbitBytes, TraceAndPixelsAsRecorded) {
    const Recorded& recorded = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Args& extra : std::vector<Args>{{}, {"--bahnen", "1"}}) {
        Args traced = recorded.args;
        traced.insert(traced.end(), extra.begin(), extra.end());
        Args pictured = traced;
        traced.push_back("--spur");
        pictured.insert(pictured.end(), {"-o", "bild.png"});
        const auto trace = testing_support::runRenderer(traced, dir.path());
        ASSERT_EQ(trace.exitCode, 0) << trace.err;
        EXPECT_EQ(sha256(QByteArrayView(trace.out.data(), std::ssize(trace.out))),
                  recorded.traceHash)
            << joinArguments(traced);
        const auto picture = testing_support::runRenderer(pictured, dir.path());
        ASSERT_EQ(picture.exitCode, 0) << picture.err;
        EXPECT_EQ(pixelHash(dir.filePath(QStringLiteral("bild.png"))), recorded.pixelHash)
            << joinArguments(pictured);
    }
}

INSTANTIATE_TEST_SUITE_P(Recorded, SingleOrbitBytes, ::testing::ValuesIn(kRecorded),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace fraktale::cli
