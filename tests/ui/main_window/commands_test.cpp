// SPDX-License-Identifier: GPL-3.0-or-later
// Commands of the main window and their effects on the state, the fields and the marks.
#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>

#include "engine/colour_modes.h"
#include "ui/info_windows/info_windows.h"
#include "ui/info_windows/matrix_text.h"
#include "window_test_support.h"

using namespace fraktale;
using namespace fraktale::test;

// init() sets the German locale and builds a fresh MainWindow for every test and row. Tests that
// need the English locale switch after construction. cleanup() destroys the window again.
class CommandsTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        useGermanLocale();
        m_window = std::make_unique<MainWindow>();
    }
    void cleanup() { m_window.reset(); }

    void formula_data();
    void formula();
    void matrixShowsItsWindowEveryTime_data();
    void matrixShowsItsWindowEveryTime();
    void colourMode_data();
    void colourMode();
    void colourModeNamesOfTheRendererFollowTheMenu_data();
    void colourModeNamesOfTheRendererFollowTheMenu();
    void backgroundErasesThePicture_data();
    void backgroundErasesThePicture();
    void switchToggles_data();
    void switchToggles();
    void clearCoefficientsKeepsTheARow();
    void resetCoefficientsWritesDottedTexts_data();
    void resetCoefficientsWritesDottedTexts();
    void resetStartPoint_data();
    void resetStartPoint();
    void fieldsReadInTheLocale_data();
    void fieldsReadInTheLocale();
    void newBringsEverythingIntoLine();
    void unreadableFieldIsReported();
    void infoWindowsOpenOnceThroughTheMenus_data();
    void infoWindowsOpenOnceThroughTheMenus();
    void matrixWindowFollowsEveryChoice();

private:
    // The reference stays valid only while m_window holds the current window.
    Generator& generator() { return m_window->generator(); }
    std::unique_ptr<MainWindow> m_window;
};

void CommandsTest::formula_data() {
    QTest::addColumn<QList<int>>("choices");
    // Rows cover one choice, a change, re-choosing item 1 (already marked after init), and the
    // same choice twice.
    QTest::newRow("7") << QList<int>{7};
    QTest::newRow("11 after 3") << QList<int>{3, 11};
    QTest::newRow("1, already marked") << QList<int>{1};
    QTest::newRow("5 twice") << QList<int>{5, 5};
}

void CommandsTest::formula() {
    QFETCH(QList<int>, choices);
    for (int k : choices) {
        menuItem(*m_window, "mnu_Formel", k)->trigger();
    }
    // Only the last choice counts. The filter must find exactly one mark, so the previous
    // formula's mark has to be cleared.
    const int k = choices.last();
    QCOMPARE(generator().Fktn, k);
    QCOMPARE(field(*m_window, "txt_Fktn")->text(), QString::number(k));
    const QStringList marks = markedItems(*m_window).filter("mnu_Formel");
    QCOMPARE(marks, QStringList{QStringLiteral("mnu_Formel(%1)").arg(k)});
    QVERIFY(!m_window->infoWindows().matrixWindow());  // a formula opens no window
}

void CommandsTest::matrixShowsItsWindowEveryTime_data() {
    QTest::addColumn<int>("k");
    QTest::newRow("Matrix 2") << 2;
    QTest::newRow("Matrix 6") << 6;
    QTest::newRow("Matrix 1, already marked") << 1;
}

void CommandsTest::matrixShowsItsWindowEveryTime() {
    QFETCH(int, k);
    // Two rounds with the window closed in between prove that each trigger shows the window again,
    // even for item 1, which is already marked before the first round.
    for (int round = 0; round < 2; ++round) {
        menuItem(*m_window, "mnu_Matrix", k)->trigger();
        QCOMPARE(generator().Matrix_Nr, k);
        QCOMPARE(field(*m_window, "txt_Matrix")->text(), QString::number(k));
        QCOMPARE(markedItems(*m_window).filter("mnu_Matrix"),
                 QStringList{QStringLiteral("mnu_Matrix(%1)").arg(k)});
        QWidget* matrixWindow = m_window->infoWindows().matrixWindow();
        QVERIFY(matrixWindow && matrixWindow->isVisible());
        matrixWindow->close();  // and the next choice shows it again
    }
}

