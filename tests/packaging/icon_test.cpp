// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop icons rendered at build time: every size there, square, and drawn after the
// window's own icon (same colours at the same places).
#include <QColor>
#include <QImage>
#include <QTest>

namespace {

const QString kThemeDir = QStringLiteral(FRAKTALE_ICON_THEME_DIR);
const QString kAppId = QStringLiteral(FRAKTALE_APP_ID);
const QString kWindowIcon = QStringLiteral(FRAKTALE_WINDOW_ICON);

const QColor kRed(192, 0, 0);  // the window's background
const QColor kYellow(255, 255, 0);
const QColor kWhite(255, 255, 255);
const QColor kCyan(0, 255, 255);

QString iconPath(int size) {
    return QStringLiteral("%1/%2x%2/apps/%3.png").arg(kThemeDir).arg(size).arg(kAppId);
}

// A place in the 32-pixel grid of the window's icon, and the colour there. Each lies well
// inside its shape, so that a pixel of any rendered size around it is wholly that colour.
struct Sample {
    const char* name;
    QPointF point;
    QColor colour;
};

const Sample kSamples[] = {
    {.name = "corner", .point = {0.5, 0.5}, .colour = kRed},
    {.name = "hole in the middle", .point = {15.5, 20.5}, .colour = kRed},
    {.name = "top triangle", .point = {15.5, 3.5}, .colour = kYellow},
    {.name = "left triangle", .point = {2.5, 28.5}, .colour = kWhite},
    {.name = "right triangle", .point = {29.5, 28.5}, .colour = kCyan},
};

QColor colourAt(const QImage& image, QPointF point) {
    const double scale = image.width() / 32.0;
    return image.pixelColor(static_cast<int>(point.x() * scale),
                            static_cast<int>(point.y() * scale));
}

}  // namespace

class IconTest : public QObject {
    Q_OBJECT

private slots:
    void everySizeIsThere_data();
    void everySizeIsThere();
    void coloursFollowTheWindowIcon_data();
    void coloursFollowTheWindowIcon();
    void smallWindowsAreCutOut_data();
    void smallWindowsAreCutOut();
    void samplesAreTheWindowIconsColours_data();
    void samplesAreTheWindowIconsColours();
};

void IconTest::everySizeIsThere_data() {
    QTest::addColumn<int>("size");
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        QTest::addRow("%d px", size) << size;
    }
}

void IconTest::everySizeIsThere() {
    QFETCH(int, size);
    const QImage image(iconPath(size));
    QVERIFY2(!image.isNull(), qPrintable(iconPath(size)));
    QCOMPARE(image.size(), QSize(size, size));
}

void IconTest::coloursFollowTheWindowIcon_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QColor>("colour");
    for (const int size : {32, 48, 64, 128, 256}) {
        for (const Sample& sample : kSamples) {
            QTest::addRow("%d px, %s", size, sample.name) << size << sample.point << sample.colour;
        }
    }
    // At 16 pixels a pixel is two of the window icon's: only the red parts are that wide.
    QTest::addRow("16 px, corner") << 16 << kSamples[0].point << kRed;
    QTest::addRow("16 px, hole in the middle") << 16 << kSamples[1].point << kRed;
}

void IconTest::coloursFollowTheWindowIcon() {
    QFETCH(int, size);
    QFETCH(QPointF, point);
    QFETCH(QColor, colour);
    const QImage image(iconPath(size));
    QVERIFY(!image.isNull());
    QCOMPARE(colourAt(image, point), colour);
}

// Each of the nine small triangles has a window of the background cut out of it; the top
// one's lies around (16, 5.7) of the 32-pixel grid. From 64 pixels on it is wider than a pixel.
void IconTest::smallWindowsAreCutOut_data() {
    QTest::addColumn<int>("size");
    for (const int size : {64, 128, 256}) {
        QTest::addRow("%d px", size) << size;
    }
}

void IconTest::smallWindowsAreCutOut() {
    QFETCH(int, size);
    const QImage image(iconPath(size));
    QVERIFY(!image.isNull());
    QCOMPARE(colourAt(image, {16.1, 5.7}), kRed);
    QCOMPARE(colourAt(image, {16.1, 4.2}), kYellow);  // just above the window
}

void IconTest::samplesAreTheWindowIconsColours_data() {
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QColor>("colour");
    for (const Sample& sample : kSamples) {
        QTest::newRow(sample.name) << sample.point << sample.colour;
    }
}

// The places above are read from the window's icon, which stays as it is.
void IconTest::samplesAreTheWindowIconsColours() {
    QFETCH(QPointF, point);
    QFETCH(QColor, colour);
    const QImage image(kWindowIcon);
    QCOMPARE(image.size(), QSize(32, 32));
    QCOMPARE(colourAt(image, point), colour);
}

QTEST_GUILESS_MAIN(IconTest)
#include "icon_test.moc"
