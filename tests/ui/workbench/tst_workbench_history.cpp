// SPDX-License-Identifier: GPL-3.0-or-later
// History in the window: Zurück and Vor restore fields, menus and switches, clear and start.
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSignalSpy>

#include "bench_menu.h"
#include "bench_test_support.h"
#include "ui/info_windows/info_windows.h"
#include "ui/info_windows/matrix_text.h"

using namespace fraktale;
using namespace fraktale::test;

class WorkbenchHistoryTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void backAndForwardRestoreEverything_data();
    void backAndForwardRestoreEverything();
    void switchesAreClickedOnlyWhereTheyDiffer();
    void aStartAfterGoingBackDropsTheEntriesAhead();
    void aRepeatedStartAddsNoEntry();
    void theStartOfZurueckRecordsNothing();
    void aStartOfTheUserReplacesAPendingOne();
    void entriesAreDisabledWithNothingToGoTo();
    void aHundredStepsBack();
    void unreadableFieldRecordsNothing();

private:
    // Start with the window's own settings, then with changed fields, menus and switches.
    void startTwice();
    void activateMainWindow();
    void goBack(bool viaKeys);
    void goForward(bool viaKeys);
    void waitForTheNextRun(std::uint64_t passesBefore);
    void checkFirstSettings();
    void checkSecondSettings();

    std::unique_ptr<BenchWindow> m_w;
};

void WorkbenchHistoryTest::init() {
    m_w = std::make_unique<BenchWindow>();
}

void WorkbenchHistoryTest::cleanup() {
    m_w.reset();
}

void WorkbenchHistoryTest::waitForTheNextRun(std::uint64_t passesBefore) {
    QTRY_VERIFY_WITH_TIMEOUT(m_w->log.total > passesBefore && m_w->generator().runDepth() == 0,
                             20000);
}

void WorkbenchHistoryTest::startTwice() {
    click(**m_w, "cmd_Start");
    menuItem(**m_w, "mnu_Formel", 7)->trigger();
    menuItem(**m_w, "mnu_Matrix", 3)->trigger();
    menuItem(**m_w, "mnu_w2")->trigger();
    menuItem(**m_w, "mnu_H_grau")->trigger();
    click(**m_w, "Check_Eigen");
    click(**m_w, "Check_Zykl");
    m_w->setText("txt_1_1", "5");
    m_w->setText("txt_x_scala", "2");
    m_w->setText("txt_y_scala", "");  // Start writes "100"
    m_w->window->infoWindows().closeAll();
    activateMainWindow();
    click(**m_w, "cmd_Start");
    QCOMPARE(m_w->log.total, 2000000u);
    QCOMPARE(m_w->bench->history().size(), 2u);
}

// The offscreen platform activates every window it shows, the matrix window too, and does not
// hand activation back; window-wide keys need the main window active.
void WorkbenchHistoryTest::activateMainWindow() {
    m_w->window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_w->window.get()));
}

void WorkbenchHistoryTest::goBack(bool viaKeys) {
    const std::uint64_t before = m_w->log.total;
    if (viaKeys) {
        activateMainWindow();
        // From a field: the keys work wherever the focus is in the main window.
        QLineEdit* edit = field(**m_w, "txt_2_2");
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Left, Qt::AltModifier);
    } else {
        m_w->bench->menu().action(BenchCommand::Back)->trigger();
    }
    waitForTheNextRun(before);
}

void WorkbenchHistoryTest::goForward(bool viaKeys) {
    const std::uint64_t before = m_w->log.total;
    if (viaKeys) {
        activateMainWindow();
        QTest::keyClick(named<QWidget>(**m_w, "cmd_halt"), Qt::Key_Right, Qt::AltModifier);
    } else {
        m_w->bench->menu().action(BenchCommand::Forward)->trigger();
    }
    waitForTheNextRun(before);
}

void WorkbenchHistoryTest::checkFirstSettings() {
    const Generator& g = m_w->generator();
    QCOMPARE(m_w->text("txt_1_1"), QStringLiteral("0.6"));
    QCOMPARE(m_w->text("txt_x_scala"), QStringLiteral("1000000"));
    QCOMPARE(m_w->text("txt_y_scala"), QStringLiteral("1000000"));
    QCOMPARE(m_w->text("txt_Fktn"), QStringLiteral("1"));
    QCOMPARE(m_w->text("txt_Matrix"), QStringLiteral("1"));
    QCOMPARE(markedItems(**m_w),
             (QStringList{"mnu_Formel(1)", "mnu_H_schwarz", "mnu_Matrix(1)", "mnu_Rw1_Gw2_Bw3"}));
    QCOMPARE(int(g.Fktn), 1);
    QCOMPARE(int(g.Matrix_Nr), 1);
    QCOMPARE(int(g.Farb_Typ), 0);
    QCOMPARE(m_w->picture()->background(), (Rgb{0, 0, 0}));
    QVERIFY(!named<QCheckBox>(**m_w, "Check_Eigen")->isChecked());
    QVERIFY(!named<QCheckBox>(**m_w, "Check_Zykl")->isChecked());
    QCOMPARE(int(g.Eigen), 0);
    QCOMPARE(int(g.Zykl), 0);
    QCOMPARE(g.x_scala, 1000000.0);
    QCOMPARE(g.m11, 6.0f);  // "0.6" in a decimal-comma locale
}

