// SPDX-License-Identifier: GPL-3.0-or-later
// The context menu and keys, the run length, the display fields and the untouched layout.
#include <QMenu>
#include <QMenuBar>

#include "bench_menu.h"
#include "bench_test_support.h"

using namespace fraktale;
using namespace fraktale::test;

// The fixture builds a fresh BenchWindow before each test function and destroys it after, so every
// test starts from the window's initial fields, history, menu choices and pass count.
class WorkbenchMenuTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void entriesInOrder();
    void opensOnTheSurface_data();
    void opensOnTheSurface();
    void menuKeysOnlyOnTheSurface();
    void otherKeysHaveNoCommand_data();
    void otherKeysHaveNoCommand();
    void historyKeysWorkWhereverTheFocusIs_data();
    void historyKeysWorkWhereverTheFocusIs();
    void runLengthChoice();
    void displayFieldsShowTheirBeginning();
    void layoutMenusMarksAndFocusOrderUnchanged();

private:
    // Reaches the context menu through the bench's menu object; every check in this class reads
    // this one QMenu.
    QMenu* menu() { return m_w->bench->menu().menu(); }
    // Searches the menu's descendants by object name, so entries inside submenus are found too;
    // returns null when no entry has that name.
    QAction* entry(const QString& name) { return menu()->findChild<QAction*>(name); }

    std::unique_ptr<BenchWindow> m_w;
};

void WorkbenchMenuTest::init() {
    m_w = std::make_unique<BenchWindow>();
}

void WorkbenchMenuTest::cleanup() {
    // Hides the menu before the window is destroyed, so a popup left open by one test is not still
    // shown when the next test checks visibility.
    menu()->hide();
    m_w.reset();
}

void WorkbenchMenuTest::entriesInOrder() {
    QCOMPARE(menu()->objectName(), QStringLiteral("Bild_Kontextmenue"));
    QStringList shown;
    for (QAction* action : menu()->actions()) {
        // Separators have no text, so they are recorded as "---"; this makes their positions part
        // of the expected list.
        shown << (action->isSeparator() ? QStringLiteral("---") : action->text());
    }
    QCOMPARE(shown, (QStringList{"Bild speichern …\tStrg+S", "Bild kopieren\tStrg+Umschalt+C",
                                 "Als Befehl kopieren", "Poster rendern …",
                                 "Einstellungen öffnen …\tStrg+O", "---", "Beispiele", "---",
                                 "Zurück\tAlt+Links", "Vor\tAlt+Rechts", "---",
                                 "1 000 000 Durchläufe", "bis Halt"}));
    // The examples by their names in the examples window.
    auto* examples = menu()->findChild<QMenu*>(QStringLiteral("ctx_Beispiele"));
    QVERIFY(examples);
    // Index 6 is the "Beispiele" entry after five commands and a separator; this checks that the
    // submenu found by name is the one shown at that place.
    QCOMPARE(menu()->actions().at(6)->menu(), examples);
    QStringList names;
    for (QAction* action : examples->actions()) {
        names << action->text();
    }
    QCOMPARE(names, (QStringList{"1 Dreiecks-Flocke", "2 Orchidee", "3 Zahnrad", "4 Ornament",
                                 "5 Fußball", "6 Spiralen", "7 Schmetterling", "8 Fliege",
                                 "9 Silberfischchen", "10 Libellenlarve", "11 Düsenjäger"}));
    // Entry 10 is the eleventh and last example; its object name carries the example's number 11,
    // not its index.
    QCOMPARE(examples->actions().at(10)->objectName(), QStringLiteral("ctx_Beispiele_11"));
}

void WorkbenchMenuTest::opensOnTheSurface_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("right button") << "right button";
    QTest::newRow("context-menu key") << "menu key";
    QTest::newRow("Shift+F10") << "shift f10";
}

void WorkbenchMenuTest::opensOnTheSurface() {
    QFETCH(QString, how);
    DrawingSurface* picture = m_w->picture();
    QVERIFY(!menu()->isVisible());
    if (how == QStringLiteral("right button")) {
        // Through the window, as the platform delivers it: Qt makes the context-menu event.
        QTest::mouseClick(m_w->window->windowHandle(), Qt::RightButton, Qt::NoModifier,
                          picture->mapTo(m_w->window.get(), QPoint(120, 80)));
        QTRY_VERIFY(menu()->isVisible());
        // The menu opens with its corner at the clicked point, mapped from the surface to screen
        // coordinates.
        QCOMPARE(menu()->pos(), picture->mapToGlobal(QPoint(120, 80)));
    } else {
        picture->setFocus();
        if (how == QStringLiteral("menu key")) {
            QTest::keyClick(picture, Qt::Key_Menu);
        } else {
            QTest::keyClick(picture, Qt::Key_F10, Qt::ShiftModifier);
        }
        QTRY_VERIFY(menu()->isVisible());
    }
    // It shows, and nothing else happened.
    QCOMPARE(m_w->log.total, 0u);
}

