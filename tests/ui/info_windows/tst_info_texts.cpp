// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the rules, examples and matrix texts against the line tables they were written from.
#include "examples_text.h"
#include "matrix_text.h"
#include "rules_text.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>

using fraktale::examplesText;
using fraktale::rulesText;

namespace {

// Both texts break their lines with CR LF only, so every split uses this.
const QString kCrLf = QStringLiteral("\r\n");

// A text ending in CR LF yields a final empty element, which is why the rules' last line has
// length 0 and counts toward its 42 lines.
QStringList linesOf(const QString& text) {
    return text.split(kCrLf);
}

}  // namespace

// Each slot that has a _data companion runs once per row of that companion, and the rows' columns
// are read back with QFETCH.
class TstInfoTexts : public QObject {
    Q_OBJECT

private slots:
    void breaksAndTotals_data();
    void breaksAndTotals();
    void lineLengths_data();
    void lineLengths();
    void lines_data();
    void lines();
    void trailingSpaces_data();
    void trailingSpaces();
    void examplesStructure();
    void matrixText_data();
    void matrixText();
};

void TstInfoTexts::breaksAndTotals_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<QString>("ending");

    // The rules end on an empty line, the examples on a line holding one space.
    QTest::newRow("rules") << rulesText() << 1894 << 42
                           << QStringLiteral("Funktionen verändern\r\n");
    QTest::newRow("examples") << examplesText() << 4377 << 111 << QStringLiteral("=====\r\n \r\n ");
}

void TstInfoTexts::breaksAndTotals() {
    QFETCH(QString, text);
    QFETCH(int, length);
    QFETCH(int, lineCount);
    QFETCH(QString, ending);

    // QString size counts UTF-16 units, so each umlaut or ß adds one to the total.
    QCOMPARE(text.size(), length);
    // Splitting on CR LF gives one more part than there are breaks, so 42 lines means 41 CR LF
    // pairs.
    QCOMPARE(linesOf(text).size(), lineCount);
    // Every break is CR LF: no lone CR or LF anywhere.
    QCOMPARE(text.count(QLatin1Char('\r')), lineCount - 1);
    QCOMPARE(text.count(QLatin1Char('\n')), lineCount - 1);
    // Both texts open with two empty lines.
    QVERIFY(text.startsWith(QStringLiteral("\r\n\r\n")));
    QVERIFY(text.endsWith(ending));
}

void TstInfoTexts::lineLengths_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("lengths");

    // clang-format off
    QTest::newRow("rules") << rulesText() << QList<int>{
        0, 0, 19, 0, 38, 30, 54, 106, 82, 85, 57, 42, 39, 58, 35, 15, 68, 5, 66, 82, 41, 69, 71,
        73, 73, 53, 0, 37, 80, 0, 31, 69, 12, 18, 41, 41, 41, 41, 0, 62, 78, 0};
    // One length per line of the examples, 111 in all. The 56s are the separator lines and the 1s
    // are the lines holding one space.
    QTest::newRow("examples") << examplesText() << QList<int>{
        0, 0, 26, 0, 55, 42, 55, 55, 54, 44, 56, 16, 55, 46, 31, 31, 31, 71, 0, 52, 52, 56, 9, 55,
        46, 31, 31, 31, 81, 1, 52, 56, 11, 55, 46, 31, 31, 31, 81, 1, 52, 56, 12, 55, 31, 31, 31,
        82, 1, 52, 56, 11, 55, 46, 31, 31, 31, 70, 56, 12, 55, 48, 31, 31, 31, 75, 75, 48, 56, 17,
        55, 48, 17, 17, 17, 70, 56, 10, 55, 48, 17, 17, 17, 46, 56, 19, 55, 48, 17, 17, 17, 46, 56,
        17, 55, 46, 17, 17, 17, 46, 56, 14, 55, 46, 23, 23, 23, 46, 56, 1, 1};
    // clang-format on
}

void TstInfoTexts::lineLengths() {
    QFETCH(QString, text);
    QFETCH(QList<int>, lengths);

    QList<int> actual;
    for (const QString& line : linesOf(text)) {
        actual << line.size();
    }
    // The whole list is compared at once, so any change in line count or in the length of any line
    // fails.
    QCOMPARE(actual, lengths);
}

