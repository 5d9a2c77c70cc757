// SPDX-License-Identifier: GPL-3.0-or-later
// Live runs in the window: the pass limit, commands between passes, nesting and quitting.
#include <QApplication>
#include <QMetaObject>
#include <QMouseEvent>
#include <QTest>
#include <functional>

#include "engine/choices.h"
#include "engine/examples.h"
#include "table_text.h"
#include "ui/info_windows/info_windows.h"
#include "window_test_support.h"

using namespace fraktale;
using namespace fraktale::test;

// Runs started by pressing Start execute inside the click, so click() returns only when the run
// has ended. To act during a run, a test first sets up DuringRun objects with a condition and an
// action, then presses Start, and afterwards checks done() to confirm the action took place.
class RunsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fullRunEndsAtThePassLimit();
    void commandQueuedBeforeStartActsInPassOne_data();
    void commandQueuedBeforeStartActsInPassOne();
    void displaysShowTheMomentDuringTheRun();
    void mouseDisplayFollowsDuringTheRun();
    void haltEndsTheRunAfterTheCurrentPass();
    void switchActsDuringTheRun();
    void erasingDuringARunLetsItDrawOn_data();
    void erasingDuringARunLetsItDrawOn();
    void haltWithoutRunThenStartRunsNormally();
    void startDuringRunNestsAndHaltEndsBoth();
    void burstOfStartsNestsUpToTheBoundOnly();
    void quittingDuringRunReturnsAtOnce_data();
    void quittingDuringRunReturnsAtOnce();

private:
    // Shortcut to the window's generator, whose run depth and pass observer the tests use.
    Generator& generator() { return m_window->generator(); }
    // Example 1, the triangular snowflake, with scales of one unit: the picture fills the surface.
    void enterExampleOne();
    // True while a run of exactly this depth is going and at least this many passes are logged in
    // all. inRunAfter(1000) waits for 1000 passes of the outer run; inRunAfter(0) only asks that a
    // single run is going.
    bool inRunAfter(std::uint64_t passes, int depth = 1) const {
        return m_window->generator().runDepth() == depth && m_log.total >= passes;
    }

    std::unique_ptr<MainWindow> m_window;
    // Counts passes over all runs (total), keeps the latest record (last) and can call onPass for
    // each pass.
    PassLog m_log;
};

// A fresh window and an empty log each time; the log is registered as pass observer before any run
// can start.
void RunsTest::init() {
    useGermanLocale();
    m_window = std::make_unique<MainWindow>();
    m_log = PassLog{};
    generator().setPassObserver(&m_log);
}

void RunsTest::cleanup() {
    m_window.reset();
}

// Puts example 1 into the window by the same controls a user would touch: the matrix and formula
// items numbered by the example's settings, a click on each check box whose setting is on, and the
// example's field texts in German number format. Any info windows are closed at the end.
void RunsTest::enterExampleOne() {
    Settings settings;
    applyExample(settings, example(1));
    menuItem(*m_window, "mnu_Matrix", settings.Matrix_Nr)->trigger();
    menuItem(*m_window, "mnu_Formel", settings.Fktn)->trigger();
    for (const SwitchInfo& entry : kSwitches) {
        // Pointer to a member of Settings: the box is clicked only where the example's setting is
        // true.
        if (settings.*entry.setting) {
            QTest::mouseClick(named<QCheckBox>(*m_window, qs(entry.checkBox)), Qt::LeftButton);
        }
    }
    for (const auto& [target, text] : exampleFieldTexts(example(1), NumberFormat::german())) {
        field(*m_window, qs(fieldInfo(target).objectName))->setText(QString::fromStdString(text));
    }
    m_window->infoWindows().closeAll();
}

// Start returns only at the pass limit, with the counter at 1000000, the coordinates filled in,
// more than 500 non-black pixels and no run left going.
void RunsTest::fullRunEndsAtThePassLimit() {
    enterExampleOne();
    click(*m_window, "cmd_Start");
    QCOMPARE(m_log.total, 1000000u);
    QCOMPARE(field(*m_window, "txt_Iterat")->text(), QStringLiteral("1000000"));
    QVERIFY(!field(*m_window, "txt_x_Koord")->text().isEmpty());
    QVERIFY(pixelsOtherThan(surface(*m_window)->image(), qRgb(0, 0, 0)) > 500);
    QCOMPARE(generator().runDepth(), 0);
}

