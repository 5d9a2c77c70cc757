// SPDX-License-Identifier: GPL-3.0-or-later
// Under a real window manager: the information windows come up without taking the keyboard.
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QProcess>

#include "bench_test_support.h"
#include "ui/info_windows/info_windows.h"
#include "ui/info_windows/matrix_text.h"

using namespace fraktale;
using namespace fraktale::test;

// Checks, under an X server with a window manager, that opening the rules, examples or matrix
// window from the main window's menu leaves activation and keyboard focus with the main window.
// init builds a fresh BenchWindow for each test and waits until it is active, and cleanup destroys
// it. initTestCase skips every test unless the platform is xcb. The matrix test reads the window
// manager's stacking order through xprop to see the matrix window rise above the main window while
// typing still lands in the main window's field.
class WorkbenchFocusTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void infoWindowsLeaveTheKeyboard_data();
    void infoWindowsLeaveTheKeyboard();
    void matrixWindowComesToTheFrontWithoutTheKeyboard();

private:
    void checkMainWindowKeepsTheKeyboard(QLineEdit* edit);

    std::unique_ptr<BenchWindow> m_w;
};

void WorkbenchFocusTest::initTestCase() {
    // Other platforms, the offscreen one among them, have no window manager deciding activation,
    // so the whole case is skipped there.
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
        QSKIP(
            "needs an X server with a window manager; scripts/with-x-server.sh provides both "
            "(Xvfb, openbox)");
    }
}

void WorkbenchFocusTest::init() {
    m_w = std::make_unique<BenchWindow>();
    // Every test starts with the main window active, since checkMainWindowKeepsTheKeyboard
    // compares the active window against it.
    m_w->window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_w->window.get()));
}

void WorkbenchFocusTest::cleanup() {
    m_w.reset();
}

// Windows from bottom to top as the window manager stacks them.
QList<WId> stackingOrder() {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    // On a timeout the empty list makes indexOf give -1 for both windows, so the callers'
    // QTRY_VERIFY comparisons fail and are retried.
    if (!xprop.waitForFinished(5000)) {
        return {};
    }
    const QString out = QString::fromLatin1(xprop.readAllStandardOutput());
    QList<WId> order;
    // Only the text after '#' holds ids: it is split at commas, each piece is parsed as hex, and
    // pieces that do not parse are dropped.
    for (const QString& id : out.section(QLatin1Char('#'), 1).split(QLatin1Char(','))) {
        bool ok = false;
        const WId value = id.trimmed().toULongLong(&ok, 16);
        if (ok) {
            order << value;
        }
    }
    return order;
}

void WorkbenchFocusTest::checkMainWindowKeepsTheKeyboard(QLineEdit* edit) {
    QTest::qWait(300);  // time for the window manager to decide
    QCOMPARE(QApplication::activeWindow(), m_w->window.get());
    QCOMPARE(QGuiApplication::focusWindow(), m_w->window->windowHandle());
    QCOMPARE(QApplication::focusWidget(), edit);
    // Typing after the field was cleared proves that keys really reach the field, not only that
    // focus is reported there.
    QTest::keyClicks(QApplication::focusWidget(), "5");
    QCOMPARE(edit->text(), QStringLiteral("5"));
}

void WorkbenchFocusTest::infoWindowsLeaveTheKeyboard_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("index");
    QTest::newRow("Regeln") << "mnu_Regeln" << 0;
    QTest::newRow("Beispiele") << "mnu_Beispiele" << 0;
    QTest::newRow("Matrix 3") << "mnu_Matrix" << 3;
}

void WorkbenchFocusTest::infoWindowsLeaveTheKeyboard() {
    QFETCH(QString, item);
    QFETCH(int, index);
    QLineEdit* edit = field(**m_w, "txt_1_1");
    edit->setFocus();
    edit->clear();
    // Focus follows activation through the event loop, so this waits for it rather than checking
    // once.
    QTRY_COMPARE(QApplication::focusWidget(), edit);

    menuItem(**m_w, item, index)->trigger();
    InfoWindows& info = m_w->window->infoWindows();
    // Each row starts from a fresh window, so this picks the first of the three info windows that
    // exists.
    QWidget* shown = info.rulesWindow()      ? info.rulesWindow()
                     : info.examplesWindow() ? info.examplesWindow()
                                             : info.matrixWindow();
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    checkMainWindowKeepsTheKeyboard(edit);
}

// The matrix window, open and covered by the main window, comes to the front at the next
// choice; typing goes on in the main window.
void WorkbenchFocusTest::matrixWindowComesToTheFrontWithoutTheKeyboard() {
    menuItem(**m_w, "mnu_Matrix", 3)->trigger();
    QWidget* matrix = m_w->window->infoWindows().matrixWindow();
    QVERIFY(QTest::qWaitForWindowExposed(matrix));
    m_w->window->raise();
    m_w->window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_w->window.get()));
    // The main window must be stacked above the matrix window first, so that the later check shows
    // the second choice raising the matrix window.
    QTRY_VERIFY(stackingOrder().indexOf(m_w->window->winId()) >
                stackingOrder().indexOf(matrix->winId()));

    QLineEdit* edit = field(**m_w, "txt_sym");
    edit->setFocus();
    edit->clear();
    QTRY_COMPARE(QApplication::focusWidget(), edit);
    menuItem(**m_w, "mnu_Matrix", 5)->trigger();
    // The second choice reuses the open matrix window and only changes its text.
    QCOMPARE(m_w->window->infoWindows().matrixWindow(), matrix);
    QTRY_VERIFY(stackingOrder().indexOf(matrix->winId()) >
                stackingOrder().indexOf(m_w->window->winId()));
    QCOMPARE(matrix->findChild<QPlainTextEdit*>()->toPlainText(),
             matrixText(5).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    checkMainWindowKeepsTheKeyboard(edit);
}

QTEST_MAIN(WorkbenchFocusTest)
#include "tst_workbench_focus.moc"
