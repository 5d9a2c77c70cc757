// SPDX-License-Identifier: GPL-3.0-or-later
// The examples in the context menu: an example's first settings in one click, cleared and
// started; what the example does not name stays.
#include <QMenu>
#include <QPlainTextEdit>

#include "bench_menu.h"
#include "bench_test_support.h"
#include "ui/info_windows/info_windows.h"
#include "ui/info_windows/matrix_text.h"

using namespace fraktale;
using namespace fraktale::test;

class WorkbenchExamplesTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void anExampleSetsItsFirstSettingsClearsAndStarts_data();
    void anExampleSetsItsFirstSettingsClearsAndStarts();
    void inTheWindowsLocale();
    void duringARunTheRunEndsFirst();

private:
    // A window far from the examples: other colours, switches, start point and offsets, and a
    // picture on the surface.
    void moveAway();
    void choose(int number);

    std::unique_ptr<BenchWindow> m_w;
};

void WorkbenchExamplesTest::init() {
    m_w = std::make_unique<BenchWindow>();
}

void WorkbenchExamplesTest::cleanup() {
    m_w.reset();
}

void WorkbenchExamplesTest::moveAway() {
    menuItem(**m_w, "mnu_Farb_Zufall")->trigger();
    menuItem(**m_w, "mnu_H_grau")->trigger();
    menuItem(**m_w, "mnu_Formel", 11)->trigger();
    click(**m_w, "Check_Farbe");
    click(**m_w, "Check_Wechsel");
    click(**m_w, "Check_Zykl");
    for (const char* name :
         {"txt_x_Start", "txt_y_Start", "txt_z_Start", "txt_x_offset", "txt_y_offset"}) {
        m_w->setText(QString::fromLatin1(name), QStringLiteral("5"));
    }
    m_w->setText("txt_x_scala", "10");
    m_w->setText("txt_y_scala", "10");
    click(**m_w, "cmd_Start");
    QCOMPARE(m_w->log.total, 1000000u);
}

void WorkbenchExamplesTest::choose(int number) {
    QAction* entry = m_w->bench->menu().action(BenchCommand::Example, number);
    QVERIFY(entry);
    QCOMPARE(entry->objectName(), QStringLiteral("ctx_Beispiele_%1").arg(number));
    entry->trigger();
}

void WorkbenchExamplesTest::anExampleSetsItsFirstSettingsClearsAndStarts_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QList<int>>("menus");      // Matrix, Formel
    QTest::addColumn<QList<bool>>("switches");  // Eigen, Wechsel, Zyklisch
    QTest::addColumn<QStringList>("texts");     // f(x), f(y), f(z), a; symmetry, both scales
    // From the examples window's text.
    QTest::newRow("1 Dreiecks-Flocke")
        << 1 << QList<int>{2, 7} << QList<bool>{true, false, false}
        << QStringList{"5", "0", "0", "0", "5", "0", "0", "0", "0", "1", "0", "0", "3", "1", "1"};
    QTest::newRow("6 Spiralen") << 6 << QList<int>{5, 4} << QList<bool>{false, false, false}
                                << QStringList{"0", "0", "0", "0", "0", "0",  "0", "0",
                                               "0", "1", "1", "1", "1", "10", "10"};
    QTest::newRow("8 Fliege") << 8 << QList<int>{1, 6} << QList<bool>{false, false, true}
                              << QStringList{"0", "0", "0", "0", "0", "0",  "0", "0",
                                             "0", "1", "2", "3", "3", "10", "10"};
    // Its grid as a decimal-comma window reads "0.6 0.7 0.2 ...".
    QTest::newRow("11 Düsenjäger")
        << 11 << QList<int>{1, 8} << QList<bool>{true, false, false}
        << QStringList{"6", "7", "2", "1", "5", "9", "8", "3", "4", "-1", "0", "1", "3", "1", "1"};
}