void WorkbenchMenuTest::menuKeysOnlyOnTheSurface() {
    // Focus is on a field, not the surface, so both menu keys must reach the field and not open
    // the menu.
    QLineEdit* edit = field(**m_w, "txt_x_scala");
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_F10, Qt::ShiftModifier);
    QTest::keyClick(edit, Qt::Key_Menu);
    // The short wait gives a menu opened through queued events time to show before visibility is
    // checked.
    QTest::qWait(50);
    QVERIFY(!menu()->isVisible());
    // The field still holds its starting text, so neither key typed anything into it.
    QCOMPARE(edit->text(), QStringLiteral("1000000"));
}

void WorkbenchMenuTest::otherKeysHaveNoCommand_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::newRow("F10") << int(Qt::Key_F10) << int(Qt::NoModifier);
    QTest::newRow("Alt+Up") << int(Qt::Key_Up) << int(Qt::AltModifier);
    QTest::newRow("Ctrl+Left") << int(Qt::Key_Left) << int(Qt::ControlModifier);
    QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << int(Qt::ControlModifier);
    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << int(Qt::ControlModifier);
    QTest::newRow("Ctrl+Shift+S") << int(Qt::Key_S) << int(Qt::ControlModifier | Qt::ShiftModifier);
    QTest::newRow("Ctrl+P") << int(Qt::Key_P) << int(Qt::ControlModifier);
    QTest::newRow("Alt+S") << int(Qt::Key_S) << int(Qt::AltModifier);
    QTest::newRow("plus") << int(Qt::Key_Plus) << int(Qt::NoModifier);
    QTest::newRow("minus") << int(Qt::Key_Minus) << int(Qt::NoModifier);
    QTest::newRow("Delete") << int(Qt::Key_Delete) << int(Qt::NoModifier);
}

void WorkbenchMenuTest::otherKeysHaveNoCommand() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    click(**m_w, "cmd_Start");
    m_w->setText("txt_sym", "4");
    // Two runs with different symmetries give the history two entries, with the current one at
    // index 1.
    click(**m_w, "cmd_Start");  // something to go back to
    const QImage picture = m_w->picture()->image();
    DrawingSurface* surfaceWidget = m_w->picture();
    surfaceWidget->setFocus();
    QTest::keyClick(surfaceWidget, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTest::qWait(50);
    QVERIFY(!menu()->isVisible());
    // Two runs of one million passes each; any run started by the key would raise this total.
    QCOMPARE(m_w->log.total, 2000000u);
    QCOMPARE(m_w->text("txt_sym"), QStringLiteral("4"));
    // Still at index 1, so the key did not move back in the history.
    QCOMPARE(m_w->bench->history().currentIndex(), 1u);
    // Comparing the whole image catches any redraw or clearing caused by the key.
    QCOMPARE(m_w->picture()->image(), picture);
}

void WorkbenchMenuTest::historyKeysWorkWhereverTheFocusIs_data() {
    QTest::addColumn<QString>("focus");
    QTest::newRow("field") << "txt_x_Start";
    QTest::newRow("grid field") << "txt_3_0";
    QTest::newRow("button") << "cmd_Start";
    QTest::newRow("check box") << "Check_Wechsel";
    QTest::newRow("surface") << "Bild";
    QTest::newRow("locked field") << "txt_Fktn";
}

void WorkbenchMenuTest::historyKeysWorkWhereverTheFocusIs() {
    QFETCH(QString, focus);
    click(**m_w, "cmd_Start");
    m_w->setText("txt_sym", "4");
    click(**m_w, "cmd_Start");
    QWidget* widget = named<QWidget>(**m_w, focus);
    widget->setFocus();
    // Alt+Left goes back to the first entry and runs it again: the total rises by one million to
    // 3000000 and the symmetry field returns to 3.
    QTest::keyClick(widget, Qt::Key_Left, Qt::AltModifier);
    // The long timeout allows for a full run of one million passes.
    QTRY_VERIFY_WITH_TIMEOUT(m_w->log.total == 3000000u, 20000);
    QCOMPARE(m_w->text("txt_sym"), QStringLiteral("3"));
    // Alt+Right returns to the second entry, another million passes, with symmetry 4 again.
    QTest::keyClick(widget, Qt::Key_Right, Qt::AltModifier);
    QTRY_VERIFY_WITH_TIMEOUT(m_w->log.total == 4000000u, 20000);
    QCOMPARE(m_w->text("txt_sym"), QStringLiteral("4"));
}