// Four rows: Halt alone or with Eigen, each pressed from rest or just after a run.
void RunsTest::commandQueuedBeforeStartActsInPassOne_data() {
    QTest::addColumn<bool>("afterARun");  // Start again at once, within the pump's 10 ms
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<bool>("fixedDice");
    QTest::newRow("Halt") << false << QStringList{"cmd_halt"} << false;
    QTest::newRow("Halt right after a run") << true << QStringList{"cmd_halt"} << false;
    QTest::newRow("Eigen and Halt") << false << QStringList{"Check_Eigen", "cmd_halt"} << true;
    QTest::newRow("Eigen and Halt right after a run")
        << true << QStringList{"Check_Eigen", "cmd_halt"} << true;
}

// Every run lets pending events through before its first pass, also when the last look at the
// events is only a moment ago: a click waiting when Start is pressed acts before pass 1.
void RunsTest::commandQueuedBeforeStartActsInPassOne() {
    QFETCH(bool, afterARun);
    QFETCH(QStringList, clicks);
    QFETCH(bool, fixedDice);
    // Each click is posted to the event queue, so it acts only when the run first lets events
    // through.
    const auto queueClicks = [&](const QStringList& names) {
        for (const QString& name : names) {
            QMetaObject::invokeMethod(
                m_window.get(), [this, name] { click(*m_window, name); }, Qt::QueuedConnection);
        }
    };
    // A first run, halted after one pass, makes the window have just looked at the events before
    // the second Start.
    if (afterARun) {
        queueClicks({QStringLiteral("cmd_halt")});
        click(*m_window, "cmd_Start");
        // The queued Halt stops the first run after its first pass.
        QCOMPARE(m_log.total, 1u);
        m_log = PassLog{};
    }

    queueClicks(clicks);
    click(*m_window, "cmd_Start");

    QCOMPARE(m_log.total, 1u);
    QCOMPARE(field(*m_window, "txt_Iterat")->text(), QStringLiteral("1"));
    // The dice rolled at the end of pass 1 count as 1 only when Eigen acted before it.
    const Generator& g = generator();
    // Dice values w[1] to w[3] and zz after the single pass; they are all 1 only in the rows that
    // click Eigen.
    const bool allOne = g.w[1] == 1 && g.w[2] == 1 && g.w[3] == 1 && g.zz == 1.0f;
    QCOMPARE(allOne, fixedDice);
}

// During the run the counter must equal the passes logged so far, while the coordinate displays
// must show the position of the latest pass whose number is a multiple of 1000.
void RunsTest::displaysShowTheMomentDuringTheRun() {
    enterExampleOne();
    PassRecord lastThousandth{};
    m_log.onPass = [&](const PassRecord& record) {
        // For example pass 2000 replaces pass 1000, and passes 2001 to 2999 change nothing.
        if (record.pass % 1000 == 0) {
            lastThousandth = record;
        }
    };
    QString counter, x, y;
    std::uint64_t passes = 0;
    PassRecord coordinates{};
    DuringRun look([&] { return inRunAfter(1000); },
                   [&] {
                       passes = m_log.total;
                       coordinates = lastThousandth;
                       counter = field(*m_window, "txt_Iterat")->text();
                       x = field(*m_window, "txt_x_Koord")->text();
                       y = field(*m_window, "txt_y_Koord")->text();
                   });
    click(*m_window, "cmd_Start");
    QVERIFY(look.done());
    QCOMPARE(counter, QString::number(passes));
    const NumberFormat german = NumberFormat::german();
    QCOMPARE(x, QString::fromStdString(writeDouble(coordinates.px, german)));
    QCOMPARE(y, QString::fromStdString(writeDouble(coordinates.py, german)));
}

// A mouse move over the surface posted during the run must update the mouse display while the run
// goes on to its full pass limit.
void RunsTest::mouseDisplayFollowsDuringTheRun() {
    DrawingSurface* picture = surface(*m_window);
    DuringRun move([&] { return inRunAfter(1000); },
                   [&] {
                       // The surface's left edge, halfway down its 533 pixels.
                       const QPointF leftEdge(0, 266.5);
                       QCoreApplication::postEvent(
                           picture, new QMouseEvent(QEvent::MouseMove, leftEdge,
                                                    picture->mapToGlobal(leftEdge), Qt::NoButton,
                                                    Qt::NoButton, Qt::NoModifier));
                   });
    QString shown;
    // Waits until the move has been posted, a run is still going and the display is no longer
    // empty, then takes its text.
    DuringRun look(
        [&] {
            return move.done() && inRunAfter(0) &&
                   !field(*m_window, "txt_Maus_x")->text().isEmpty();
        },
        [&] { shown = field(*m_window, "txt_Maus_x")->text(); });
    click(*m_window, "cmd_Start");
    QVERIFY(look.done());
    QCOMPARE(shown, QStringLiteral("-500000"));
    QCOMPARE(m_log.total, 1000000u);
}