void CommandsTest::colourMode_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("farbTyp");
    // The Farb_Typ numbers do not follow the menu order: w1 + w2 + w3 is 7 while w1 + w2 is 4.
    QTest::newRow("R=w1, G=w2, B=w3") << "mnu_Rw1_Gw2_Bw3" << 0;
    QTest::newRow("Würfel 1") << "mnu_w1" << 1;
    QTest::newRow("Würfel 2") << "mnu_w2" << 2;
    QTest::newRow("Würfel 3") << "mnu_w3" << 3;
    QTest::newRow("w1 + w2 + w3") << "mnu_w1_w2_w3" << 7;
    QTest::newRow("w1 + w2") << "mnu_w1_w2" << 4;
    QTest::newRow("w2 + w3") << "mnu_w2_w3" << 5;
    QTest::newRow("w3 + w1") << "mnu_w3_w1" << 6;
    QTest::newRow("w1 x w2 x w3") << "mnu_w1xw2xw3" << 8;
    QTest::newRow("zufällig") << "mnu_Farb_Zufall" << 9;
}

void CommandsTest::colourModeNamesOfTheRendererFollowTheMenu_data() {
    // Reuses the rows; the farbTyp column is not fetched by this test.
    colourMode_data();
}

void CommandsTest::colourModeNamesOfTheRendererFollowTheMenu() {
    // The renderer's help lists each colour mode with the caption of its menu item.
    QFETCH(QString, item);
    QAction* action = menuItem(*m_window, item);
    action->trigger();
    // The table entry at index Farb_Typ must carry that same Farb_Typ, so the table order has to
    // match the numbering.
    const ColourMode& mode = kColourModes.at(generator().Farb_Typ);
    QCOMPARE(int(mode.Farb_Typ), int(generator().Farb_Typ));
    // The caption is converted with its explicit length, so no terminating null is needed.
    QCOMPARE(action->text(), QString::fromUtf8(mode.caption.data(), mode.caption.size()));
}

void CommandsTest::colourMode() {
    QFETCH(QString, item);
    QFETCH(int, farbTyp);
    // Starting from mnu_w2 makes every row move away from a non-default mode. The row for mnu_w2
    // itself re-chooses the marked item.
    menuItem(*m_window, "mnu_w2")->trigger();
    menuItem(*m_window, item)->trigger();
    QCOMPARE(int(generator().Farb_Typ), farbTyp);
    const QStringList marks = markedItems(*m_window);
    // Four marks remain, and one of them is the chosen colour mode; the mnu_w2 mark must be gone
    // unless mnu_w2 was chosen again.
    QCOMPARE(marks.size(), 4);
    QVERIFY(marks.contains(item));
}

void CommandsTest::backgroundErasesThePicture_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("rot") << "mnu_H_rot" << QColor(255, 0, 0);
    QTest::newRow("grün") << "mnu_H_gruen" << QColor(0, 255, 0);
    QTest::newRow("blau") << "mnu_H_blau" << QColor(0, 0, 255);
    QTest::newRow("schwarz, the colour it has") << "mnu_H_schwarz" << QColor(0, 0, 0);
    QTest::newRow("grau, no palette colour") << "mnu_H_grau" << QColor(200, 200, 200);
    QTest::newRow("magenta") << "mnu_H_magenta" << QColor(255, 0, 255);
    QTest::newRow("cyan") << "mnu_H_cyan" << QColor(0, 255, 255);
    QTest::newRow("gelb") << "mnu_H_gelb" << QColor(255, 255, 0);
}

void CommandsTest::backgroundErasesThePicture() {
    QFETCH(QString, item);
    QFETCH(QColor, colour);
    DrawingSurface* picture = surface(*m_window);
    // Both plots, including the far coordinate, must leave a pixel. The count of 2 shows that they
    // land on distinct pixels.
    picture->plot(0, 0, Rgb{255, 255, 255});
    picture->plot(200000, -100000, Rgb{1, 2, 3});
    QCOMPARE(pixelsOtherThan(picture->image(), qRgb(0, 0, 0)), 2);

    menuItem(*m_window, item)->trigger();
    // The background command must repaint every pixel in the new colour, even for black, which the
    // picture already has.
    QCOMPARE(pixelsOtherThan(picture->image(), colour.rgb()), 0);
    QCOMPARE(markedItems(*m_window).filter("mnu_H_"), QStringList{item});
}

void CommandsTest::switchToggles_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("restartsRotation");
    QTest::newRow("Farben") << "Check_Farbe" << false;
    QTest::newRow("Eigen") << "Check_Eigen" << false;
    QTest::newRow("Wechsel") << "Check_Wechsel" << false;
    QTest::newRow("Zyklisch") << "Check_Zykl" << true;
}