void WorkbenchHistoryTest::checkSecondSettings() {
    const Generator& g = m_w->generator();
    QCOMPARE(m_w->text("txt_1_1"), QStringLiteral("5"));
    QCOMPARE(m_w->text("txt_x_scala"), QStringLiteral("2"));
    QCOMPARE(m_w->text("txt_y_scala"), QStringLiteral("100"));
    QCOMPARE(m_w->text("txt_Fktn"), QStringLiteral("7"));
    QCOMPARE(m_w->text("txt_Matrix"), QStringLiteral("3"));
    QCOMPARE(markedItems(**m_w),
             (QStringList{"mnu_Formel(7)", "mnu_H_grau", "mnu_Matrix(3)", "mnu_w2"}));
    QCOMPARE(int(g.Farb_Typ), 2);
    QCOMPARE(m_w->picture()->background(), (Rgb{200, 200, 200}));
    QVERIFY(named<QCheckBox>(**m_w, "Check_Eigen")->isChecked());
    QVERIFY(named<QCheckBox>(**m_w, "Check_Zykl")->isChecked());
    QCOMPARE(int(g.Eigen), 1);
    QCOMPARE(int(g.Zykl), 1);
    QCOMPARE(g.x_scala, 2.0);
    QCOMPARE(g.m11, 5.0f);
}

void WorkbenchHistoryTest::backAndForwardRestoreEverything_data() {
    QTest::addColumn<bool>("viaKeys");
    QTest::newRow("Alt+Links, Alt+Rechts") << true;
    QTest::newRow("context menu") << false;
}

