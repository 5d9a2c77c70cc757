// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing surface (picture, plotting, mouse display) and the emblem on the window.
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <cmath>
#include <limits>

#include "emblem.h"
#include "window_test_support.h"

using namespace fraktale;
using namespace fraktale::test;

class SurfaceTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        useGermanLocale();
        m_window = std::make_unique<MainWindow>();
    }
    void cleanup() { m_window.reset(); }

    void plotsInsideAndIgnoresTheRest_data();
    void plotsInsideAndIgnoresTheRest();
    void paintsFromItsOwnImage();
    void clearingErasesWhatWasDrawnOnly();
    void mouseDisplayInUserCoordinates_data();
    void mouseDisplayInUserCoordinates();
    void emblemGeometry();
    void emblemIsOnTheWindowNotOnThePicture();
    void emblemRestoresThePen();

private:
    std::unique_ptr<MainWindow> m_window;
};

void SurfaceTest::plotsInsideAndIgnoresTheRest_data() {
    const double inf = std::numeric_limits<double>::infinity();
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QPoint>("pixel");  // (-1, -1): no mark anywhere
    // The surface spans -500000..500000 both ways after start: 600 x 533 pixels.
    QTest::newRow("centre") << 0.0 << 0.0 << QPoint(300, 266);
    QTest::newRow("top left corner") << -500000.0 << -500000.0 << QPoint(0, 0);
    QTest::newRow("a quarter right") << 250100.0 << 0.0 << QPoint(450, 266);
    QTest::newRow("right edge itself") << 500000.0 << 0.0 << QPoint(-1, -1);
    QTest::newRow("just outside") << 0.0 << -500001.0 << QPoint(-1, -1);
    QTest::newRow("far away") << 1e300 << -1e300 << QPoint(-1, -1);
    QTest::newRow("infinite") << inf << 0.0 << QPoint(-1, -1);
    QTest::newRow("not a number") << std::nan("") << 0.0 << QPoint(-1, -1);
}

void SurfaceTest::plotsInsideAndIgnoresTheRest() {
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QPoint, pixel);
    DrawingSurface* picture = surface(*m_window);
    picture->plot(x, y, Rgb{255, 255, 0});
    const QImage& image = picture->image();
    QCOMPARE(pixelsOtherThan(image, qRgb(0, 0, 0)), pixel.x() < 0 ? 0 : 1);
    if (pixel.x() >= 0) {
        QCOMPARE(image.pixel(pixel), qRgb(255, 255, 0));
    }
}

void SurfaceTest::paintsFromItsOwnImage() {
    DrawingSurface* picture = surface(*m_window);
    picture->plot(100100, 100100, Rgb{0, 255, 0});
    const QImage shown = picture->grab().toImage();
    QCOMPARE(shown.pixel(360, 319), qRgb(0, 255, 0));
    QCOMPARE(shown.pixel(10, 10), qRgb(0, 0, 0));
}

void SurfaceTest::mouseDisplayInUserCoordinates_data() {
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<QPointF>("shown");
    // Right after start: -500000..500000 across and down; one pixel is about 1700 units.
    QTest::newRow("centre") << QPointF(300, 266.5) << QPointF(0, 0);
    QTest::newRow("left edge") << QPointF(0, 266.5) << QPointF(-500000, 0);
    QTest::newRow("top left") << QPointF(0, 0) << QPointF(-500000, -500000);
}

