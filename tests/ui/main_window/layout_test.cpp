// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as laid out: controls, colours, fonts, menus, marks, focus order and size.
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "window_test_support.h"

using namespace fraktale;
using namespace fraktale::test;

// Qt Test case for the main window's static layout: every test slot gets a newly built MainWindow
// from init() and loses it in cleanup(), so nothing a test does to the window carries into the
// next test or data row.
class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and before each data row. The German locale is
    // set before the window is constructed, so anything the window formats while it is being built
    // already sees that locale.
    void init() {
        useGermanLocale();
        m_window = std::make_unique<MainWindow>();
    }
    // Runs after each test and row; destroying the window here also removes any window a test has
    // shown.
    void cleanup() { m_window.reset(); }

    void control_data();
    void control();
    void colouredControlsShowTheirColours_data();
    void colouredControlsShowTheirColours();
    void menuBar_data();
    void menuBar();
    void fourMarksAndClearBoxesAfterStart();
    void focusOrder();
    void startHasTheFocusAndSpacePressesIt();
    void windowIsFixedWithCloseBoxOnly();

private:
    // Owned by the test case; only valid between init() and cleanup().
    std::unique_ptr<MainWindow> m_window;
};

namespace {

// Stored in the data table as an int. DefaultFont only asks that the point size is not 9.75; Bold
// and Regular both demand "MS Sans Serif" at 9.75 points and differ only in weight.
enum Font { DefaultFont, Bold, Regular };

// The red given to every label through addLabel and to the check boxes. control() records it but
// compares a background only for the drawing surface; the on-screen colour is checked in
// colouredControlsShowTheirColours.
const QColor kRed(192, 0, 0);
// A default-constructed, invalid QColor, used where a row names no background.
const QColor kNone;

// One row per control, places in twips as laid out; 15 twips make a pixel.
void addControl(const char* name, const char* kind, int left, int top, int width, int height,
                const QString& text, Font font = DefaultFont, const char* align = "",
                bool locked = false, const QString& toolTip = {}, QColor background = kNone) {
    // The object name also serves as the row tag, so a failing row names its control. The values
    // are streamed in the same order as the nine columns declared in control_data; reordering one
    // side without the other breaks every row.
    QTest::newRow(name) << QString(name) << QString(kind) << QRect(left, top, width, height) << text
                        << int(font) << QString(align) << locked << toolTip << background;
}

// Labels are always 255 twips high (17 pixels), red, unaligned and never read-only, so a label row
// only gives its place, width, text, font and tip.
void addLabel(const char* name, int left, int top, int width, const QString& text,
              Font font = DefaultFont, const QString& toolTip = {}) {
    addControl(name, "label", left, top, width, 255, text, font, "", false, toolTip, kRed);
}

// Fields are 285 twips high (19 pixels), editable and right-aligned unless a row says "center".
void addField(const char* name, int left, int top, int width, const QString& text,
              const char* align = "right", const QString& toolTip = {}, QColor background = kNone) {
    addControl(name, "field", left, top, width, 285, text, DefaultFont, align, false, toolTip,
               background);
}

}  // namespace

