// SPDX-License-Identifier: GPL-3.0-or-later
// Zoom on the surface: rectangle, wheel, click threshold, Escape, the limit note, no nesting.
#include <QRubberBand>
#include <QToolTip>

#include "bench_test_support.h"
#include "surface_gestures.h"
#include "zoom_control.h"

using namespace fraktale;
using namespace fraktale::test;

class WorkbenchZoomTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rectangleFillsTheSurface();
    void wheelKeepsThePointUnderThePointer_data();
    void wheelKeepsThePointUnderThePointer();
    void shortMovesAreClicks_data();
    void shortMovesAreClicks();
    void escapeCancelsTheDrag();
    void fieldsCannotHoldTheView_data();
    void fieldsCannotHoldTheView();
    void zoomDuringARunEndsItAndStartsOnce();
    void quickStepsBuildOnEachOther();

private:
    // One unit per pixel across: scales 600 and 533 on the 600 x 533 surface, offsets 0.
    void startWithPixelUnits();
    void waitForTheNextRun(std::uint64_t passesBefore);

    std::unique_ptr<BenchWindow> m_w;
};

void WorkbenchZoomTest::init() {
    m_w = std::make_unique<BenchWindow>();
}

void WorkbenchZoomTest::cleanup() {
    m_w.reset();
}

void WorkbenchZoomTest::startWithPixelUnits() {
    m_w->setText("txt_x_scala", "600");
    m_w->setText("txt_y_scala", "533");
    click(**m_w, "cmd_Start");
    QCOMPARE(m_w->log.total, 1000000u);
}

void WorkbenchZoomTest::waitForTheNextRun(std::uint64_t passesBefore) {
    QTRY_VERIFY_WITH_TIMEOUT(m_w->log.total > passesBefore && m_w->generator().runDepth() == 0,
                             20000);
}

// The drag from (100, 100) to (400, 300) is wider than tall for the surface's proportions, so
// the band is 300 pixels wide and 300 * 533 / 600 = 266.5 high: (100, 100) to (400, 366.5). Its
// middle (250, 233.25) lies 50 left of and 33.25 above the surface's middle (300, 266.5).
void WorkbenchZoomTest::rectangleFillsTheSurface() {
    startWithPixelUnits();
    const QPointF topLeft = fractalPointAt(*m_w, {100, 100});
    const QPointF bottomRight = fractalPointAt(*m_w, {400, 366.5});
    QCOMPARE(topLeft, QPointF(-200, -166.5));
    QCOMPARE(bottomRight, QPointF(100, 100));

    // The new run begins on a cleared picture: its first pass finds only its own point.
    QVERIFY(pixelsOtherThan(m_w->picture()->image(), qRgb(0, 0, 0)) > 1);
    int drawnAtFirstPass = -1;
    m_w->log.onPass = [&](const PassRecord& record) {
        if (record.pass == 1) {
            drawnAtFirstPass = pixelsOtherThan(m_w->picture()->image(), qRgb(0, 0, 0));
        }
    };
    drag(m_w->picture(), {100, 100}, {400, 300});
    waitForTheNextRun(1000000);
    QTest::qWait(100);  // one start, not one more
    QVERIFY(drawnAtFirstPass == 0 || drawnAtFirstPass == 1);

    QCOMPARE(m_w->text("txt_x_offset"), QStringLiteral("50"));
    QCOMPARE(m_w->text("txt_y_offset"), QStringLiteral("33,25"));
    QCOMPARE(m_w->text("txt_x_scala"), QStringLiteral("300"));
    QCOMPARE(m_w->text("txt_y_scala"), QStringLiteral("266,5"));
    QCOMPARE(m_w->log.total, 2000000u);
    QCOMPARE(m_w->text("txt_Iterat"), QStringLiteral("1000000"));
    // The band's corners are now the surface's.
    QCOMPARE(fractalPointAt(*m_w, {0, 0}), topLeft);
    QCOMPARE(fractalPointAt(*m_w, {600, 533}), bottomRight);
    QVERIFY(!m_w->bench->gestures().rubberBand()->isVisible());
}