void WorkbenchHistoryTest::backAndForwardRestoreEverything() {
    QFETCH(bool, viaKeys);
    startTwice();

    goBack(viaKeys);
    checkFirstSettings();
    QCOMPARE(m_w->log.total, 3000000u);
    // The matrix window followed the choice of form 1, without a click of the user.
    QWidget* matrix = m_w->window->infoWindows().matrixWindow();
    QVERIFY(matrix);
    QCOMPARE(matrix->findChild<QPlainTextEdit*>()->toPlainText(),
             matrixText(1).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // Showing an entry again is no new step.
    QCOMPARE(m_w->bench->history().size(), 2u);
    QCOMPARE(m_w->bench->history().currentIndex(), 0u);

    goForward(viaKeys);
    checkSecondSettings();
    QCOMPARE(m_w->log.total, 4000000u);
    QCOMPARE(m_w->bench->history().size(), 2u);
    QCOMPARE(m_w->bench->history().currentIndex(), 1u);
}

void WorkbenchHistoryTest::switchesAreClickedOnlyWhereTheyDiffer() {
    startTwice();
    QList<std::shared_ptr<QSignalSpy>> spies;
    for (const char* name : {"Check_Farbe", "Check_Eigen", "Check_Wechsel", "Check_Zykl"}) {
        spies << std::make_shared<QSignalSpy>(named<QCheckBox>(**m_w, name), &QCheckBox::clicked);
    }
    m_w->generator().i1 = 2;  // a rotation under way; the click on "Zyklisch" restarts it
    goBack(true);
    QCOMPARE(spies[0]->count(), 0);
    QCOMPARE(spies[1]->count(), 1);
    QCOMPARE(spies[2]->count(), 0);
    QCOMPARE(spies[3]->count(), 1);
    const Generator& g = m_w->generator();
    QCOMPARE(QList<int>({g.Farbe, g.Eigen, g.Wechsel, g.Zykl}), QList<int>({0, 0, 0, 0}));
    QCOMPARE(QList<int>({g.i1, g.i2, g.i3}), QList<int>({1, 2, 3}));
}

void WorkbenchHistoryTest::aStartAfterGoingBackDropsTheEntriesAhead() {
    startTwice();
    m_w->setText("txt_x_scala", "3");
    click(**m_w, "cmd_Start");
    QCOMPARE(m_w->bench->history().size(), 3u);
    goBack(true);
    goBack(true);
    QCOMPARE(m_w->bench->history().currentIndex(), 0u);
    m_w->setText("txt_sym", "5");
    click(**m_w, "cmd_Start");
    QCOMPARE(m_w->bench->history().size(), 2u);
    QVERIFY(!m_w->bench->isEnabled(BenchCommand::Forward));
    goBack(true);
    QCOMPARE(m_w->text("txt_sym"), QStringLiteral("3"));
}

void WorkbenchHistoryTest::aRepeatedStartAddsNoEntry() {
    startTwice();
    goBack(true);
    click(**m_w, "cmd_Start");  // the same settings again: the same picture
    QCOMPARE(m_w->bench->history().size(), 2u);
    QVERIFY(m_w->bench->isEnabled(BenchCommand::Forward));
}

// Zurück during a run, and a field edited before the runs have ended: the start that follows
// shows those settings but is no new step, so the entry ahead stays.
void WorkbenchHistoryTest::theStartOfZurueckRecordsNothing() {
    startTwice();
    activateMainWindow();
    DuringRun back([&] { return m_w->generator().runDepth() == 1; },
                   [&] {
                       QTest::keyClick(field(**m_w, "txt_2_2"), Qt::Key_Left, Qt::AltModifier);
                       m_w->setText("txt_sym", "7");
                   });
    click(**m_w, "cmd_Start");  // the same settings as the last entry: no new one
    QVERIFY(back.done());
    waitForTheNextRun(3000000);
    QCOMPARE(int(m_w->generator().sym), 7);
    QCOMPARE(m_w->bench->history().size(), 2u);
    QCOMPARE(m_w->bench->history().currentIndex(), 0u);
    QVERIFY(m_w->bench->isEnabled(BenchCommand::Forward));
}

// Start pressed while the runs end for a Zurück: the user's run reads the restored fields and
// nests as Start does; no clean start follows once the runs have ended.
void WorkbenchHistoryTest::aStartOfTheUserReplacesAPendingOne() {
    startTwice();
    activateMainWindow();
    double scaleRead = 0;
    DuringRun back([&] { return m_w->generator().runDepth() == 1 && m_w->log.total > 2001000; },
                   [&] {
                       QTest::keyClick(field(**m_w, "txt_2_2"), Qt::Key_Left, Qt::AltModifier);
                       click(**m_w, "cmd_Start");
                       scaleRead = m_w->generator().x_scala;
                   });
    click(**m_w, "cmd_Start");
    QVERIFY(back.done());
    QTest::qWait(100);
    QCOMPARE(scaleRead, 1000000.0);  // the first entry's, not the 2 of the run it interrupted
    // The nested Start cleared Halt, so the interrupted run went on to its million as well.
    QCOMPARE(m_w->log.total, 4000000u);
    QCOMPARE(m_w->generator().runDepth(), 0);
}

void WorkbenchHistoryTest::entriesAreDisabledWithNothingToGoTo() {
    QMenu* menu = m_w->bench->menu().menu();
    const auto enabledEntries = [&] {
        m_w->bench->menu().popup(m_w->picture()->mapToGlobal(QPoint(10, 10)));
        const QList<bool> enabled{m_w->bench->menu().action(BenchCommand::Back)->isEnabled(),
                                  m_w->bench->menu().action(BenchCommand::Forward)->isEnabled()};
        menu->hide();
        return enabled;
    };
    QCOMPARE(enabledEntries(), QList<bool>({false, false}));
    // Alt+Left with nothing to go back to starts nothing.
    QTest::keyClick(named<QWidget>(**m_w, "cmd_Start"), Qt::Key_Left, Qt::AltModifier);
    QTest::qWait(50);
    QCOMPARE(m_w->log.total, 0u);

    click(**m_w, "cmd_Start");
    QCOMPARE(enabledEntries(), QList<bool>({false, false}));
    m_w->setText("txt_sym", "4");
    click(**m_w, "cmd_Start");
    QCOMPARE(enabledEntries(), QList<bool>({true, false}));
    goBack(false);
    QCOMPARE(enabledEntries(), QList<bool>({false, true}));
    // Alt+Right at the end starts nothing either.
    goForward(false);
    const std::uint64_t passes = m_w->log.total;
    QTest::keyClick(named<QWidget>(**m_w, "cmd_Start"), Qt::Key_Right, Qt::AltModifier);
    QTest::qWait(50);
    QCOMPARE(m_w->log.total, passes);
}

// 101 Starts make 101 entries; 100 steps back, given quicker than the runs they start, reach
// the first one and end in a single run.
void WorkbenchHistoryTest::aHundredStepsBack() {
    m_w->log.onPass = [this](const PassRecord&) { m_w->generator().halt = true; };
    for (int i = 0; i <= 100; ++i) {
        m_w->setText("txt_x_offset", QString::number(i));
        click(**m_w, "cmd_Start");
    }
    QCOMPARE(m_w->bench->history().size(), 101u);
    QCOMPARE(m_w->log.total, 101u);
    QLineEdit* edit = field(**m_w, "txt_x_scala");
    edit->setFocus();
    for (int i = 0; i < 100; ++i) {
        QTest::keyClick(edit, Qt::Key_Left, Qt::AltModifier);
    }
    waitForTheNextRun(101);
    QCOMPARE(m_w->text("txt_x_offset"), QStringLiteral("0"));
    QCOMPARE(m_w->bench->history().currentIndex(), 0u);
    QCOMPARE(m_w->log.total, 102u);
}

void WorkbenchHistoryTest::unreadableFieldRecordsNothing() {
    click(**m_w, "cmd_Start");
    m_w->setText("txt_x_offset", "abc");
    bool reported = false;
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
        static_cast<QMessageBox*>(QApplication::activeModalWidget())->accept();
        reported = true;
    });
    click(**m_w, "cmd_Start");
    QVERIFY(reported);
    QCOMPARE(m_w->log.total, 1000000u);
    QCOMPARE(m_w->bench->history().size(), 1u);
}

QTEST_MAIN(WorkbenchHistoryTest)
#include "tst_workbench_history.moc"
