// SPDX-License-Identifier: GPL-3.0-or-later
// The examples table that the renderer and the window use against the examples window's text:
// each example's first settings, read from the text as a decimal-comma window reads them.
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <array>
#include <optional>

#include "engine/coefficients.h"
#include "engine/examples.h"
#include "examples_text.h"

using namespace fraktale;

namespace {

const NumberFormat kGerman = NumberFormat::german();

// What the examples text says of one example's first settings.
struct Described {
    int number = 0;
    QString name;
    int matrix = 0, formula = 0;
    bool eigen = false, wechsel = false, zyklisch = false;
    std::optional<double> symmetry, xScale, yScale;       // example 4 names none
    std::array<std::array<double, 3>, kGridRows> grid{};  // f(x), f(y), f(z), a
};

double readNumber(const QString& text) {
    const auto value = readDouble(text.toStdString(), kGerman);
    if (!value) {
        qFatal("no number: %s", qPrintable(text));
    }
    return *value;
}

// One grid row's three values: "[ 5 ]  [ 0 ]  [ 0 ]   ==> ..." or "0.6 0.7 0.2" or "-1  0   1".
std::array<double, 3> rowValues(QString values) {
    values = values.section(QStringLiteral("==>"), 0, 0);
    values.remove(u'[').remove(u']');
    const QStringList parts = values.split(u' ', Qt::SkipEmptyParts);
    if (parts.size() != 3) {
        qFatal("not three values: %s", qPrintable(values));
    }
    return {readNumber(parts[0]), readNumber(parts[1]), readNumber(parts[2])};
}

// The examples' blocks lie between the separator lines; within one, the first row of each grid
// label belongs to the first settings (example 1 gives a second a-row to try afterwards).
std::vector<Described> describedExamples() {
    const QString separator(56, u'=');
    const QStringList lines = examplesText().split(QStringLiteral("\r\n"));
    const QRegularExpression header(QStringLiteral(
        R"(^(\d+)\)\s+Matrix (\d+), Formel (\d+), Eigen ([01]), Wechsel ([01]), Zyklisch ([01]),$)"));
    const QRegularExpression scales(
        QStringLiteral(R"(^\s+Symmetrie (\d+), x-Scala=(\S+) / y-Scala=(\S+)$)"));
    const QRegularExpression row(QStringLiteral(R"(^\s+(f\(x\)|f\(y\)|f\(z\)|a):(.*)$)"));
    const QStringList labels{QStringLiteral("f(x)"), QStringLiteral("f(y)"), QStringLiteral("f(z)"),
                             QStringLiteral("a")};

    std::vector<Described> described;
    for (qsizetype i = 0; i + 2 < lines.size(); ++i) {
        if (lines[i] != separator) {
            continue;
        }
        const auto head = header.match(lines[i + 2]);
        if (!head.hasMatch()) {
            continue;  // the closing separator
        }
        Described example;
        example.name = lines[i + 1].trimmed();
        example.number = head.captured(1).toInt();
        example.matrix = head.captured(2).toInt();
        example.formula = head.captured(3).toInt();
        example.eigen = head.captured(4) == u'1';
        example.wechsel = head.captured(5) == u'1';
        example.zyklisch = head.captured(6) == u'1';
        std::array<bool, kGridRows> seen{};
        for (qsizetype j = i + 3; j < lines.size() && lines[j] != separator; ++j) {
            if (const auto m = scales.match(lines[j]); m.hasMatch()) {
                example.symmetry = readNumber(m.captured(1));
                example.xScale = readNumber(m.captured(2));
                example.yScale = readNumber(m.captured(3));
            } else if (const auto r = row.match(lines[j]); r.hasMatch()) {
                const auto k = static_cast<std::size_t>(labels.indexOf(r.captured(1)));
                if (!seen[k]) {
                    seen[k] = true;
                    example.grid[k] = rowValues(r.captured(2));
                }
            }
        }
        if (seen != std::array<bool, kGridRows>{true, true, true, true}) {
            qFatal("example %d lacks a grid row", example.number);
        }
        described.push_back(example);
    }
    return described;
}

}  // namespace

class TstExamplesTable : public QObject {
    Q_OBJECT

private slots:
    void everyExampleOfTheTextIsInTheTable();
    void firstSettingsAsTheTextGivesThem_data();
    void firstSettingsAsTheTextGivesThem();
};

void TstExamplesTable::everyExampleOfTheTextIsInTheTable() {
    const std::vector<Described> described = describedExamples();
    QCOMPARE(qsizetype(described.size()), qsizetype(kExampleCount));
    QCOMPARE(qsizetype(examples().size()), qsizetype(kExampleCount));
    for (int n = 1; n <= kExampleCount; ++n) {
        QCOMPARE(described[std::size_t(n - 1)].number, n);
        QCOMPARE(example(n).number, n);
        QVERIFY(&examples()[std::size_t(n - 1)] == &example(n));
    }
}

void TstExamplesTable::firstSettingsAsTheTextGivesThem_data() {
    QTest::addColumn<int>("number");
    for (const Described& described : describedExamples()) {
        QTest::addRow("%d %s", described.number, qPrintable(described.name)) << described.number;
    }
}

// The settings an example enters, as number text of a decimal-comma window, read back as that
// window reads them, against what the text gives.
void TstExamplesTable::firstSettingsAsTheTextGivesThem() {
    QFETCH(int, number);
    const std::vector<Described> all = describedExamples();
    const Described& text = all[std::size_t(number - 1)];
    const Example& chosen = example(number);
    QCOMPARE(QString::fromUtf8(chosen.name.data(), qsizetype(chosen.name.size())), text.name);

    Settings settings;
    settings.Farb_Typ = 9;  // an example leaves the colour mode and the ring colours alone
    settings.Farbe = true;
    settings.text(Field::txt_x_Start) = "0,5";
    applyExample(settings, chosen, kGerman);
    const auto entered = [&](Field field) {
        return readNumber(QString::fromStdString(settings.text(field)));
    };

    QCOMPARE(settings.Matrix_Nr, text.matrix);
    QCOMPARE(settings.Fktn, text.formula);
    QCOMPARE(settings.Eigen, text.eigen);
    QCOMPARE(settings.Wechsel, text.wechsel);
    QCOMPARE(settings.Zykl, text.zyklisch);
    QCOMPARE(settings.Farb_Typ, 9);
    QCOMPARE(settings.Farbe, true);
    QCOMPARE(QString::fromStdString(settings.text(Field::txt_x_Start)), QStringLiteral("0,5"));

    if (text.symmetry) {
        QCOMPARE(entered(Field::txt_sym), *text.symmetry);
        QCOMPARE(entered(Field::txt_x_scala), *text.xScale);
        QCOMPARE(entered(Field::txt_y_scala), *text.yScale);
    } else {
        // Named nowhere: the user keeps what the example before left in the fields.
        const Described& before = all[std::size_t(number - 2)];
        QVERIFY(before.symmetry.has_value());
        QCOMPARE(entered(Field::txt_sym), *before.symmetry);
        QCOMPARE(entered(Field::txt_x_scala), *before.xScale);
        QCOMPARE(entered(Field::txt_y_scala), *before.yScale);
    }
    for (std::size_t row = 0; row < kGridRows; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Field field = gridRow(row)[column].field;
            QVERIFY2(entered(field) == text.grid[row][column], fieldInfo(field).objectName.data());
        }
    }
}

QTEST_MAIN(TstExamplesTable)
#include "tst_examples_table.moc"