void WorkbenchMenuTest::runLengthChoice() {
    QAction* million = entry("ctx_Lauf_1000000");
    QAction* untilHalt = entry("ctx_Lauf_bis_Halt");
    // Opens the menu so the check marks are read as the user would see them.
    m_w->bench->menu().popup(m_w->picture()->mapToGlobal(QPoint(10, 10)));
    // One million passes is the starting choice, and the two entries exclude each other.
    QVERIFY(million->isChecked() && !untilHalt->isChecked());
    untilHalt->trigger();
    menu()->hide();
    QVERIFY(!million->isChecked() && untilHalt->isChecked());

    // Until Halt: well past a million passes, and Halt ends it.
    DuringRun halt([&] { return m_w->log.total > 1200000; }, [&] { click(**m_w, "cmd_halt"); });
    click(**m_w, "cmd_Start");
    QVERIFY(halt.done());
    QVERIFY(m_w->log.total > 1200000);
    // The counter field shows exactly the number of passes the log counted.
    QCOMPARE(m_w->text("txt_Iterat"), QString::number(m_w->log.total));

    // The choice stays until changed.
    m_w->bench->menu().popup(m_w->picture()->mapToGlobal(QPoint(10, 10)));
    QVERIFY(!million->isChecked() && untilHalt->isChecked());
    million->trigger();
    menu()->hide();
    const std::uint64_t before = m_w->log.total;
    click(**m_w, "cmd_Start");
    // Switched back, one Start adds exactly one million passes.
    QCOMPARE(m_w->log.total - before, 1000000u);
}

void WorkbenchMenuTest::displayFieldsShowTheirBeginning() {
    // Far from the middle the coordinates have long texts.
    m_w->setText("txt_x_offset", "-123456,7");
    m_w->setText("txt_y_offset", "98765,43");
    click(**m_w, "cmd_Start");
    // After a run each display field keeps its cursor at 0, so a text longer than the field shows
    // its start.
    for (const char* name : {"txt_x_Koord", "txt_y_Koord", "txt_Iterat"}) {
        QLineEdit* edit = field(**m_w, name);
        QVERIFY2(edit->text().size() > 3, name);
        QCOMPARE(edit->cursorPosition(), 0);
    }
    // What the user types stays as typed, with the cursor after it.
    QLineEdit* counter = field(**m_w, "txt_Iterat");
    counter->setFocus();
    // end(false) moves the cursor to the end without selecting.
    counter->end(false);
    QTest::keyClicks(counter, "12");
    // The counter held 1000000 after the run; typing 12 at the end gives 100000012, nine
    // characters, with the cursor at 9.
    QCOMPARE(counter->text(), QStringLiteral("100000012"));
    QCOMPARE(counter->cursorPosition(), 9);
    // The mouse display is not among them.
    mouseDisplayAt(*m_w, {1, 1});
    // The mouse display keeps its cursor at the end of its text, unlike the fields above.
    QCOMPARE(field(**m_w, "txt_Maus_x")->cursorPosition(),
             field(**m_w, "txt_Maus_x")->text().size());
}

// The workbench adds nothing to the window's menus, marks and focus chain.
void WorkbenchMenuTest::layoutMenusMarksAndFocusOrderUnchanged() {
    MainWindow plain;  // shown too: a shown menu bar has an extension menu of its own
    plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    // Walks the focus chain from Start until it comes back to Start, keeping only widgets that
    // take Tab focus; the result is the order a user tabs through.
    const auto chain = [](QWidget& window) {
        QWidget* start = named<QWidget>(window, "cmd_Start");
        QStringList names;
        QWidget* widget = start;
        do {
            if (widget->focusPolicy() & Qt::TabFocus) {
                names << widget->objectName();
            }
            widget = widget->nextInFocusChain();
        } while (widget != start);
        return names;
    };
    // Lists each menu bar entry and each item of its menu as "text|shortcut", so an added item or
    // a changed shortcut shows in the comparison.
    const auto menus = [](QMainWindow& window) {
        QStringList captions;
        for (QAction* entry : window.menuBar()->actions()) {
            captions << entry->text() + QLatin1Char('|') + entry->shortcut().toString();
            if (entry->menu()) {
                for (QAction* item : entry->menu()->actions()) {
                    captions << item->text() + QLatin1Char('|') + item->shortcut().toString();
                }
            }
        }
        return captions;
    };
    // The plain MainWindow, built without the bench, is the reference for every comparison here.
    QCOMPARE(chain(**m_w), chain(plain));
    QCOMPARE(menus(**m_w), menus(plain));
    QCOMPARE(markedItems(**m_w), markedItems(plain));
    // The default window has exactly four marked menu items.
    QCOMPARE(markedItems(**m_w).size(), 4);
    // Equal action counts show that the bench puts no QAction beneath the window, so the context
    // menu's entries are not among the window's children.
    QCOMPARE(m_w->window->findChildren<QAction*>().size(), plain.findChildren<QAction*>().size());
}

QTEST_MAIN(WorkbenchMenuTest)
#include "tst_workbench_menu.moc"