// Halt ends the run only after the pass in progress: if 1000 passes are logged when Halt is
// clicked, the run stops at 1001 and the counter reads 1001.
void RunsTest::haltEndsTheRunAfterTheCurrentPass() {
    std::uint64_t passesBefore = 0;
    DuringRun halt([&] { return inRunAfter(1000); },
                   [&] {
                       passesBefore = m_log.total;
                       click(*m_window, "cmd_halt");
                   });
    click(*m_window, "cmd_Start");
    QVERIFY(halt.done());
    QCOMPARE(m_log.total, passesBefore + 1);
    QCOMPARE(field(*m_window, "txt_Iterat")->text(), QString::number(passesBefore + 1));
}

// Clicking Eigen mid-run must not stop the run, which still reaches 1000000 passes.
void RunsTest::switchActsDuringTheRun() {
    Generator& g = generator();
    std::uint64_t passesBefore = 0;
    DuringRun eigen([&] { return inRunAfter(1000); },
                    [&] {
                        passesBefore = m_log.total;
                        QTest::mouseClick(named<QCheckBox>(*m_window, "Check_Eigen"),
                                          Qt::LeftButton);
                    });
    click(*m_window, "cmd_Start");
    QVERIFY(eigen.done());
    QVERIFY(passesBefore < m_log.total);
    QCOMPARE(m_log.total, 1000000u);
    // Fixed dice from that pass on: every later roll left all three at 1.
    QCOMPARE(QList<int>({g.w[1], g.w[2], g.w[3]}), QList<int>({1, 1, 1}));
    QCOMPARE(g.zz, 1.0f);
}

// The Hintergrund item grau erases to (200, 200, 200); an empty item name stands for the Putzen
// button, which erases to black.
void RunsTest::erasingDuringARunLetsItDrawOn_data() {
    QTest::addColumn<QString>("menuItem");  // empty: the "Putzen" button
    QTest::addColumn<QRgb>("background");
    QTest::newRow("background grau") << "mnu_H_grau" << qRgb(200, 200, 200);
    QTest::newRow("Putzen") << QString() << qRgb(0, 0, 0);
}

// Erasing mid-run must leave every pixel at the background colour, and the run must then go on to
// the pass limit and draw again.
void RunsTest::erasingDuringARunLetsItDrawOn() {
    QFETCH(QString, menuItem);
    QFETCH(QRgb, background);
    enterExampleOne();
    const QImage& picture = surface(*m_window)->image();
    int drawnBefore = 0, leftAfterErasing = -1;
    DuringRun erase([&] { return inRunAfter(1000); },
                    [&] {
                        drawnBefore = pixelsOtherThan(picture, qRgb(0, 0, 0));
                        if (menuItem.isEmpty()) {
                            click(*m_window, "cmd_Clear");
                        } else {
                            // Qualified because the local menuItem string hides the helper
                            // function.
                            fraktale::test::menuItem(*m_window, menuItem)->trigger();
                        }
                        leftAfterErasing = pixelsOtherThan(picture, background);
                    });
    click(*m_window, "cmd_Start");
    QVERIFY(erase.done());
    QVERIFY(drawnBefore > 0);
    QCOMPARE(leftAfterErasing, 0);
    QCOMPARE(m_log.total, 1000000u);
    QVERIFY(pixelsOtherThan(picture, background) > 0);
}

// Halt with no run going sets the generator's halt flag, yet the next Start still runs the full
// 1000000 passes.
void RunsTest::haltWithoutRunThenStartRunsNormally() {
    click(*m_window, "cmd_halt");
    QVERIFY(generator().halt);
    click(*m_window, "cmd_Start");
    QCOMPARE(m_log.total, 1000000u);
    QCOMPARE(field(*m_window, "txt_Iterat")->text(), QStringLiteral("1000000"));
}

// Start pressed during a run starts a second run inside the first; Halt pressed in the inner run
// ends both, and the outer run completes just the pass it was in.
void RunsTest::startDuringRunNestsAndHaltEndsBoth() {
    std::uint64_t outerPasses = 0;
    int deepest = 0;
    DuringRun nest([&] { return inRunAfter(1000); },
                   [&] {
                       // Pass numbers start again at 1 in each run, so this is the outer run's own
                       // count when it nests.
                       outerPasses = m_log.last.pass;
                       click(*m_window, "cmd_Start");  // returns when the inner run has ended
                   });
    // m_log.total counts the passes of both runs: with the outer at pass 1000, Halt comes once the
    // inner run has added 1000 more at depth 2.
    DuringRun halt([&] { return inRunAfter(outerPasses + 1000, 2); },
                   [&] {
                       deepest = generator().runDepth();
                       click(*m_window, "cmd_halt");
                   });
    click(*m_window, "cmd_Start");
    QVERIFY(nest.done() && halt.done());
    QCOMPARE(deepest, 2);
    QCOMPARE(generator().runDepth(), 0);
    // The outer run finished the pass it was in and ended too.
    QCOMPARE(m_log.last.pass, outerPasses + 1);
    QCOMPARE(field(*m_window, "txt_Iterat")->text(), QString::number(outerPasses + 1));
}

