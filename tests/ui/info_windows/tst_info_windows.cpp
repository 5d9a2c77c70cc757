// SPDX-License-Identifier: GPL-3.0-or-later
// Opens the information windows headless and checks layout, single instance, refresh and text.
#include "examples_text.h"
#include "info_windows.h"
#include "matrix_text.h"
#include "rules_text.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QImage>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>

namespace {

// The field keeps paragraphs, not CR LF; this is the same text as the field gives it back.
QString asShown(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Any name other than "rules" or "examples" opens the matrix window, so a misspelt data row
// quietly tests the matrix instead of failing.
void show(InfoWindows& windows, const QString& which) {
    if (which == "rules") {
        windows.showRules();
    } else if (which == "examples") {
        windows.showExamples();
    } else {
        windows.showMatrix();
    }
}

// Uses the same fallback as show(). The tests expect the accessor to return nullptr before the
// first show and right after a close.
QWidget* openWindow(const InfoWindows& windows, const QString& which) {
    if (which == "rules") {
        return windows.rulesWindow();
    }
    if (which == "examples") {
        return windows.examplesWindow();
    }
    return windows.matrixWindow();
}

// Counts windows by object name and visibility only. A window that has been closed but not yet
// deleted is hidden, so it does not count as an open instance.
QList<QWidget*> visibleTopLevels(const QString& name) {
    QList<QWidget*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name && widget->isVisible()) {
            found << widget;
        }
    }
    return found;
}

// Delivers every pending DeferredDelete event now, so objects queued for deletion are destroyed
// before the next check. Without this, a QPointer to a closed window would still be set.
void dropClosedWindows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

// Each data-driven slot reads its rows from the matching _data slot. Every test builds its own
// InfoWindows on the stack, so its windows go away with that object when the test function
// returns.
class TstInfoWindows : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this after every test function and after every data row. It resets the matrix
    // number that some rows set to 6 or 8, and flushes windows still waiting to be deleted.
    void cleanup();

    void layout_data();
    void layout();
    void fieldShowsText_data();
    void fieldShowsText();
    void singleInstance_data();
    void singleInstance();
    void reopenAfterClose_data();
    void reopenAfterClose();
    void bringsOpenWindowToFront();
    void matrixFollowsChoice_data();
    void matrixFollowsChoice();
    void matrixRebuildsOnPaint();
    void repaintKeepsViewAndSelection_data();
    void repaintKeepsViewAndSelection();
    void readOnlyButCopyable_data();
    void readOnlyButCopyable();
    void rulesResizeKeepsField();
    void examplesFrameIsGreen();
    void closeAllAndDestructorDeleteWindows();

private:
    // InfoWindows reads this through the lambda each time it needs a number, not once at
    // construction. Changing it after construction therefore changes what the next showMatrix or
    // paint shows.
    int m_matrixNr = 1;
};

void TstInfoWindows::cleanup() {
    m_matrixNr = 1;
    dropClosedWindows();
}

// One row per window. The size column is the client size without the frame, and the rectangle is
// the field's geometry inside the window.
void TstInfoWindows::layout_data() {
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("clientSize");
    QTest::addColumn<QRect>("fieldGeometry");
    QTest::addColumn<bool>("sizable");
    QTest::addColumn<bool>("verticalScrollBar");
    QTest::addColumn<bool>("wrapLines");

    // Pixels are the designed twips divided by 15.
    // clang-format off
    QTest::newRow("rules") << "rules" << "frm_Regeln" << "txt_Regeln" << "Regeln"
        << QSize(444, 382) << QRect(16, 8, 417, 353) << true << true << true;
    // Not sizable: the checks below expect no minimise or maximise buttons and a minimum size
    // equal to the maximum size. For example, 409 px is 6135 twips.
    QTest::newRow("examples") << "examples" << "frm_Beispiele" << "txt_Beispiele" << "Beispiele"
        << QSize(409, 556) << QRect(24, 8, 361, 529) << false << true << true;
    // The only row without wrapping or a scroll bar, so it is the only one that reaches the
    // font-fit check in layout().
    QTest::newRow("matrix") << "matrix" << "frm_Matrizen" << "txt_Matrix" << "Matrizen"
        << QSize(281, 116) << QRect(16, 8, 249, 89) << false << false << false;
    // clang-format on
}