void SurfaceTest::mouseDisplayInUserCoordinates() {
    QFETCH(QPointF, position);
    QFETCH(QPointF, shown);
    DrawingSurface* picture = surface(*m_window);
    QMouseEvent move(QEvent::MouseMove, position, picture->mapToGlobal(position), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(picture, &move);

    bool ok = false;
    const double x = QLocale().toDouble(field(*m_window, "txt_Maus_x")->text(), &ok);
    QVERIFY(ok);
    const double y = QLocale().toDouble(field(*m_window, "txt_Maus_y")->text(), &ok);
    QVERIFY(ok);
    QVERIFY2(std::abs(x - shown.x()) < 2000, qPrintable(QString::number(x)));
    QVERIFY2(std::abs(y - shown.y()) < 2000, qPrintable(QString::number(y)));
}

void SurfaceTest::emblemGeometry() {
    const EmblemGeometry g = fraktale::emblemGeometry(11000, 8700, 200);
    const auto near = [](QPointF p, double dx, double dy) {
        return std::abs(p.x() - (11000 + dx)) < 2e-3 && std::abs(p.y() - (8700 + dy)) < 2e-3;
    };
    QVERIFY(std::abs(g.s - 346.41016) < 1e-4);
    QVERIFY(near(g.p[1], -346.41016, 200));
    QVERIFY(near(g.p[2], 346.41016, 200));
    QVERIFY(near(g.p[3], 0, -350.41016));
    QVERIFY(near(g.p[4], 133.333, -173.205));
    QVERIFY(near(g.p[5], 183.333, -288.675));
    QVERIFY(std::abs(g.p[6].x() - (11000 + 96.73)) < 1e-2);
    QVERIFY(std::abs(g.p[6].y() - (8700 - 222.008)) < 1e-2);
    QVERIFY(std::abs(g.p[7].x() - (11000 + 183.333)) < 2e-3);
    QVERIFY(std::abs(g.p[7].y() - (8700 - 177.56)) < 1e-2);
}

namespace {

// Whether a black pixel lies within one pixel of the spot, given in window units.
bool blackNear(const QImage& image, double xTwips, double yTwips) {
    const int cx = int(std::lround(xTwips / 15)), cy = int(std::lround(yTwips / 15));
    for (int y = cy - 1; y <= cy + 1; ++y) {
        for (int x = cx - 1; x <= cx + 1; ++x) {
            if (image.pixel(x, y) == qRgb(0, 0, 0)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

void SurfaceTest::emblemIsOnTheWindowNotOnThePicture() {
    menuItem(*m_window, "mnu_H_grau")->trigger();  // a picture that is not black itself
    QWidget* client = m_window->centralWidget();
    const QImage window = client->grab().toImage();

    const double a = 11000, b = 8700, c = 200, s = 346.41016;
    QVERIFY(blackNear(window, a, b - c));          // top of the circle
    QVERIFY(blackNear(window, a + c, b));          // right of the circle
    QVERIFY(blackNear(window, a + s / 2, b + c));  // the base line P1-P2
    const double angle = -0.5;                     // on the arc, below the base line
    QVERIFY(blackNear(window, a - s + s * std::cos(angle), b + c - s * std::sin(angle)));
    QVERIFY(!blackNear(window, a, b));  // the circle is not filled
    QVERIFY(!blackNear(window, a - s + s * std::cos(-1.0), b + c - s * std::sin(-1.0)));

    // Nothing of it lies on the surface, in its place or in its picture.
    const QRect emblem(int((a - s) / 15) - 1, int((b - s - 4) / 15) - 1, int(2 * s / 15) + 3,
                       int((s + 4 + 419) / 15) + 3);
    QVERIFY(!emblem.intersects(surface(*m_window)->geometry()));
    QVERIFY(QRect(QPoint(0, 0), client->size()).contains(emblem));
    QCOMPARE(pixelsOtherThan(surface(*m_window)->image(), qRgb(200, 200, 200)), 0);

    // "Putzen" clears the picture only.
    click(*m_window, "cmd_Clear");
    QCOMPARE(client->grab().toImage(), window);
}

void SurfaceTest::emblemRestoresThePen() {
    QImage image(100, 100, QImage::Format_RGB32);
    QPainter painter(&image);
    const QPen pen(Qt::red, 3);
    painter.setPen(pen);
    Draw_Emblem(painter, 750, 750, 200, 0, 0, 0);
    QCOMPARE(painter.pen(), pen);
}

void SurfaceTest::clearingErasesWhatWasDrawnOnly() {
    // A diverging orbit clears in every pass, so clearing must cost what was drawn since the
    // last clear: the tiles plotted into are filled, the rest of the picture is not touched.
    DrawingSurface* picture = surface(*m_window);
    picture->plot(0, 0, Rgb{255, 255, 0});            // pixel (300, 266)
    picture->plot(-500000, -500000, Rgb{255, 0, 0});  // pixel (0, 0)
    // Written behind the surface's back, far from both plots.
    const PixelCanvas canvas = picture->canvas();
    canvas.pixels[500 * canvas.stride + 100] = qRgb(1, 2, 3);
    picture->clear();
    QCOMPARE(pixelsOtherThan(picture->image(), qRgb(0, 0, 0)), 1);
    QCOMPARE(picture->image().pixel(100, 500), qRgb(1, 2, 3));
    // A new background repaints every pixel.
    picture->setBackground(Rgb{200, 200, 200});
    QCOMPARE(pixelsOtherThan(picture->image(), qRgb(200, 200, 200)), 0);
    picture->plot(0, 0, Rgb{255, 255, 0});
    picture->clear();
    QCOMPARE(pixelsOtherThan(picture->image(), qRgb(200, 200, 200)), 0);
    // The colour it has already: what was drawn is erased, and that is all there is to do.
    picture->plot(0, 0, Rgb{255, 255, 0});
    canvas.pixels[500 * canvas.stride + 100] = qRgb(1, 2, 3);
    picture->setBackground(Rgb{200, 200, 200});
    QCOMPARE(pixelsOtherThan(picture->image(), qRgb(200, 200, 200)), 1);
    QCOMPARE(picture->image().pixel(100, 500), qRgb(1, 2, 3));
}

QTEST_MAIN(SurfaceTest)
#include "surface_test.moc"