void CommandsTest::switchToggles() {
    QFETCH(QString, box);
    QFETCH(bool, restartsRotation);
    Generator& g = generator();
    // Maps the box name to the generator flag it drives.
    const auto flag = [&]() -> int {
        return box == "Check_Farbe"     ? g.Farbe
               : box == "Check_Eigen"   ? g.Eigen
               : box == "Check_Wechsel" ? g.Wechsel
                                        : g.Zykl;
    };
    const auto rotation = [&] { return QList<int>{g.i1, g.i2, g.i3}; };
    const QList<int> turned{2, 3, 1};

    for (int clicks = 1; clicks <= 2; ++clicks) {
        // The rotation is set to 2, 3, 1 before each click. Only the Zykl box restarts it to 1, 2,
        // 3, and it does so both when ticking and when unticking.
        g.i1 = 2;
        g.i2 = 3;
        g.i3 = 1;
        QTest::mouseClick(named<QCheckBox>(*m_window, box), Qt::LeftButton);
        // The first click ticks the box and sets the flag to 1; the second click clears both.
        QCOMPARE(flag(), clicks == 1 ? 1 : 0);
        QCOMPARE(named<QCheckBox>(*m_window, box)->isChecked(), clicks == 1);
        QCOMPARE(rotation(), restartsRotation ? (QList<int>{1, 2, 3}) : turned);
    }
}

void CommandsTest::clearCoefficientsKeepsTheARow() {
    const QStringList grid{"txt_1_1", "txt_2_1", "txt_3_1", "txt_1_2", "txt_2_2",
                           "txt_3_2", "txt_1_3", "txt_2_3", "txt_3_3"};
    const QStringList aRow{"txt_1_0", "txt_2_0", "txt_3_0"};
    // Every field, the A row included, is given a non-zero text first, so the test can see which
    // fields the command rewrites.
    for (const QString& name : grid + aRow) {
        field(*m_window, name)->setText("4,5");
    }
    Generator& g = generator();
    // The A row values differ from what the A row fields say. The check at the end proves the
    // command leaves these values alone rather than reading the fields back.
    g.m10 = 7;
    g.m20 = 8;
    g.m30 = 9;
    click(*m_window, "cmd_Fktn_Param_0");
    for (const QString& name : grid) {
        QCOMPARE(field(*m_window, name)->text(), QStringLiteral("0"));
    }
    for (const QString& name : aRow) {
        QCOMPARE(field(*m_window, name)->text(), QStringLiteral("4,5"));
    }
    const float nine[] = {g.m11, g.m12, g.m13, g.m21, g.m22, g.m23, g.m31, g.m32, g.m33};
    for (float m : nine) {
        QCOMPARE(m, 0.0f);
    }
    QCOMPARE(QList<float>({g.m10, g.m20, g.m30}), QList<float>({7, 8, 9}));
}

void CommandsTest::resetCoefficientsWritesDottedTexts_data() {
    QTest::addColumn<bool>("german");
    QTest::newRow("German locale") << true;
    QTest::newRow("English locale") << false;
}

void CommandsTest::resetCoefficientsWritesDottedTexts() {
    QFETCH(bool, german);
    german ? useGermanLocale() : useEnglishLocale();
    const QStringList names{"txt_1_1", "txt_2_1", "txt_3_1", "txt_1_2", "txt_2_2", "txt_3_2",
                            "txt_1_3", "txt_2_3", "txt_3_3", "txt_1_0", "txt_2_0", "txt_3_0"};
    // txt_i_j pairs with m_ij. The texts are written with a point in both locales, while the m
    // values are the exact floats.
    const QStringList texts{"0.6", "0.7", "0.2", "0.1", "0.5", "0.9",
                            "0.8", "0.3", "0.4", "-1",  "0",   "1"};
    for (const QString& name : names) {
        field(*m_window, name)->setText("12");
    }
    // Clearing first means the reset has to rewrite every field.
    click(*m_window, "cmd_Fktn_Param_0");
    click(*m_window, "cmd_Fktn_Param_reset");
    for (int i = 0; i < names.size(); ++i) {
        QCOMPARE(field(*m_window, names[i])->text(), texts[i]);
    }
    const Generator& g = generator();
    QCOMPARE(QList<float>({g.m11, g.m21, g.m31, g.m12, g.m22, g.m32, g.m13, g.m23, g.m33, g.m10,
                           g.m20, g.m30}),
             QList<float>({0.6f, 0.7f, 0.2f, 0.1f, 0.5f, 0.9f, 0.8f, 0.3f, 0.4f, -1, 0, 1}));
}