// Declares the nine columns in the order addControl streams them, then adds one row per control of
// the window.
void LayoutTest::control_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("font");
    QTest::addColumn<QString>("align");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QColor>("background");

    addLabel("lbl_fktn_param", 240, 120, 2295, "Funktions-Parameter:", Bold);
    addLabel("lbl_x", 240, 480, 375, "f(x):", Bold);
    addLabel("lbl_y", 240, 840, 375, "f(y):", Bold);
    addLabel("lbl_z", 240, 1200, 375, "f(z):", Bold);
    addLabel("lbl_a", 360, 1680, 255, "a:", Bold);
    // Starting texts of the parameter fields, indexed as grid[row][column]; the fourth row belongs
    // to the "a:" label.
    const char* grid[4][3] = {
        {"0.6", "0.7", "0.2"}, {"0.1", "0.5", "0.9"}, {"0.8", "0.3", "0.4"}, {"-1", "0", "1"}};
    const int rowTops[4] = {480, 840, 1200, 1680};
    // Last digit of each parameter field's name: 1, 2, 3 for the f(x), f(y), f(z) rows and 0 for
    // the a row. For example row 3, column 0 gives "txt_1_0" at left 720, top 1680 twips.
    const int rowDigits[4] = {1, 2, 3, 0};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Built as a byte array because addControl takes a const char*; column + 1 numbers the
            // columns 1 to 3.
            const QByteArray name =
                QStringLiteral("txt_%1_%2").arg(column + 1).arg(rowDigits[row]).toLatin1();
            // Columns sit 600 twips apart: lefts 720, 1320 and 1920 twips, that is 48, 88 and 128
            // pixels.
            addControl(name.constData(), "field", 720 + 600 * column, rowTops[row], 495, 285,
                       grid[row][column], DefaultFont, "right");
        }
    }
    // The two parameter buttons differ only in their magenta shade; control() does not compare
    // button colours, that is left to the on-screen check.
    addControl("cmd_Fktn_Param_0", "button", 720, 2040, 1695, 255, "Parameter löschen", DefaultFont,
               "", false, {}, QColor(255, 0, 255));
    addControl("cmd_Fktn_Param_reset", "button", 720, 2400, 1695, 255, "Parameter reset",
               DefaultFont, "", false, {}, QColor(192, 0, 192));

    addLabel("lbl_Matrix", 240, 3000, 615, "Matrix:", Regular);
    // The Matrix and Formel displays are the only read-only fields here, centred and olive.
    addControl("txt_Matrix", "field", 840, 3000, 375, 285, "1", DefaultFont, "center", true, {},
               QColor(192, 192, 0));
    addLabel("lbl_Fktn", 120, 3360, 735, "Formel:", Regular);
    addControl("txt_Fktn", "field", 840, 3360, 375, 285, "1", DefaultFont, "center", true, {},
               QColor(192, 192, 0));
    addLabel("lbl_Startwerte", 1560, 2760, 855, "Startwerte:");
    addLabel("lbl_x_Start", 1560, 3000, 135, "x", Regular);
    addField("txt_x_Start", 1800, 3000, 615, "0,01");
    addLabel("lbl_y_Start", 1560, 3360, 135, "y", Regular);
    addField("txt_y_Start", 1800, 3360, 615, "0,02");
    addLabel("lbl_z_Start", 1560, 3720, 135, "z", Regular);
    addField("txt_z_Start", 1800, 3720, 615, "0,03");
    // Unlike cmd_Clear, cmd_Start and cmd_halt (495 twips), this button is only 255 twips high.
    addControl("cmd_Start_reset", "button", 1560, 4080, 855, 255, "reset");

    // One tip shared by the Symmetrie label and its field, so both rows must carry exactly this
    // text.
    const QString symTip = "Für Funktionen von 4 - 9 + 11";
    addLabel("lbl_sym", 720, 4560, 1215, "Symmetrie:", Bold, symTip);
    addField("txt_sym", 2040, 4560, 375, "3", "center", symTip);
    addControl("Check_Eigen", "check", 1680, 5040, 735, 255, "Eigen", DefaultFont, "", false, {},
               kRed);
    addControl("Check_Wechsel", "check", 1440, 5400, 975, 255, "Wechsel", DefaultFont, "", false,
               {}, kRed);
    addControl("Check_Farbe", "check", 120, 5760, 855, 255, "Farben", DefaultFont, "", false, {},
               kRed);
    addControl("Check_Zykl", "check", 1440, 5760, 975, 255, "Zyklisch", DefaultFont, "", false, {},
               kRed);

    addLabel("lbl_Koordinaten", 720, 6240, 1335, "Pixel-Koordinaten:");
    addLabel("lbl_x_Koord", 480, 6480, 135, "x", Bold);
    // The coordinate displays start empty and cyan.
    addField("txt_x_Koord", 720, 6480, 1695, "", "right", {}, QColor(0, 255, 255));
    addLabel("lbl_y_Koord", 480, 6840, 135, "y", Bold);
    addField("txt_y_Koord", 720, 6840, 1695, "", "right", {}, QColor(0, 255, 255));
    addLabel("lbl_Iterat", 720, 7200, 855, "Iterationen");
    addField("txt_Iterat", 720, 7440, 1695, "0");
    addControl("cmd_Clear", "button", 1440, 7920, 975, 495, "Putzen");
    addControl("cmd_Start", "button", 240, 8520, 975, 495, "Start", DefaultFont, "", false,
               "Iterationen starten");
    addControl("cmd_halt", "button", 1440, 8520, 975, 495, "Halt");

    const QString xOffsetTip = "in x-Richtung verschieben";
    const QString yOffsetTip = "in y-Richtung verschieben";
    const QString xScalaTip = "x-Richtung im Bild vergrößern => Komma setzen";
    const QString yScalaTip = "y-Richtung im Bild vergrößern => Komma setzen";
    addLabel("lbl_x_offset", 2640, 8400, 615, "x Offset", DefaultFont, xOffsetTip);
    addField("txt_x_offset", 3240, 8400, 1335, "0", "right", xOffsetTip);
    addLabel("lbl_y_offset", 2640, 8760, 615, "y Offset", DefaultFont, yOffsetTip);
    addField("txt_y_offset", 3240, 8760, 1335, "0", "right", yOffsetTip);
    addLabel("lbl_x_scala", 5040, 8400, 615, "x - Scala", DefaultFont, xScalaTip);
    addField("txt_x_scala", 5760, 8400, 1215, "1000000", "right", xScalaTip);
    addLabel("lbl_y_scala", 5040, 8760, 615, "y - Scala", DefaultFont, yScalaTip);
    addField("txt_y_scala", 5760, 8760, 1215, "1000000", "right", yScalaTip);
    addLabel("lbl_Maus_x", 8040, 8400, 615, "Maus x");
    addField("txt_Maus_x", 8640, 8400, 1215, "", "right", "x-Koordinate");
    addLabel("lbl_Maus_y", 8040, 8760, 615, "Maus y");
    addField("txt_Maus_y", 8640, 8760, 1215, "", "right", "y-Koordinate");

    // 8000 twips high once shown: 533 pixels.
    addControl("Bild", "surface", 2640, 120, 9000, 7995, "", DefaultFont, "", false, {},
               QColor(0, 0, 0));
}