void RunsTest::burstOfStartsNestsUpToTheBoundOnly() {
    // An auto-clicker: 5000 presses of Start, each one as soon as the window lets events through.
    // Below the bound a press nests a new run, whose first look at the events carries on with
    // the burst; at the bound the presses must change nothing while the innermost run goes on.
    constexpr int kPresses = 5000;
    // Counters for presses made, presses that found the bound reached, and the depth seen at
    // those.
    int presses = 0, ignored = 0, depthAtIgnoredPress = 0;
    bool ignoredPressChangedSomething = false;
    std::uint64_t passesAfterBurst = 0;
    int runsStarted = 0;
    // Each run's first pass is numbered 1, so this counts the runs started.
    m_log.onPass = [&](const PassRecord& record) { runsStarted += record.pass == 1; };
    // Held in a std::function captured by reference so the lambda can post itself again.
    std::function<void()> burst = [&] {
        while (presses < kPresses) {
            ++presses;
            if (generator().runDepth() < kMaxRunDepth) {
                // Posted before clicking, because the click returns only when the nested run ends;
                // the next call runs in the new run's first look at the events.
                QMetaObject::invokeMethod(m_window.get(), burst, Qt::QueuedConnection);
                click(*m_window, "cmd_Start");  // returns when the nested run has ended
                return;
            }
            const std::uint64_t passes = m_log.total;
            const QString counter = field(*m_window, "txt_Iterat")->text();
            depthAtIgnoredPress = generator().runDepth();
            click(*m_window, "cmd_Start");
            ++ignored;
            // Any change in logged passes, counter text or run depth made by an ignored press is
            // recorded.
            ignoredPressChangedSomething |= m_log.total != passes ||
                                            field(*m_window, "txt_Iterat")->text() != counter ||
                                            generator().runDepth() != depthAtIgnoredPress;
        }
        passesAfterBurst = m_log.total;
    };
    // Halt comes once all presses are made and the innermost run has added more than 5000 passes
    // since the burst ended.
    DuringRun halt([&] { return presses == kPresses && m_log.total > passesAfterBurst + 5000; },
                   [&] { click(*m_window, "cmd_halt"); });
    burst();

    QCOMPARE(presses, kPresses);
    QCOMPARE(depthAtIgnoredPress, kMaxRunDepth);
    // The first kMaxRunDepth presses started runs; all the rest were ignored.
    QCOMPARE(ignored, kPresses - kMaxRunDepth);
    QVERIFY(!ignoredPressChangedSomething);
    // The innermost run went on after the burst until Halt, which then ended every run.
    QVERIFY(halt.done());
    QCOMPARE(runsStarted, kMaxRunDepth);
    QCOMPARE(generator().runDepth(), 0);
}

// Quitting by the Datei menu's item or by the window's close box.
void RunsTest::quittingDuringRunReturnsAtOnce_data() {
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("&beenden") << false;
    QTest::newRow("close box") << true;
}

// With the rules window open, quitting mid-run must end the run without another pass, hide the
// main window and leave the rules window deleted or hidden.
void RunsTest::quittingDuringRunReturnsAtOnce() {
    QFETCH(bool, closeBox);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // Opens the rules window so the test can see it closed along with the main window.
    menuItem(*m_window, "mnu_Regeln")->trigger();
    QVERIFY(m_window->infoWindows().rulesWindow()->isVisible());

    std::uint64_t passesBefore = 0;
    DuringRun quit([&] { return inRunAfter(1000); },
                   [&] {
                       passesBefore = m_log.total;
                       if (closeBox) {
                           m_window->close();
                       } else {
                           menuItem(*m_window, "mnu_exit")->trigger();
                       }
                   });
    click(*m_window, "cmd_Start");
    QVERIFY(quit.done());
    QCOMPARE(m_log.total, passesBefore);  // not one more pass
    QVERIFY(!m_window->isVisible());
    QWidget* rules = m_window->infoWindows().rulesWindow();
    // The rules window may be gone entirely or merely hidden; both count.
    QVERIFY(!rules || !rules->isVisible());
}

// Same entry point as the layout tests: a QApplication, then every private slot in order.
QTEST_MAIN(RunsTest)
#include "runs_test.moc"