void CommandsTest::resetStartPoint_data() {
    QTest::addColumn<bool>("german");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("German locale") << true << QStringList{"0,01", "0,02", "0,03"};
    QTest::newRow("English locale") << false << QStringList{"0.01", "0.02", "0.03"};
}

void CommandsTest::resetStartPoint() {
    QFETCH(bool, german);
    QFETCH(QStringList, texts);
    german ? useGermanLocale() : useEnglishLocale();
    const QStringList names{"txt_x_Start", "txt_y_Start", "txt_z_Start"};
    for (const QString& name : names) {
        field(*m_window, name)->setText("77");
    }
    Generator& g = generator();
    // Both the current point (double) and the next point (float) must be reset, not only the field
    // texts.
    g.x = g.y = g.z = 5;
    g.x_next = g.y_next = g.z_next = 6;
    click(*m_window, "cmd_Start_reset");
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(field(*m_window, names[i])->text(), texts[i]);
    }
    QCOMPARE(QList<double>({g.x, g.y, g.z}), QList<double>({0.01, 0.02, 0.03}));
    QCOMPARE(QList<float>({g.x_next, g.y_next, g.z_next}), QList<float>({0.01f, 0.02f, 0.03f}));
}

// The window's own texts are made for a decimal comma: the grid's "0.6" reads as 6 there and
// the start's "0,01" as 0.01; a decimal-point locale reads 0.6 and 1 (the comma groups digits).
void CommandsTest::fieldsReadInTheLocale_data() {
    QTest::addColumn<bool>("german");
    QTest::addColumn<QList<float>>("firstRow");
    QTest::addColumn<float>("startX");
    QTest::newRow("German locale") << true << QList<float>{6, 7, 2} << 0.01f;
    QTest::newRow("English locale") << false << QList<float>{0.6f, 0.7f, 0.2f} << 1.0f;
}

void CommandsTest::fieldsReadInTheLocale() {
    QFETCH(bool, german);
    QFETCH(QList<float>, firstRow);
    QFETCH(float, startX);
    german ? useGermanLocale() : useEnglishLocale();
    Generator& g = generator();
    PassLog log;
    // The observer stops the generator after its first pass, so cmd_Start returns after a single
    // pass.
    log.onPass = [&](const PassRecord&) { g.halt = true; };  // one pass is enough
    g.setPassObserver(&log);
    click(*m_window, "cmd_Start");
    // The observer is detached before the local log goes out of scope.
    g.setPassObserver(nullptr);

    QCOMPARE(log.total, 1u);
    QCOMPARE(QList<float>({g.m11, g.m21, g.m31}), firstRow);
    QCOMPARE(float(log.first.px), startX);  // the first pass plots the start point
}

void CommandsTest::newBringsEverythingIntoLine() {
    // Puts every setting away from its default. Grey is chosen before the white plot, so exactly
    // that one pixel differs from the background.
    menuItem(*m_window, "mnu_Formel", 5)->trigger();
    menuItem(*m_window, "mnu_Matrix", 3)->trigger();
    menuItem(*m_window, "mnu_w1xw2xw3")->trigger();
    menuItem(*m_window, "mnu_H_grau")->trigger();
    QTest::mouseClick(named<QCheckBox>(*m_window, "Check_Eigen"), Qt::LeftButton);
    QTest::mouseClick(named<QCheckBox>(*m_window, "Check_Zykl"), Qt::LeftButton);
    DrawingSurface* picture = surface(*m_window);
    picture->plot(0, 0, Rgb{255, 255, 255});
    field(*m_window, "txt_1_1")->setText("42");

    // mnu_neu resets the formula, matrix, colour mode and switches, but leaves the picture and the
    // coefficient fields untouched.
    menuItem(*m_window, "mnu_neu")->trigger();

    const Generator& g = generator();
    QCOMPARE(QList<int>({g.Fktn, g.Matrix_Nr, g.Farb_Typ, g.Eigen, g.Zykl}),
             QList<int>({1, 1, 0, 0, 0}));
    QCOMPARE(field(*m_window, "txt_Fktn")->text(), QStringLiteral("1"));
    QCOMPARE(field(*m_window, "txt_Matrix")->text(), QStringLiteral("1"));
    // The background mark follows the colour the surface still has.
    QCOMPARE(markedItems(*m_window),
             (QStringList{"mnu_Formel(1)", "mnu_H_grau", "mnu_Matrix(1)", "mnu_Rw1_Gw2_Bw3"}));
    for (QCheckBox* box : m_window->findChildren<QCheckBox*>()) {
        QVERIFY2(!box->isChecked(), qPrintable(box->objectName()));
    }
    QCOMPARE(pixelsOtherThan(picture->image(), qRgb(200, 200, 200)), 1);  // picture untouched
    QCOMPARE(field(*m_window, "txt_1_1")->text(), QStringLiteral("42"));  // fields untouched

    // Box and flag agree again: the next click ticks the box and sets the flag.
    QTest::mouseClick(named<QCheckBox>(*m_window, "Check_Eigen"), Qt::LeftButton);
    QVERIFY(named<QCheckBox>(*m_window, "Check_Eigen")->isChecked());
    QCOMPARE(int(g.Eigen), 1);
}