void TstInfoTexts::lines_data() {
    // Line numbers in these rows are 1-based, matching the trailing space and separator lists.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("line");

    // Lines with umlauts and ß, odd spellings, and leading, doubled or trailing spaces.
    // clang-format off
    QTest::newRow("rules 3 title") << rulesText() << 3 << QStringLiteral("Varno'sche Fraktale");
    QTest::newRow("rules 8 longest") << rulesText() << 8 << QStringLiteral("Aktivieren Sie Farben ==> Nova, manchmal sollten Sie länger warten, da sich erst später Strukturen ergeben");
    QTest::newRow("rules 16") << rulesText() << 16 << QStringLiteral("Strichmännchen:");
    QTest::newRow("rules 24 double space") << rulesText() << 24 << QStringLiteral("größere Skala: erst Halt  aktivieren, dann Skala-x und Skala-y auf 20 zB.");
    QTest::newRow("rules 25 trailing space") << rulesText() << 25 << QStringLiteral("Sollte das Fraktal nur verschoben sein, so koennen Sie es mit dem Offset ");
    QTest::newRow("rules 26 double space") << rulesText() << 26 << QStringLiteral("versetzen, zB: Skala = 4, Offset-x:  -3, Offset-y = 1");
    QTest::newRow("rules 29 double space") << rulesText() << 29 << QStringLiteral("M = 5, F = 5, x=y=z=(0,0,0), a=-1,2,-1  (a variieren!) Waehlen Sie Skala 10 dazu");
    QTest::newRow("rules 32") << rulesText() << 32 << QStringLiteral("Waehlen Sie im Menue: Eigen = 1, Zykl = 0,Wechsel = 0, Skala x,y = 10");
    QTest::newRow("rules 35 indented") << rulesText() << 35 << QStringLiteral("         m11 = 5,    m12 = 0,     m13 = 0");
    QTest::newRow("rules 38 indented") << rulesText() << 38 << QStringLiteral("         m10 = 5,    m20 = 0,     m30 = 0");
    QTest::newRow("rules 41 last text") << rulesText() << 41 << QStringLiteral("Mit der Symmetrie können Sie die Vielfachheit bei einigen Funktionen verändern");
    QTest::newRow("examples 3 title") << examplesText() << 3 << QStringLiteral("Das Schneeflocken-Programm");
    QTest::newRow("examples 10") << examplesText() << 10 << QStringLiteral("Symmetrie nach Halt verändern, das ergibt...");
    QTest::newRow("examples 13") << examplesText() << 13 << QStringLiteral("1)  Matrix 2, Formel 7, Eigen 1, Wechsel 0, Zyklisch 0,");
    QTest::newRow("examples 18") << examplesText() << 18 << QStringLiteral("    a:      [ 1 ]  [ 0 ]  [ 0 ]   ==> Start, warten, Halt, a verändern:");
    QTest::newRow("examples 30 one space") << examplesText() << 30 << QStringLiteral(" ");
    QTest::newRow("examples 52") << examplesText() << 52 << QStringLiteral("    Fußball");
    QTest::newRow("examples 67 34 spaces") << examplesText() << 67 << QStringLiteral("                                  Symmetrie 3! Wechsel! Formel 5 wählen ==>");
    QTest::newRow("examples 68 34 spaces") << examplesText() << 68 << QStringLiteral("                                  Strichmännchen");
    QTest::newRow("examples 96") << examplesText() << 96 << QStringLiteral("    Symmetrie 3, x-Scala=10,00 / y-Scala=10,00");
    QTest::newRow("examples 102") << examplesText() << 102 << QStringLiteral("    Düsenjäger");
    QTest::newRow("examples 105") << examplesText() << 105 << QStringLiteral("    f(x):   0.6 0.7 0.2");
    QTest::newRow("examples 108") << examplesText() << 108 << QStringLiteral("    a:  -1  0   1   ==> Start, warten, Farben!");
    QTest::newRow("examples 111 last") << examplesText() << 111 << QStringLiteral(" ");
    // clang-format on
}

void TstInfoTexts::lines() {
    QFETCH(QString, text);
    QFETCH(int, number);
    QFETCH(QString, line);

    // The 1-based number is converted to an index here.
    QCOMPARE(linesOf(text).at(number - 1), line);
}

void TstInfoTexts::trailingSpaces_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("numbers");

    QTest::newRow("rules") << rulesText() << QList<int>{25};
    QTest::newRow("examples") << examplesText() << QList<int>{30, 40, 49, 110, 111};
}

void TstInfoTexts::trailingSpaces() {
    QFETCH(QString, text);
    QFETCH(QList<int>, numbers);

    QList<int> actual;
    const QStringList lines = linesOf(text);
    for (int i = 0; i < lines.size(); ++i) {
        // Numbers are collected 1-based to compare with the lists above.
        if (lines.at(i).endsWith(QLatin1Char(' '))) {
            actual << i + 1;
        }
    }
    QCOMPARE(actual, numbers);
}