void TstInfoWindows::layout() {
    QFETCH(QString, which);
    QFETCH(QString, windowName);
    QFETCH(QString, fieldName);
    QFETCH(QString, caption);
    QFETCH(QSize, clientSize);
    QFETCH(QRect, fieldGeometry);
    QFETCH(bool, sizable);
    QFETCH(bool, verticalScrollBar);
    QFETCH(bool, wrapLines);

    // The lambda captures this, so the InfoWindows object must not outlive the test object; here
    // it lives only inside the test function.
    InfoWindows windows([this] { return m_matrixNr; });
    show(windows, which);

    // Exactly one visible top-level window may carry the name, and it must be the same widget the
    // accessor reports.
    const QList<QWidget*> found = visibleTopLevels(windowName);
    QCOMPARE(found.size(), 1);
    QWidget* window = found.first();
    QCOMPARE(window, openWindow(windows, which));
    QVERIFY(window->isWindow());
    // No parent widget: the window is a separate top-level window and is not destroyed together
    // with any other widget.
    QCOMPARE(window->parentWidget(), nullptr);
    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(window->size(), clientSize);

    const Qt::WindowFlags flags = window->windowFlags();
    // Sizable windows get both the minimise and the maximise hint; fixed windows get neither. The
    // close button is required in every row.
    QCOMPARE(flags.testFlag(Qt::WindowMinimizeButtonHint), sizable);
    QCOMPARE(flags.testFlag(Qt::WindowMaximizeButtonHint), sizable);
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    // A fixed window is recognised by its minimum size being equal to its maximum size.
    QCOMPARE(window->minimumSize() == window->maximumSize(), !sizable);

    auto* field = window->findChild<QPlainTextEdit*>(fieldName);
    QVERIFY(field);
    QCOMPARE(field->geometry(), fieldGeometry);
    QVERIFY(field->isReadOnly());
    // Only the two selection flags are allowed: no editing flags and no link interaction.
    QCOMPARE(field->textInteractionFlags(),
             Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QCOMPARE(field->verticalScrollBarPolicy(),
             verticalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    QCOMPARE(field->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(field->lineWrapMode(),
             wrapLines ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    // Wrapped fields must keep the application font for their widget class. Unwrapped fields may
    // only use a smaller size of that same family.
    if (wrapLines) {
        QCOMPARE(field->font(), QApplication::font(field));
    } else {
        // Unwrapped rows show whole: the font is the default family, shrunk to fit if needed.
        QCOMPARE(field->font().family(), QApplication::font(field).family());
        QVERIFY(field->font().pointSizeF() <= QApplication::font(field).pointSizeF());
        const QFontMetricsF metrics(field->font());
        // The text is split on LF because toPlainText() returns paragraphs joined by '\n'. Every
        // row must fit into the field's contents width.
        for (const QString& line : field->toPlainText().split('\n')) {
            QVERIFY2(metrics.horizontalAdvance(line) <= field->contentsRect().width(),
                     qPrintable(line));
        }
    }
}

void TstInfoWindows::fieldShowsText_data() {
    QTest::addColumn<QString>("which");
    QTest::addColumn<int>("matrixNr");
    QTest::addColumn<QString>("text");

    QTest::newRow("rules") << "rules" << 1 << fraktale::rulesText();
    QTest::newRow("examples") << "examples" << 1 << fraktale::examplesText();
    QTest::newRow("matrix 6") << "matrix" << 6 << fraktale::matrixText(6);
    // A matrix number with no text must leave the field empty.
    QTest::newRow("matrix outside") << "matrix" << 8 << QString();
}

void TstInfoWindows::fieldShowsText() {
    QFETCH(QString, which);
    QFETCH(int, matrixNr);
    QFETCH(QString, text);

    m_matrixNr = matrixNr;
    InfoWindows windows([this] { return m_matrixNr; });
    show(windows, which);
    // Waiting until the window is exposed lets any text that is filled in during show or paint
    // arrive before it is read.
    QVERIFY(QTest::qWaitForWindowExposed(openWindow(windows, which)));

    // This takes the first QPlainTextEdit among the window's descendants, so it relies on the
    // field being the first one found.
    auto* field = openWindow(windows, which)->findChild<QPlainTextEdit*>();
    QCOMPARE(field->toPlainText(), asShown(text));
}

void TstInfoWindows::singleInstance_data() {
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("windowName");

    // clang-format off
    QTest::newRow("rules") << "rules" << "frm_Regeln";
    QTest::newRow("examples") << "examples" << "frm_Beispiele";
    QTest::newRow("matrix") << "matrix" << "frm_Matrizen";
    // clang-format on
}

// The same rows are reused by reopenAfterClose_data().
void TstInfoWindows::singleInstance() {
    QFETCH(QString, which);
    QFETCH(QString, windowName);

    InfoWindows windows([this] { return m_matrixNr; });
    // The accessor is null before the first show, so windows are built only on demand.
    QCOMPARE(openWindow(windows, which), nullptr);
    show(windows, which);
    QWidget* first = openWindow(windows, which);
    // A second show must reuse the existing window and activate it. QTRY_COMPARE polls because
    // activation arrives asynchronously.
    show(windows, which);

    QCOMPARE(openWindow(windows, which), first);
    QCOMPARE(visibleTopLevels(windowName).size(), 1);
    QTRY_COMPARE(QApplication::activeWindow(), first);
}

void TstInfoWindows::reopenAfterClose_data() {
    singleInstance_data();
}

// A closed window is gone at once for the menu commands; reopening builds a new one, also
// before the closed one has been deleted.
void TstInfoWindows::reopenAfterClose() {
    QFETCH(QString, which);
    QFETCH(QString, windowName);

    InfoWindows windows([this] { return m_matrixNr; });
    show(windows, which);
    QPointer<QWidget> first = openWindow(windows, which);
    auto* firstField = first->findChild<QPlainTextEdit*>();
    // Scrolling the old field to the bottom lets the check at the end prove that the second window
    // is new: a fresh field starts at scroll value 0.
    firstField->verticalScrollBar()->setValue(firstField->verticalScrollBar()->maximum());

    QVERIFY(first->close());
    // The accessor must be null as soon as close() returns, before the deferred deletion has run.
    QCOMPARE(openWindow(windows, which), nullptr);
    // The new window is built while the old one is still waiting to be deleted; only then are
    // pending deletions flushed.
    show(windows, which);
    dropClosedWindows();

    QVERIFY(first.isNull());
    QWidget* second = openWindow(windows, which);
    QVERIFY(second);
    QVERIFY(second->isVisible());
    QCOMPARE(visibleTopLevels(windowName).size(), 1);
    QCOMPARE(second->findChild<QPlainTextEdit*>()->verticalScrollBar()->value(), 0);
}

void TstInfoWindows::bringsOpenWindowToFront() {
    InfoWindows windows([this] { return m_matrixNr; });
    windows.showRules();
    windows.showExamples();
    // The window shown last takes the activation.
    QTRY_COMPARE(QApplication::activeWindow(), windows.examplesWindow());

    // Brought forward without taking the keyboard: the window that had it keeps it. (The
    // offscreen platform stacks nothing; tst_workbench_focus checks the stacking under X.)
    QWidget* rules = windows.rulesWindow();
    // Showing a window that is already open must keep the same widget and keep it visible. The 50
    // ms wait gives any late activation a chance to happen before checking that examples is still
    // active.
    windows.showRules();
    QCOMPARE(windows.rulesWindow(), rules);
    QVERIFY(rules->isVisible());
    QTest::qWait(50);
    QCOMPARE(QApplication::activeWindow(), windows.examplesWindow());

    // Minimising may be applied asynchronously, hence the polling. showRules() must then restore
    // the window from minimised.
    windows.rulesWindow()->showMinimized();
    QTRY_VERIFY(windows.rulesWindow()->isMinimized());
    windows.showRules();
    QVERIFY(!windows.rulesWindow()->isMinimized());
}

void TstInfoWindows::matrixFollowsChoice_data() {
    QTest::addColumn<int>("firstNr");
    QTest::addColumn<int>("secondNr");

    // Rows cover a change, a repeat of the same number, a change back to 1, and 0, which the test
    // compares with whatever matrixText(0) returns.
    QTest::newRow("3 then 5") << 3 << 5;
    QTest::newRow("5 then 5") << 5 << 5;
    QTest::newRow("6 then 1") << 6 << 1;
    QTest::newRow("2 then outside") << 2 << 0;
}

// Choosing a form with the window open shows it at once, without waiting for a repaint.
void TstInfoWindows::matrixFollowsChoice() {
    QFETCH(int, firstNr);
    QFETCH(int, secondNr);

    InfoWindows windows([this] { return m_matrixNr; });
    m_matrixNr = firstNr;
    windows.showMatrix();
    QVERIFY(QTest::qWaitForWindowExposed(windows.matrixWindow()));
    QWidget* window = windows.matrixWindow();

    m_matrixNr = secondNr;
    // The window is already open, so this call must reuse it and rewrite the text. No events are
    // processed before the comparison.
    windows.showMatrix();

    QCOMPARE(windows.matrixWindow(), window);
    auto* field = window->findChild<QPlainTextEdit*>(QStringLiteral("txt_Matrix"));
    QCOMPARE(field->toPlainText(), asShown(fraktale::matrixText(secondNr)));
}

// The number starts at 1 because cleanup() resets it. repaint() paints synchronously, so the text
// must be rebuilt during that paint from the value the lambda returns then.
void TstInfoWindows::matrixRebuildsOnPaint() {
    InfoWindows windows([this] { return m_matrixNr; });
    windows.showMatrix();
    QWidget* window = windows.matrixWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto* field = window->findChild<QPlainTextEdit*>(QStringLiteral("txt_Matrix"));
    QCOMPARE(field->toPlainText(), asShown(fraktale::matrixText(1)));

    m_matrixNr = 6;
    window->repaint();
    QCOMPARE(field->toPlainText(), asShown(fraktale::matrixText(6)));
}

void TstInfoWindows::repaintKeepsViewAndSelection_data() {
    QTest::addColumn<QString>("which");

    // Only the rules and examples fields are covered here.
    QTest::newRow("rules") << "rules";
    QTest::newRow("examples") << "examples";
}

void TstInfoWindows::repaintKeepsViewAndSelection() {
    QFETCH(QString, which);

    InfoWindows windows([this] { return m_matrixNr; });
    show(windows, which);
    QWidget* window = openWindow(windows, which);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto* field = window->findChild<QPlainTextEdit*>();

    QTextCursor cursor = field->textCursor();
    // Anchor at 200, position at 260 gives a 60-character selection; the text must be longer than
    // 260 characters. selectedText() turns line breaks into U+2029, which keeps the count.
    cursor.setPosition(200);
    cursor.setPosition(260, QTextCursor::KeepAnchor);
    field->setTextCursor(cursor);
    QScrollBar* bar = field->verticalScrollBar();
    // A maximum above 2 proves the text scrolls at all; halfway down gives a nonzero position to
    // preserve.
    QVERIFY(bar->maximum() > 2);
    bar->setValue(bar->maximum() / 2);
    const int scrolled = bar->value();
    QVERIFY(scrolled > 0);
    const QString selected = field->textCursor().selectedText();
    QCOMPARE(selected.size(), 60);

    // A paint, a repeated show and another paint must not reload the text, because a reload would
    // lose both the scroll position and the selection.
    window->repaint();
    show(windows, which);
    window->repaint();

    QCOMPARE(bar->value(), scrolled);
    QCOMPARE(field->textCursor().selectedText(), selected);
}

void TstInfoWindows::readOnlyButCopyable_data() {
    QTest::addColumn<QString>("which");

    QTest::newRow("rules") << "rules";
    QTest::newRow("examples") << "examples";
    QTest::newRow("matrix") << "matrix";
}

void TstInfoWindows::readOnlyButCopyable() {
    QFETCH(QString, which);

    InfoWindows windows([this] { return m_matrixNr; });
    show(windows, which);
    QWidget* window = openWindow(windows, which);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto* field = window->findChild<QPlainTextEdit*>();
    const QString before = field->toPlainText();
    QVERIFY(!before.isEmpty());

    field->setFocus();
    // Typed characters, Backspace, Delete and Return must all leave the text as it was.
    QTest::keyClicks(field, QStringLiteral("xyz"));
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(field->toPlainText(), before);

    // The clipboard is cleared first so the comparison cannot pass on leftover content from an
    // earlier row.
    QApplication::clipboard()->clear();
    QTest::keySequence(field, QKeySequence::SelectAll);
    QTest::keySequence(field, QKeySequence::Copy);
    QCOMPARE(QApplication::clipboard()->text(), before);
}

void TstInfoWindows::rulesResizeKeepsField() {
    InfoWindows windows([this] { return m_matrixNr; });
    windows.showRules();
    QWidget* window = windows.rulesWindow();
    auto* field = window->findChild<QPlainTextEdit*>(QStringLiteral("txt_Regeln"));
    const QRect before = field->geometry();

    // The rules window accepts the new size, but the field keeps its designed rectangle; nothing
    // stretches it with the window.
    window->resize(700, 600);
    QCOMPARE(window->size(), QSize(700, 600));
    QCOMPARE(field->geometry(), before);
    QCOMPARE(field->toPlainText(), asShown(fraktale::rulesText()));
}

// The green window shows as a frame around the light red field.
void TstInfoWindows::examplesFrameIsGreen() {
    InfoWindows windows([this] { return m_matrixNr; });
    windows.showExamples();
    QWidget* window = windows.examplesWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto* field = window->findChild<QPlainTextEdit*>(QStringLiteral("txt_Beispiele"));

    // Samples are taken halfway between each field edge and the window edge. With the field at
    // (24, 8, 361, 529) in a 409×556 window, right() is 384 and bottom() is 536. That gives x 12
    // and 396 at y 272, and y 4 and 546 at x 204.
    const QImage shot = window->grab().toImage();
    const QColor green(0, 255, 0);
    const QRect f = field->geometry();
    QCOMPARE(shot.pixelColor(f.left() / 2, f.center().y()), green);
    QCOMPARE(shot.pixelColor((f.right() + window->width()) / 2, f.center().y()), green);
    QCOMPARE(shot.pixelColor(f.center().x(), f.top() / 2), green);
    QCOMPARE(shot.pixelColor(f.center().x(), (f.bottom() + window->height()) / 2), green);

    // The field's first two lines are empty, so its top right shows the bare background.
    QWidget* viewport = field->viewport();
    // The viewport is grabbed on its own, and the pixel is taken 4 pixels in from its top right
    // corner.
    const QImage inside = viewport->grab().toImage();
    QCOMPARE(inside.pixelColor(viewport->width() - 4, 4), QColor(255, 192, 192));
}

void TstInfoWindows::closeAllAndDestructorDeleteWindows() {
    QPointer<QWidget> rules;
    QPointer<QWidget> examples;
    QPointer<QWidget> matrix;
    {
        InfoWindows windows([this] { return m_matrixNr; });
        windows.showRules();
        windows.showExamples();
        windows.showMatrix();
        // closeAll() must clear all three accessors at once.
        windows.closeAll();
        QCOMPARE(windows.rulesWindow(), nullptr);
        QCOMPARE(windows.examplesWindow(), nullptr);
        QCOMPARE(windows.matrixWindow(), nullptr);

        windows.showRules();
        windows.showExamples();
        windows.showMatrix();
        rules = windows.rulesWindow();
        examples = windows.examplesWindow();
        matrix = windows.matrixWindow();
    }
    // No events are processed after the block ends, so the InfoWindows destructor itself must have
    // deleted the three reopened windows.
    QVERIFY(rules.isNull());
    QVERIFY(examples.isNull());
    QVERIFY(matrix.isNull());
}

QTEST_MAIN(TstInfoWindows)
#include "tst_info_windows.moc"