// Finds the named widget, converts the row's twips to pixels and checks geometry, tip,
// kind-specific state, text and font.
void LayoutTest::control() {
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QRect, twips);
    QFETCH(QString, text);
    QFETCH(int, font);
    QFETCH(QString, align);
    QFETCH(bool, locked);
    QFETCH(QString, toolTip);
    QFETCH(QColor, background);

    QWidget* widget = named<QWidget>(*m_window, name);
    // Integer division truncates: txt_x_Start at (1800, 3000, 615, 285) twips must sit at (120,
    // 200, 41, 19) pixels, and the surface's 7995 twips of height give 533.
    const QRect pixels(twips.left() / 15, twips.top() / 15, twips.width() / 15,
                       twips.height() / 15);
    QCOMPARE(widget->geometry(), pixels);
    QCOMPARE(widget->toolTip(), toolTip);

    QString shownText;
    // The kind decides which widget class is required and where the shown text comes from; the
    // text itself is compared once after the branches.
    if (kind == "label") {
        QVERIFY(qobject_cast<QLabel*>(widget));
        shownText = static_cast<QLabel*>(widget)->text();
    } else if (kind == "field") {
        auto* edit = qobject_cast<QLineEdit*>(widget);
        QVERIFY(edit);
        shownText = edit->text();
        QCOMPARE(edit->isReadOnly(), locked);
        const Qt::Alignment horizontal = edit->alignment() & Qt::AlignHorizontal_Mask;
        // Only the horizontal bits are compared, so any vertical alignment passes; every align
        // other than "center" expects right alignment.
        QCOMPARE(horizontal, align == "center" ? Qt::AlignHCenter : Qt::AlignRight);
    } else if (kind == "button") {
        QVERIFY(qobject_cast<QPushButton*>(widget));
        shownText = static_cast<QPushButton*>(widget)->text();
    } else if (kind == "check") {
        auto* box = qobject_cast<QCheckBox*>(widget);
        QVERIFY(box);
        shownText = box->text();
        QCOMPARE(box->layoutDirection(), Qt::RightToLeft);  // the box right of its caption
    } else {
        auto* picture = qobject_cast<DrawingSurface*>(widget);
        QVERIFY(picture);
        QCOMPARE(picture->image().size(), QSize(600, 533));
        QCOMPARE(picture->image().pixel(0, 0), background.rgb());
    }
    QCOMPARE(shownText, text);

    const QFont shownFont = widget->font();
    // A default-font row fails only if the widget happens to be 9.75 points, which is the marker
    // of the explicitly set fonts.
    if (font == DefaultFont) {
        QVERIFY(shownFont.pointSizeF() != 9.75);
    } else {
        // value(0) yields an empty string when no family is set, which makes the comparison fail
        // rather than crash.
        QCOMPARE(shownFont.families().value(0), QStringLiteral("MS Sans Serif"));
        QCOMPARE(shownFont.pointSizeF(), 9.75);
        QCOMPARE(shownFont.weight(), font == Bold ? QFont::Bold : QFont::Normal);
    }
}