void CommandsTest::unreadableFieldIsReported() {
    Generator& g = generator();
    field(*m_window, "txt_2_2")->setText("abc");
    // With Start stopping at the bad field, this empty field must stay empty.
    field(*m_window, "txt_x_Start")->setText("");  // would be refilled by a Start that reads
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));

    QString title, message;
    // The single shot is queued before the click. It fires inside the message box's modal loop,
    // waits until the box is the active modal widget, records its texts and accepts it.
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
        auto* box = static_cast<QMessageBox*>(QApplication::activeModalWidget());
        title = box->windowTitle();
        message = box->text();
        box->accept();
    });
    PassLog log;
    g.setPassObserver(&log);
    click(*m_window, "cmd_Start");
    g.setPassObserver(nullptr);

    QVERIFY2(message.contains("f(y), Spalte 2") && message.contains("abc"), qPrintable(message));
    QVERIFY(!title.isEmpty());
    // No pass runs. m22 must still be 0.5, the value from the reset table, because the bad text is
    // not stored.
    QCOMPARE(log.total, 0u);
    QCOMPARE(field(*m_window, "txt_x_Start")->text(), QString());
    QCOMPARE(g.m22, 0.5f);
    QLineEdit* culprit = field(*m_window, "txt_2_2");
    // The offscreen platform does not hand activation back when the box closes.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // After the box closes, focus goes to the unreadable field with its whole text selected.
    QCOMPARE(QApplication::focusWidget(), culprit);
    QCOMPARE(culprit->selectedText(), QStringLiteral("abc"));
}

void CommandsTest::infoWindowsOpenOnceThroughTheMenus_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("window");
    QTest::newRow("Regeln") << "mnu_Regeln" << 0 << "frm_Regeln";
    QTest::newRow("Beispiele") << "mnu_Beispiele" << 0 << "frm_Beispiele";
    // Regeln and Beispiele are items at index 0; the matrix window opens from mnu_Matrix item 4.
    QTest::newRow("Matrix") << "mnu_Matrix" << 4 << "frm_Matrizen";
}

void CommandsTest::infoWindowsOpenOnceThroughTheMenus() {
    QFETCH(QString, item);
    QFETCH(int, index);
    QFETCH(QString, window);
    const auto instances = [&] {
        int count = 0;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            // Adding the bool counts it as 0 or 1.
            count += widget->objectName() == window && widget->isVisible();
        }
        return count;
    };
    QCOMPARE(instances(), 0);
    menuItem(*m_window, item, index)->trigger();
    // Triggering twice must still leave one visible instance.
    menuItem(*m_window, item, index)->trigger();
    QCOMPARE(instances(), 1);
}

void CommandsTest::matrixWindowFollowsEveryChoice() {
    menuItem(*m_window, "mnu_Matrix", 3)->trigger();
    QWidget* matrixWindow = m_window->infoWindows().matrixWindow();
    QVERIFY(matrixWindow);
    auto* text = matrixWindow->findChild<QPlainTextEdit*>("txt_Matrix");
    QVERIFY(text);
    QCOMPARE(text->toPlainText(), matrixText(3).replace("\r\n", "\n"));
    // No events are processed between the trigger and the comparison, so the text must be
    // rewritten during the trigger itself.
    menuItem(*m_window, "mnu_Matrix", 5)->trigger();  // the window is open: it follows at once
    QCOMPARE(m_window->infoWindows().matrixWindow(), matrixWindow);
    QCOMPARE(text->toPlainText(), matrixText(5).replace("\r\n", "\n"));
    QVERIFY(text->toPlainText().contains("5"));
}

QTEST_MAIN(CommandsTest)
#include "commands_test.moc"