void WorkbenchExamplesTest::anExampleSetsItsFirstSettingsClearsAndStarts() {
    QFETCH(int, number);
    QFETCH(QList<int>, menus);
    QFETCH(QList<bool>, switches);
    QFETCH(QStringList, texts);
    moveAway();
    int shownAtFirstPass = -1;
    double firstX = 0;
    m_w->log.onPass = [&](const PassRecord& pass) {
        if (m_w->log.total == 1000001) {
            shownAtFirstPass = pixelsOtherThan(m_w->picture()->image(), qRgb(200, 200, 200));
            firstX = pass.px;
        }
    };

    choose(number);
    QTRY_VERIFY_WITH_TIMEOUT(m_w->log.total == 2000000u && m_w->generator().runDepth() == 0, 20000);

    const QStringList grid{"txt_1_1", "txt_2_1", "txt_3_1", "txt_1_2",     "txt_2_2",
                           "txt_3_2", "txt_1_3", "txt_2_3", "txt_3_3",     "txt_1_0",
                           "txt_2_0", "txt_3_0", "txt_sym", "txt_x_scala", "txt_y_scala"};
    QStringList shown;
    for (const QString& name : grid) {
        shown << m_w->text(name);
    }
    QCOMPARE(shown, texts);
    QCOMPARE(m_w->text("txt_Matrix"), QString::number(menus[0]));
    QCOMPARE(m_w->text("txt_Fktn"), QString::number(menus[1]));
    QCOMPARE(markedItems(**m_w),
             (QStringList{"mnu_Farb_Zufall", QStringLiteral("mnu_Formel(%1)").arg(menus[1]),
                          "mnu_H_grau", QStringLiteral("mnu_Matrix(%1)").arg(menus[0])}));
    const Generator& g = m_w->generator();
    QCOMPARE((QList<bool>{named<QCheckBox>(**m_w, "Check_Eigen")->isChecked(),
                          named<QCheckBox>(**m_w, "Check_Wechsel")->isChecked(),
                          named<QCheckBox>(**m_w, "Check_Zykl")->isChecked()}),
             switches);
    QCOMPARE((QList<bool>{g.Eigen == 1, g.Wechsel == 1, g.Zykl == 1}), switches);
    // Start point and offsets back at their start values.
    for (const char* name : {"txt_x_Start", "txt_y_Start", "txt_z_Start"}) {
        QVERIFY2(m_w->text(QString::fromLatin1(name)).startsWith(QStringLiteral("0,0")), name);
    }
    QCOMPARE(m_w->text("txt_x_offset"), QStringLiteral("0"));
    QCOMPARE(m_w->text("txt_y_offset"), QStringLiteral("0"));
    QCOMPARE(firstX, double(0.01f));  // the run began at the start point, without offset
    // Colour mode, Farben and background stay.
    QCOMPARE(int(g.Farb_Typ), 9);
    QVERIFY(named<QCheckBox>(**m_w, "Check_Farbe")->isChecked());
    QCOMPARE(int(g.Farbe), 1);
    QCOMPARE(m_w->picture()->background(), (Rgb{200, 200, 200}));
    // Cleared before the first pass, which plotted at most its one point.
    QVERIFY(shownAtFirstPass >= 0 && shownAtFirstPass <= 1);
    // A Start of its own: it is a step in the history.
    QCOMPARE(m_w->bench->history().size(), 2u);
    // The matrix window follows a change of the form, as after the user's click.
    if (menus[0] != 1) {
        QWidget* matrix = m_w->window->infoWindows().matrixWindow();
        QVERIFY(matrix && matrix->isVisible());
        QCOMPARE(matrix->findChild<QPlainTextEdit*>()->toPlainText(),
                 matrixText(menus[0]).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }
}

void WorkbenchExamplesTest::inTheWindowsLocale() {
    useEnglishLocale();
    m_w->setText("txt_x_Start", "3");
    choose(1);
    QTRY_VERIFY_WITH_TIMEOUT(m_w->log.total == 1000000u && m_w->generator().runDepth() == 0, 20000);
    QCOMPARE(m_w->text("txt_x_Start"), QStringLiteral("0.01"));
    QCOMPARE(m_w->text("txt_z_Start"), QStringLiteral("0.03"));
    QCOMPARE(m_w->generator().x_scala, 1.0);
    QCOMPARE(m_w->generator().m11, 5.0f);
    useGermanLocale();
}

// Chosen during a run: the run ends as with Halt, and the example's run starts after it
// returned, never inside it.
void WorkbenchExamplesTest::duringARunTheRunEndsFirst() {
    int deepest = 0;
    m_w->log.onPass = [&](const PassRecord&) {
        deepest = std::max(deepest, m_w->generator().runDepth());
    };
    std::uint64_t passesBefore = 0;
    DuringRun example([&] { return m_w->log.total > 3000; },
                      [&] {
                          choose(3);
                          passesBefore = m_w->log.total;
                      });
    click(**m_w, "cmd_Start");
    QVERIFY(example.done());
    QTRY_VERIFY_WITH_TIMEOUT(
        m_w->log.total == passesBefore + 1 + 1000000u && m_w->generator().runDepth() == 0, 20000);
    QCOMPARE(deepest, 1);
    QCOMPARE(m_w->text("txt_sym"), QStringLiteral("9"));
    QCOMPARE(int(m_w->generator().sym), 9);
}

QTEST_MAIN(WorkbenchExamplesTest)
#include "tst_workbench_examples.moc"