// One row per coloured control, each with a point to sample and whether the style may shade it.
void LayoutTest::colouredControlsShowTheirColours_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("inside");  // a pixel of the control away from its text
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("shaded");  // buttons are drawn lighter towards the top
    QTest::newRow("Parameter löschen")
        << "cmd_Fktn_Param_0" << QPoint(4, 8) << QColor(255, 0, 255) << true;
    QTest::newRow("Parameter reset")
        << "cmd_Fktn_Param_reset" << QPoint(4, 8) << QColor(192, 0, 192) << true;
    QTest::newRow("matrix display") << "txt_Matrix" << QPoint(4, 9) << QColor(192, 192, 0) << false;
    QTest::newRow("x display") << "txt_x_Koord" << QPoint(4, 9) << QColor(0, 255, 255) << false;
    QTest::newRow("label") << "lbl_Startwerte" << QPoint(0, 0) << QColor(192, 0, 0) << false;
    QTest::newRow("check box") << "Check_Zykl" << QPoint(1, 1) << QColor(192, 0, 0) << false;
    // The window row samples its own client area, far below the menu bar.
    QTest::newRow("window") << "frm_fraktale_client" << QPoint(5, 600) << QColor(192, 0, 0)
                            << false;
}

void LayoutTest::colouredControlsShowTheirColours() {
    QFETCH(QString, name);
    QFETCH(QPoint, inside);
    QFETCH(QColor, colour);
    QFETCH(bool, shaded);

    // The window must be shown and exposed so that grab() renders the controls with the real
    // style.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QWidget* widget = named<QWidget>(*m_window, name);
    // grab() renders the widget alone, so the point is relative to the widget's top left corner.
    const QColor shown = widget->grab().toImage().pixelColor(inside);
    // A grey pixel has hue -1, so a style that ignores the colour fails; magenta (255, 0, 255) and
    // (192, 0, 192) both have hue 300, and a shaded pixel must stay within 8 of it with saturation
    // above 160 of 255.
    if (shaded) {
        // Clearly the button's colour: its hue, strongly saturated, not the style's grey.
        QVERIFY2(std::abs(shown.hslHue() - colour.hslHue()) <= 8 && shown.hslSaturation() > 160,
                 qPrintable(shown.name()));
    } else {
        // Flat controls must show the exact colour at the sampled point.
        QCOMPARE(shown, colour);
    }
}