void WorkbenchZoomTest::wheelKeepsThePointUnderThePointer_data() {
    QTest::addColumn<QList<int>>("angles");
    QTest::addColumn<QPointF>("pixel");
    QTest::addColumn<QString>("xOffset");
    QTest::addColumn<QString>("yOffset");
    QTest::addColumn<QString>("xScala");
    QTest::addColumn<QString>("yScala");
    // At (450, 400) the pointer is (150, 133.5) from the middle. Closer by 2: the scales halve
    // and the pixel then lies (75, 66.75) from the middle, so the offsets are -75 and -66.75.
    QTest::newRow("one step closer") << QList<int>{120} << QPointF(450, 400) << "-75"
                                     << "-66,75"
                                     << "300"
                                     << "266,5";
    QTest::newRow("two half steps") << QList<int>{60, 60} << QPointF(450, 400) << "-75"
                                    << "-66,75"
                                    << "300"
                                    << "266,5";
    // Farther by 2: the pixel lies (300, 267) from the middle, offsets 150 and 133.5.
    QTest::newRow("one step farther") << QList<int>{-120} << QPointF(450, 400) << "150"
                                      << "133,5"
                                      << "1200"
                                      << "1066";
    // Two steps in one event: closer by 4, the pixel (37.5, 33.375) from the middle.
    QTest::newRow("two steps at once") << QList<int>{240} << QPointF(450, 400) << "-112,5"
                                       << "-100,125"
                                       << "150"
                                       << "133,25";
    QTest::newRow("at the middle") << QList<int>{120} << QPointF(300, 266.5) << "0"
                                   << "0"
                                   << "300"
                                   << "266,5";
}

void WorkbenchZoomTest::wheelKeepsThePointUnderThePointer() {
    QFETCH(QList<int>, angles);
    QFETCH(QPointF, pixel);
    startWithPixelUnits();
    const QPointF underPointer = fractalPointAt(*m_w, pixel);
    for (int angle : angles) {
        turnWheel(m_w->picture(), pixel, angle);
    }
    waitForTheNextRun(1000000);
    QTEST(m_w->text("txt_x_offset"), "xOffset");
    QTEST(m_w->text("txt_y_offset"), "yOffset");
    QTEST(m_w->text("txt_x_scala"), "xScala");
    QTEST(m_w->text("txt_y_scala"), "yScala");
    QCOMPARE(fractalPointAt(*m_w, pixel), underPointer);
    QCOMPARE(m_w->log.total, 2000000u);
}

void WorkbenchZoomTest::shortMovesAreClicks_data() {
    QTest::addColumn<QPoint>("move");
    QTest::addColumn<bool>("zooms");
    QTest::newRow("3 across") << QPoint(3, 0) << false;
    QTest::newRow("3 down") << QPoint(0, -3) << false;
    QTest::newRow("2 and 2, 2.8 away") << QPoint(2, 2) << false;
    QTest::newRow("4 across") << QPoint(4, 0) << true;
    QTest::newRow("3 and 3, 4.2 away") << QPoint(-3, 3) << true;
}

void WorkbenchZoomTest::shortMovesAreClicks() {
    QFETCH(QPoint, move);
    QFETCH(bool, zooms);
    startWithPixelUnits();
    drag(m_w->picture(), {200, 200}, QPoint(200, 200) + move);
    QTest::qWait(50);
    QCOMPARE(m_w->text("txt_x_scala") != QStringLiteral("600"), zooms);
    QCOMPARE(m_w->log.total > 1000000u, zooms);
}

void WorkbenchZoomTest::escapeCancelsTheDrag() {
    startWithPixelUnits();
    const QImage before = m_w->picture()->image();
    auto* band = named<QRubberBand>(**m_w, "Zoom_Rahmen");
    QTest::mousePress(m_w->picture(), Qt::LeftButton, Qt::NoModifier, {100, 100});
    QTest::mouseMove(m_w->picture(), {400, 300});
    QVERIFY(band->isVisible());
    QCOMPARE(band->geometry(), QRect(100, 100, 300, 267));
    // An overlay: the kept picture holds none of it.
    QCOMPARE(m_w->picture()->image(), before);

    QTest::keyClick(m_w->picture(), Qt::Key_Escape);
    QVERIFY(!band->isVisible());
    QTest::mouseRelease(m_w->picture(), Qt::LeftButton, Qt::NoModifier, {400, 300});
    QTest::qWait(50);
    QCOMPARE(m_w->text("txt_x_scala"), QStringLiteral("600"));
    QCOMPARE(m_w->text("txt_x_offset"), QStringLiteral("0"));
    QCOMPARE(m_w->log.total, 1000000u);
}