// Each example: separator, indented name, then "n)" padded to four columns.
void TstInfoTexts::examplesStructure() {
    // The names in example order. Name k follows separator k.
    const QStringList names = {
        QStringLiteral("Dreiecks-Flocke"), QStringLiteral("Orchidee"),
        QStringLiteral("Zahnrad"),         QStringLiteral("Ornament"),
        QStringLiteral("Fußball"),         QStringLiteral("Spiralen"),
        QStringLiteral("Schmetterling"),   QStringLiteral("Fliege"),
        QStringLiteral("Silberfischchen"), QStringLiteral("Libellenlarve"),
        QStringLiteral("Düsenjäger"),
    };
    const QList<int> separatorLines = {11, 22, 32, 42, 51, 59, 69, 77, 85, 93, 101, 109};
    const QString separator(56, QLatin1Char('='));
    const QStringList lines = linesOf(examplesText());

    QList<int> actualSeparators;
    for (int i = 0; i < lines.size(); ++i) {
        // A line counts as a separator when it is non-empty and made only of '='. The contains
        // check excludes empty lines, whose count and size are both 0. Each such line must be
        // exactly 56 signs.
        if (lines.at(i).contains(QLatin1Char('=')) &&
            lines.at(i).count(QLatin1Char('=')) == lines.at(i).size()) {
            QCOMPARE(lines.at(i), separator);
            actualSeparators << i + 1;
        }
    }
    QCOMPARE(actualSeparators, separatorLines);

    for (int k = 0; k < names.size(); ++k) {
        // The 1-based separator number, used as a 0-based index, points at the line just after the
        // separator.
        const int nameIndex = separatorLines.at(k);  // the line after the separator, 0-based
        const QString indent(k < 2 ? 1 : 4, QLatin1Char(' '));
        QCOMPARE(lines.at(nameIndex), indent + names.at(k));
        const QString number = QString::number(k + 1) + QLatin1Char(')');
        // leftJustified(4) pads "1)" to "1)  " and "10)" to "10) ", so "Matrix " starts in the
        // fifth column for every example.
        QVERIFY(lines.at(nameIndex + 1).startsWith(number.leftJustified(4) + "Matrix "));
    }
}

void TstInfoTexts::matrixText_data() {
    // Each row pairs a matrix number with its full expected text, starting with CR LF and using CR
    // LF between lines, with no break at the end.
    QTest::addColumn<int>("matrixNr");
    QTest::addColumn<QString>("text");

    // clang-format off
    QTest::newRow("1") << 1 << QStringLiteral(
        "\r\nMatrix 1:"
        "\r\n u = m11 z1 * x  m12 z2 * y  m13 z3 * z  m10 * zz"
        "\r\n v = m21 z2 * x  m22 z3 * y  m23 z1 * z  m20 * zz"
        "\r\n w = m31 z3 * x  m32 z1 * y  m33 z2 * z  m30 * zz");
    QTest::newRow("2 shares u with 1") << 2 << QStringLiteral(
        "\r\nMatrix 2:"
        "\r\n u = m11 z1 * x  m12 z2 * y  m13 z3 * z  m10 * zz"
        "\r\n v = m21 z1 * x  m22 z2 * y  m23 z3 * z  m20 * zz"
        "\r\n w = m31 z1 * x  m32 z2 * y  m33 z3 * z  m30 * zz");
    QTest::newRow("3") << 3 << QStringLiteral(
        "\r\nMatrix 3:"
        "\r\n u = m11 z1 * x  m12 z2 * x  m13 z3 * x  m10 * zz"
        "\r\n v = m21 z2 * y  m22 z3 * y  m23 z1 * y  m20 * zz"
        "\r\n w = m31 z3 * z  m32 z1 * z  m33 z2 * z  m30 * zz");
    QTest::newRow("4 shares u with 3") << 4 << QStringLiteral(
        "\r\nMatrix 4:"
        "\r\n u = m11 z1 * x  m12 z2 * x  m13 z3 * x  m10 * zz"
        "\r\n v = m21 z1 * y  m22 z2 * y  m23 z3 * y  m20 * zz"
        "\r\n w = m31 z1 * z  m32 z2 * z  m33 z3 * z  m30 * zz");
    QTest::newRow("5") << 5 << QStringLiteral(
        "\r\nMatrix 5:"
        "\r\n u = (m11 z1 + m12 z1 + m13 z1) * x  m10 * zz"
        "\r\n v = (m21 z2 + m22 z2 + m23 z2) * y  m20 * zz"
        "\r\n w = (m31 z3 + m32 z3 + m33 z3) * z  m30 * zz");
    // Matrix 6's heading keeps its semicolon and must be returned exactly so.
    QTest::newRow("6 with semicolon") << 6 << QStringLiteral(
        "\r\nMatrix; 6:"
        "\r\n u = m11 z1 * x + m10"
        "\r\n v = m21 z2 * y + m20"
        "\r\n w = m31 z3 * z + m30");
    // clang-format on
    QTest::newRow("0 empty") << 0 << QString();
    // Numbers outside 1 to 6, such as 0, 7 and -1, must give an empty string.
    QTest::newRow("7 empty") << 7 << QString();
    QTest::newRow("-1 empty") << -1 << QString();
}

void TstInfoTexts::matrixText() {
    QFETCH(int, matrixNr);
    QFETCH(QString, text);

    // An exact QString comparison, so line breaks, doubled spaces and every character count.
    QCOMPARE(fraktale::matrixText(matrixNr), text);
}

// No application object is created, since the texts are plain strings.
QTEST_APPLESS_MAIN(TstInfoTexts)
#include "tst_info_texts.moc"