// Describes the seven bar entries in order; an empty item list marks an entry that acts as a
// command and has no menu.
void LayoutTest::menuBar_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("items");  // captions, top to bottom; none for a bar command
    QTest::addColumn<QStringList>("itemNames");

    QTest::newRow("Datei") << 0 << "mnu_Datei"
                           << "&Datei" << QStringList{"&neu", "&beenden"}
                           << QStringList{"mnu_neu", "mnu_exit"};
    QTest::newRow("Regeln") << 1 << "mnu_Regeln"
                            << "&Regeln" << QStringList{} << QStringList{};
    QTest::newRow("Beispiele") << 2 << "mnu_Beispiele"
                               << "&Beispiele" << QStringList{} << QStringList{};
    QTest::newRow("Formel") << 3 << "mnu_Formeln"
                            << "&Formel"
                            << QStringList{"  [1]: f(r) = r(u,v,w)",
                                           "  [2]: f(r) = r(u,v,w) - r(v,w,u)",
                                           "  [3]: f(r) = trig [r(u,v,w) ] / vrz",
                                           "  [4]: f(r) = r(u,v,w) * trig [r(u,v,w) ] / n",
                                           "  [5]: f(r) = r(u,v,w) + trig [r(u,v,w) ] / n",
                                           "  [6]: f(r) = vrz * trig [r(u,v,w) ] ",
                                           "  [7]: f(r) = (u,v,w) * vrz * trig [r(u,v,w) ] ",
                                           "  [8]: f(r) = (u,v,w) * r(u,v,w) * trig [r(u,v,w) ] ",
                                           "  [9]: f(r) = vrz(u) + vrz(v) + vrz(w)",
                                           "[10]: f(r) = r(u) + r(v) + r(w)",
                                           "[11]: f(r) = r(u,v,w,vrz(u,v,w))"}
                            << QStringList(11, "mnu_Formel");
    // The bar entry's name keeps its trailing underscore, while all six items share the name
    // "mnu_Matrix" and are told apart by their data.
    QTest::newRow("Matrix") << 4 << "mnu_Matrix_"
                            << "&Matrix" << QStringList{"Matrix &1", "Matrix &2", "Matrix &3",
                                                        "Matrix &4", "Matrix &5", "Matrix &6"}
                            << QStringList(6, "mnu_Matrix");
    QTest::newRow("Hintergrund") << 5 << "mnu_Hintergrund_Farbe"
                                 << "&Hintergrund"
                                 << QStringList{"&rot",  "&grün",    "&blau", "&schwarz",
                                                "gr&au", "&magenta", "&cyan", "g&elb"}
                                 << QStringList{"mnu_H_rot",     "mnu_H_gruen", "mnu_H_blau",
                                                "mnu_H_schwarz", "mnu_H_grau",  "mnu_H_magenta",
                                                "mnu_H_cyan",    "mnu_H_gelb"};
    QTest::newRow("Farben") << 6 << "mnu_Farben"
                            << "&Farben"
                            << QStringList{"R=w1, G=w2, B=w3", "Würfel 1", "Würfel 2", "Würfel 3",
                                           "w1 + w2 + w3",     "w1 + w2",  "w2 + w3",  "w3 + w1",
                                           "w1 x w2 x w3",     "zufällig"}
                            << QStringList{"mnu_Rw1_Gw2_Bw3", "mnu_w1",       "mnu_w2",
                                           "mnu_w3",          "mnu_w1_w2_w3", "mnu_w1_w2",
                                           "mnu_w2_w3",       "mnu_w3_w1",    "mnu_w1xw2xw3",
                                           "mnu_Farb_Zufall"};
}

// Checks one bar entry by its position, then every item of its menu, if it has one.
void LayoutTest::menuBar() {
    QFETCH(int, position);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QStringList, items);
    QFETCH(QStringList, itemNames);

    const QList<QAction*> bar = m_window->menuBar()->actions();
    // Exactly seven entries, so every position from 0 to 6 is valid for at().
    QCOMPARE(bar.size(), 7);
    QAction* entry = bar.at(position);
    QCOMPARE(entry->objectName(), name);
    QCOMPARE(entry->text(), caption);
    // Entries carry only the & mnemonic in their caption, never a keyboard shortcut.
    QVERIFY(entry->shortcut().isEmpty());

    QMenu* menu = entry->menu();
    // Regeln and Beispiele must have no menu; every other entry must have one.
    QCOMPARE(menu != nullptr, !items.isEmpty());
    if (!menu) {
        return;
    }
    QStringList shownCaptions, shownNames;
    for (QAction* item : menu->actions()) {
        // Every item must be enabled, visible and without a shortcut, and separators are not
        // allowed anywhere in a menu.
        QVERIFY(!item->isSeparator());
        QVERIFY(item->isEnabled() && item->isVisible());
        QVERIFY(item->shortcut().isEmpty());
        shownCaptions << item->text();
        shownNames << item->objectName();
    }
    QCOMPARE(shownCaptions, items);
    QCOMPARE(shownNames, itemNames);
    // Item arrays are numbered from 1 in menu order.
    if (itemNames.first() == itemNames.last()) {
        for (int i = 0; i < menu->actions().size(); ++i) {
            QCOMPARE(menu->actions().at(i)->data().toInt(), i + 1);
        }
    }
}