void WorkbenchZoomTest::fieldsCannotHoldTheView_data() {
    QTest::addColumn<QString>("offset");
    QTest::addColumn<QString>("xScala");
    QTest::addColumn<QString>("yScala");
    QTest::addColumn<int>("angle");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("note");
    // Offset 1 has singles 2^-23 apart. Scales 600 * 2^-20 and 533 * 2^-20 make a pixel 2^-20
    // wide and high: the spacing is an eighth of it. One step closer makes it a quarter.
    const QString x20 = QStringLiteral("0,00057220458984375");     // 600 * 2^-20, exact
    const QString y20 = QStringLiteral("0,00050830841064453125");  // 533 * 2^-20, exact
    QTest::newRow("offset too coarse")
        << "1" << x20 << y20 << 120 << true << ZoomControl::tooCloseNote();
    QTest::newRow("farther is fine") << "1" << x20 << y20 << -120 << false << QString();
    // Without an offset the scale itself is the limit: 2^-126 is the smallest normal single.
    QTest::newRow("scale below normal")
        << "0"
        << "1,1754944E-38"
        << "1,1754944E-38" << 120 << true << ZoomControl::tooCloseNote();
    QTest::newRow("scale beyond single") << "0"
                                         << "3E+38"
                                         << "3E+38" << -120 << true << ZoomControl::tooFarNote();
}

void WorkbenchZoomTest::fieldsCannotHoldTheView() {
    QFETCH(QString, offset);
    QFETCH(QString, xScala);
    QFETCH(QString, yScala);
    QFETCH(int, angle);
    QFETCH(bool, refused);
    QFETCH(QString, note);
    for (const char* name : {"txt_x_offset", "txt_y_offset"}) {
        m_w->setText(name, offset);
    }
    m_w->setText("txt_x_scala", xScala);
    m_w->setText("txt_y_scala", yScala);
    m_w->generator().setPassObserver(nullptr);
    click(**m_w, "cmd_Start");
    m_w->generator().setPassObserver(&m_w->log);
    QToolTip::hideText();

    turnWheel(m_w->picture(), {300, 266.5}, angle);
    QTest::qWait(50);
    QCOMPARE(QToolTip::isVisible(), refused);
    if (refused) {
        QCOMPARE(QToolTip::text(), note);
        QCOMPARE(m_w->text("txt_x_scala"), xScala);
        QCOMPARE(m_w->text("txt_y_scala"), yScala);
        QCOMPARE(m_w->text("txt_x_offset"), offset);
        QCOMPARE(m_w->log.total, 0u);
    } else {
        QCOMPARE(m_w->log.total, 1000000u);
        const NumberFormat german = NumberFormat::german();
        QCOMPARE(readSingle(m_w->text("txt_x_scala").toStdString(), german),
                 2 * readSingle(xScala.toStdString(), german).value());
    }
}

// Runs nest only through the Start button: a wheel step during a run ends it (as Halt) and then
// starts one run of its own.
void WorkbenchZoomTest::zoomDuringARunEndsItAndStartsOnce() {
    m_w->setText("txt_x_scala", "600");
    m_w->setText("txt_y_scala", "533");
    int deepest = 0;
    m_w->log.onPass = [&](const PassRecord&) {
        deepest = std::max(deepest, m_w->generator().runDepth());
    };
    std::uint64_t passesBefore = 0;
    DuringRun wheel([&] { return m_w->generator().runDepth() == 1 && m_w->log.total >= 1000; },
                    [&] {
                        passesBefore = m_w->log.total;
                        turnWheel(m_w->picture(), {300, 266.5}, 120);
                    });
    click(**m_w, "cmd_Start");
    QVERIFY(wheel.done());
    waitForTheNextRun(passesBefore + 1);
    QTest::qWait(100);
    QCOMPARE(deepest, 1);
    // The first run finished the pass it was in; then one full run of the zoomed view.
    QCOMPARE(m_w->log.total, passesBefore + 1 + 1000000);
    QCOMPARE(m_w->text("txt_x_scala"), QStringLiteral("300"));
    QCOMPARE(m_w->generator().x_scala, 300.0);
}

// Two wheel steps before the start: the second zooms the view the first one set.
void WorkbenchZoomTest::quickStepsBuildOnEachOther() {
    startWithPixelUnits();
    turnWheel(m_w->picture(), {450, 400}, 120);
    turnWheel(m_w->picture(), {450, 400}, 120);
    waitForTheNextRun(1000000);
    QCOMPARE(m_w->text("txt_x_scala"), QStringLiteral("150"));
    QCOMPARE(m_w->text("txt_x_offset"), QStringLiteral("-112,5"));
    QCOMPARE(m_w->text("txt_y_offset"), QStringLiteral("-100,125"));
    QCOMPARE(m_w->log.total, 2000000u);
}

QTEST_MAIN(WorkbenchZoomTest)
#include "tst_workbench_zoom.moc"