// After construction exactly these four items are marked, one in each of the Formel, Hintergrund,
// Matrix and Farben menus, and no check box is ticked.
void LayoutTest::fourMarksAndClearBoxesAfterStart() {
    QCOMPARE(markedItems(*m_window),
             (QStringList{"mnu_Formel(1)", "mnu_H_schwarz", "mnu_Matrix(1)", "mnu_Rw1_Gw2_Bw3"}));
    // findChildren searches recursively, so every check box of the window is covered.
    for (QCheckBox* box : m_window->findChildren<QCheckBox*>()) {
        QVERIFY2(!box->isChecked(), qPrintable(box->objectName()));
    }
}

// Walks the circular focus chain once from cmd_Start back to cmd_Start, keeping only widgets
// reachable by Tab, and compares that order with the expected list.
void LayoutTest::focusOrder() {
    const QStringList expected{
        "cmd_Start",   "cmd_halt",     "txt_1_1",         "cmd_Clear",
        "txt_2_1",     "txt_3_1",      "txt_1_2",         "txt_2_2",
        "txt_3_2",     "txt_1_3",      "txt_2_3",         "txt_3_3",
        "txt_1_0",     "txt_2_0",      "txt_3_0",         "txt_Iterat",
        "Bild",        "txt_x_offset", "txt_y_offset",    "txt_x_scala",
        "txt_y_scala", "txt_x_Koord",  "txt_y_Koord",     "Check_Wechsel",
        "Check_Eigen", "Check_Zykl",   "txt_sym",         "cmd_Fktn_Param_0",
        "Check_Farbe", "txt_Maus_x",   "txt_Maus_y",      "txt_x_Start",
        "txt_y_Start", "txt_z_Start",  "cmd_Start_reset", "cmd_Fktn_Param_reset",
        "txt_Matrix",  "txt_Fktn"};
    QWidget* start = named<QWidget>(*m_window, "cmd_Start");
    QStringList chain;
    QWidget* widget = start;
    do {
        // TabFocus is also part of StrongFocus and WheelFocus; widgets with NoFocus or ClickFocus,
        // such as labels, are skipped.
        if (widget->focusPolicy() & Qt::TabFocus) {
            chain << widget->objectName();
        }
        widget = widget->nextInFocusChain();
    } while (widget != start);
    QCOMPARE(chain, expected);
}

// Start must hold the focus once the window is active, and Space must press it; the counter
// already reads 1000000 when keyClick returns, so the whole run happens inside that key press.
void LayoutTest::startHasTheFocusAndSpacePressesIt() {
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QWidget* start = named<QWidget>(*m_window, "cmd_Start");
    QCOMPARE(QApplication::focusWidget(), start);
    QTest::keyClick(start, Qt::Key_Space);
    QCOMPARE(field(*m_window, "txt_Iterat")->text(), QStringLiteral("1000000"));
}

void LayoutTest::windowIsFixedWithCloseBoxOnly() {
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Varno'sche Fraktale"));
    // The client area below the menu bar is 794 by 623 pixels.
    QCOMPARE(m_window->centralWidget()->size(), QSize(794, 623));
    // Equal minimum and maximum sizes fix the window, so a resize by 200 by 100 leaves the size
    // unchanged.
    QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
    const QSize before = m_window->size();
    m_window->resize(before + QSize(200, 100));
    QCOMPARE(m_window->size(), before);

    const Qt::WindowFlags flags = m_window->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    // The first size the icon offers must be 32 by 32.
    QCOMPARE(m_window->windowIcon().availableSizes().value(0), QSize(32, 32));

    // The surface keeps its size whatever asks it to change.
    DrawingSurface* picture = surface(*m_window);
    // Asking for 100 by 100 must leave the surface at the 600 by 533 of its image.
    picture->resize(100, 100);
    QCOMPARE(picture->size(), QSize(600, 533));
}

// Creates the QApplication and runs every private slot; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
