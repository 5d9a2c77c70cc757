// SPDX-License-Identifier: GPL-3.0-or-later
// Settings into the window: opened from a picture by the dialog, the key, a drop anywhere on
// the window or the program's argument; bad files change nothing.
#include <QDir>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QUrl>

#include "bench_menu.h"
#include "bench_test_support.h"
#include "file_test_support.h"
#include "ui/info_windows/info_windows.h"
#include "ui/info_windows/matrix_text.h"

using namespace fraktale;
using namespace fraktale::test;

namespace {

// Everything of the window that opening must leave alone when it refuses a file.
struct WindowState {
    // Each line edit as "name=text", so a changed field is named in a failed comparison.
    QStringList texts;
    QStringList marks;
    QList<bool> boxes;
    GeneratorState generator;
    QImage picture;

    static WindowState of(BenchWindow& w) {
        WindowState state;
        for (QLineEdit* edit : w.window->findChildren<QLineEdit*>()) {
            state.texts << edit->objectName() + QLatin1Char('=') + edit->text();
        }
        state.marks = markedItems(*w);
        // The four check boxes in a fixed order, so the lists compare position by position.
        for (const char* name : {"Check_Farbe", "Check_Eigen", "Check_Wechsel", "Check_Zykl"}) {
            state.boxes << named<QCheckBox>(*w, name)->isChecked();
        }
        state.generator = w.generator();
        // copy() keeps a picture of its own, independent of the surface's image.
        state.picture = w.picture()->image().copy();
        return state;
    }
    // The defaulted comparison checks all five members, so a change in any field, mark, box,
    // generator value or pixel makes two states unequal.
    friend bool operator==(const WindowState&, const WindowState&) = default;
};

// A drag from a file manager: the file's address, and its name as text as well.
std::unique_ptr<QMimeData> filesDragged(const QStringList& paths) {
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString& path : paths) {
        urls << QUrl::fromLocalFile(path);
    }
    data->setUrls(urls);
    // The paths also go in as text, one per line, so a widget that reads only text would see the
    // file name.
    data->setText(paths.join(QLatin1Char('\n')));
    return data;
}

// Drags the data onto the middle of the widget and drops it there; whether the drop was taken.
// As the window system does, the events go to the first widget from there up that takes drops.
bool dropOn(QWidget* widget, const QMimeData* data) {
    // Walks up the parents to the first widget that accepts drops; when none does, the drop is
    // refused and false is returned.
    QWidget* target = widget;
    while (target && !target->acceptDrops()) {
        target = target->parentWidget();
    }
    if (!target) {
        return false;
    }
    // The widget's centre is mapped into the window and back into the target, because the target
    // may be an ancestor with its own coordinates.
    const QPoint place = widget->mapTo(target->window(), widget->rect().center());
    const QPoint at = target->mapFrom(target->window(), place);
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // As in a real drag, the drop is sent only after the drag-enter is accepted; a refused enter
    // returns false with no drop sent.
    if (!enter.isAccepted()) {
        return false;
    }
    QDropEvent drop(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

}  // namespace

class WorkbenchOpenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void openSetsFieldsMenusAndSwitches_data();
    void openSetsFieldsMenusAndSwitches();
    void aPictureOfTheWindowOpensInAnotherLocale();
    void nothingIsLeftOutOfTheWindowsOwnPicture();
    void openingDuringARunEndsItAndStartsNothing();
    void badFilesChangeNothing_data();
    void badFilesChangeNothing();
    void aDroppedFileIsNeverText();
    void dropsOfManyFilesOrOfAddressesAreRefused();
    void textDraggedIntoAFieldStaysText();
    void programArguments();

private:
    QString path(const QString& name) const { return m_dir->filePath(name); }
    QString renderedPicture();
    void open(const QString& how, const QString& file);
    void checkOpenedSettings();

    // A temporary home directory kept for the whole test case.
    QTemporaryDir m_home;
    // A new directory for each test function, so files made by one test never reach another.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<BenchWindow> m_w;
    // The answers shared with the bench's dialogs; setting answer chooses the file the next file
    // dialog returns.
    AnsweringDialogs::Shared m_dialogs;
};

void WorkbenchOpenTest::initTestCase() {
    // HOME points into the temporary directory, so the file dialogs start there.
    qputenv("HOME", m_home.path().toLocal8Bit());  // where the dialogs begin
}

void WorkbenchOpenTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_w = std::make_unique<BenchWindow>();
    m_dialogs = {};
    // The bench gets dialogs that read m_dialogs instead of asking the user, so opening and saving
    // run without interaction.
    m_w->bench->setFileDialogs(std::make_unique<AnsweringDialogs>(m_dialogs));
}

void WorkbenchOpenTest::cleanup() {
    m_w.reset();
}

// Example 2 with other colours and a row of its own, from the renderer.
QString WorkbenchOpenTest::renderedPicture() {
    // Runs the command-line renderer to make a PNG of example 2 with changed colours, f(x) row,
    // offsets, seed, pass count and size; if it fails, qFatal ends the whole test run.
    const Finished made = runRenderer(
        m_dir->path(), {"--beispiel", "2", "--farbmodus", "zufall", "--hintergrund", "grau",
                        "--farben", "--fx", "1.5,0,0", "--offset", "0.25,-3", "--seed", "3",
                        "--iterationen", "10", "--groesse", "60x50", "-o", "beispiel2.png"});
    if (made.exitCode != 0) {
        qFatal("the renderer failed: %s", qPrintable(made.err));
    }
    return path(QStringLiteral("beispiel2.png"));
}

void WorkbenchOpenTest::open(const QString& how, const QString& file) {
    if (how == QStringLiteral("dialog")) {
        m_dialogs.answer = file;
        // Triggers the open command directly; the dialog replacement answers with the file.
        m_w->bench->menu().action(BenchCommand::OpenSettings)->trigger();
    } else if (how == QStringLiteral("key")) {
        m_dialogs.answer = file;
        // The shortcut is only tested with the window active; Ctrl+O goes to a field to show that
        // it works with focus there.
        m_w->window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_w->window.get()));
        QTest::keyClick(field(**m_w, "txt_x_Start"), Qt::Key_O, Qt::ControlModifier);
    } else if (how == QStringLiteral("argument")) {
        // As if the program had been started with the file as its only argument.
        m_w->bench->openProgramArguments({file});
    } else {
        // A drop: on a field, on the surface, on a label.
        const auto data = filesDragged({file});
        // Any other how names the widget that the file is dropped on.
        QVERIFY(dropOn(named<QWidget>(**m_w, how), data.get()));
        // Lets queued events run, so an opening that the drop started is finished before the
        // caller checks.
        QTest::qWait(0);
    }
}

// Example 2 (Matrix 2, Formel 7, Eigen 1, Wechsel 1, Zyklisch 1, Symmetrie 5, scales 1, rows
// 9 0 0 / 0 5 0 / 0 0 0 / 3 0 0) with f(x) 1.5 0 0, offsets 0.25 and -3, colour mode zufällig,
// background grau and Farben, in the German window.
void WorkbenchOpenTest::checkOpenedSettings() {
    const QList<QPair<QString, QString>> texts{
        {"txt_1_1", "1,5"},       {"txt_2_1", "0"},        {"txt_3_1", "0"},
        {"txt_1_2", "0"},         {"txt_2_2", "5"},        {"txt_3_2", "0"},
        {"txt_1_3", "0"},         {"txt_2_3", "0"},        {"txt_3_3", "0"},
        {"txt_1_0", "3"},         {"txt_2_0", "0"},        {"txt_3_0", "0"},
        {"txt_x_Start", "0,01"},  {"txt_y_Start", "0,02"}, {"txt_z_Start", "0,03"},
        {"txt_x_offset", "0,25"}, {"txt_y_offset", "-3"},  {"txt_x_scala", "1"},
        {"txt_y_scala", "1"},     {"txt_sym", "5"},        {"txt_Fktn", "7"},
        {"txt_Matrix", "2"},
    };
    for (const auto& [name, text] : texts) {
        // Comparing "name=text" strings names the field that differs in a failure.
        QCOMPARE(name + QLatin1Char('=') + m_w->text(name), name + QLatin1Char('=') + text);
    }
    QCOMPARE(markedItems(**m_w),
             (QStringList{"mnu_Farb_Zufall", "mnu_Formel(7)", "mnu_H_grau", "mnu_Matrix(2)"}));
    for (const char* name : {"Check_Farbe", "Check_Eigen", "Check_Wechsel", "Check_Zykl"}) {
        QVERIFY2(named<QCheckBox>(**m_w, name)->isChecked(), name);
    }
    // The generator's own values must agree with what the window shows.
    const Generator& g = m_w->generator();
    QCOMPARE(QList<int>({g.Fktn, g.Matrix_Nr, g.Farb_Typ}), QList<int>({7, 2, 9}));
    QCOMPARE(QList<int>({g.Farbe, g.Eigen, g.Wechsel, g.Zykl}), QList<int>({1, 1, 1, 1}));
    // The grey background is 200, 200, 200.
    QCOMPARE(m_w->picture()->background(), (Rgb{200, 200, 200}));
    // The matrix window followed the choice of form 2, as after the user's click.
    QWidget* matrix = m_w->window->infoWindows().matrixWindow();
    QVERIFY(matrix && matrix->isVisible());
    // The "\r\n" line breaks of matrixText are turned into "\n" before comparing with the text
    // edit's contents.
    QCOMPARE(matrix->findChild<QPlainTextEdit*>()->toPlainText(),
             matrixText(2).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void WorkbenchOpenTest::openSetsFieldsMenusAndSwitches_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Einstellungen öffnen") << "dialog";
    QTest::newRow("Strg+O") << "key";
    QTest::newRow("fraktale BILD.png") << "argument";
    QTest::newRow("dropped on a field") << "txt_3_3";
    QTest::newRow("dropped on the surface") << "Bild";
    QTest::newRow("dropped on a label") << "lbl_sym";
    QTest::newRow("dropped on a button") << "cmd_Start";
}

void WorkbenchOpenTest::openSetsFieldsMenusAndSwitches() {
    QFETCH(QString, how);
    const QString file = renderedPicture();
    // A run first, so that the later clearing of the picture can be seen.
    click(**m_w, "cmd_Start");  // something on the picture
    QVERIFY(pixelsOtherThan(m_w->picture()->image(), qRgb(0, 0, 0)) > 0);

    // Collects the texts and icons of the message boxes, read below.
    MessageBoxes boxes;
    open(how, file);

    // Exactly one message: the information about settings that were left out.
    QTRY_COMPARE(boxes.texts.size(), 1);
    checkOpenedSettings();
    // The renderer's settings that have no place in the window are named in one line.
    QCOMPARE(boxes.texts[0], QStringLiteral("Aus „") + file +
                                 QStringLiteral("“ nicht übernommen, dafür hat das Fenster "
                                                "keinen Platz: Größe 60x50, 10 Durchläufe, "
                                                "Seed 3"));
    QCOMPARE(boxes.icons[0], QMessageBox::Information);
    // The picture is cleared and nothing starts.
    QTRY_COMPARE(pixelsOtherThan(m_w->picture()->image(), qRgb(200, 200, 200)), 0);
    QTest::qWait(50);
    // Still the one million from the earlier run, and runDepth 0: opening started no run and none
    // is in progress.
    QCOMPARE(m_w->log.total, 1000000u);
    QCOMPARE(m_w->generator().runDepth(), 0);
    // Opening adds no history entry; the one entry is the earlier run.
    QCOMPARE(m_w->bench->history().size(), 1u);
    // The next Start reads exactly these settings.
    m_w->window->infoWindows().closeAll();
    click(**m_w, "cmd_Start");
    // The next run reads 1.5 from "1,5", -3 from the y offset field and symmetry 5.
    QCOMPARE(m_w->generator().m11, 1.5f);
    QCOMPARE(m_w->generator().y_offset, -3.0);
    QCOMPARE(int(m_w->generator().sym), 5);
}

// Saved in a German window, opened in an English one: the same values in its number text.
void WorkbenchOpenTest::aPictureOfTheWindowOpensInAnotherLocale() {
    m_w->setText("txt_1_1", "1,5");
    m_w->setText("txt_x_offset", "-1234,5");
    m_w->setText("txt_y_scala", "0,001");
    click(**m_w, "cmd_Start");
    m_dialogs.answer = path("deutsch.png");
    m_w->bench->menu().action(BenchCommand::SavePicture)->trigger();

    // Switches to English number text; setting txt_1_1 to 9 shows that opening overwrites it.
    useEnglishLocale();
    m_w->setText("txt_1_1", "9");
    MessageBoxes boxes;
    QVERIFY(m_w->bench->openSettings(path("deutsch.png")));
    QCOMPARE(m_w->text("txt_1_1"), QStringLiteral("1.5"));
    QCOMPARE(m_w->text("txt_2_1"), QStringLiteral("7"));  // "0.7" read with a decimal comma
    QCOMPARE(m_w->text("txt_x_offset"), QStringLiteral("-1234.5"));
    QCOMPARE(m_w->text("txt_y_scala"), QStringLiteral("0.001"));
    QCOMPARE(m_w->text("txt_x_Start"), QStringLiteral("0.01"));
    // Restores the German locale so later tests see the German window.
    useGermanLocale();
}

// A picture saved by the window carries only settings that the window has, so opening it shows no
// message.
void WorkbenchOpenTest::nothingIsLeftOutOfTheWindowsOwnPicture() {
    click(**m_w, "cmd_Start");
    m_dialogs.answer = path("fenster.png");
    m_w->bench->menu().action(BenchCommand::SavePicture)->trigger();
    MessageBoxes boxes;
    QVERIFY(m_w->bench->openSettings(path("fenster.png")));
    // The short wait gives a queued message box time to appear before the check.
    QTest::qWait(30);
    QCOMPARE(boxes.texts, QStringList());
}

void WorkbenchOpenTest::openingDuringARunEndsItAndStartsNothing() {
    const QString file = renderedPicture();
    MessageBoxes boxes;
    // Opens the file once more than 2000 passes are counted; the run must end well short of a
    // million, the picture be cleared and the count stay still afterwards.
    DuringRun opening([&] { return m_w->log.total > 2000; },
                      [&] { m_w->bench->openSettings(file); });
    click(**m_w, "cmd_Start");
    QVERIFY(opening.done());
    QVERIFY(m_w->log.total < 1000000u);
    QTRY_COMPARE(pixelsOtherThan(m_w->picture()->image(), qRgb(200, 200, 200)), 0);
    const std::uint64_t passes = m_w->log.total;
    QTest::qWait(50);
    QCOMPARE(m_w->log.total, passes);
    QCOMPARE(m_w->generator().runDepth(), 0);
    checkOpenedSettings();
}

void WorkbenchOpenTest::badFilesChangeNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("software");  // empty: no picture of ours at all
    QTest::addColumn<QByteArray>("options");
    QTest::addColumn<QString>("reason");  // what the message says after the name
    QTest::newRow("missing") << "fehlt.png" << QByteArray() << QByteArray()
                             << "“ kann nicht gelesen werden (das Verzeichnis oder die Datei "
                                "gibt es nicht)";
    QTest::newRow("not a PNG") << "text.png" << QByteArray("text") << QByteArray()
                               << "“ ist keine PNG-Datei (nur PNG-Bilder tragen die "
                                  "Einstellungen)";
    QTest::newRow("no settings") << "leer.png" << QByteArray("none") << QByteArray()
                                 << "“ enthält keine Einstellungen von fraktale oder "
                                    "fraktale-render";
    QTest::newRow("another program's")
        << "fremd.png" << QByteArray("GIMP 2.10") << QByteArray("--formel 2")
        << "“ enthält keine Einstellungen von fraktale oder "
           "fraktale-render";
    QTest::newRow("a value out of range")
        << "formel.png" << QByteArray("fraktale 0.1.0") << QByteArray("--formel 99")
        << "“ sind nicht lesbar: Ungültiger Wert für --formel: „99“ (erwartet: eine ganze Zahl von "
           "1 bis 11)";
    QTest::newRow("an option that is no setting")
        << "ausgabe.png" << QByteArray("fraktale-render 0.1.0")
        << QByteArray("--matrix 2 -o /tmp/x.png")
        << "“ sind nicht lesbar: Option -o gehört nicht zu den Einstellungen";
    QTest::newRow("a field text that is no number")
        << "scala.png" << QByteArray("fraktale 0.1.0") << QByteArray("--matrix 3 --scala abc")
        << "“ sind nicht lesbar: Ungültige Zahl im Feld x - Scala: „abc“";
    QTest::newRow("a symmetry beyond 16 bits")
        << "symmetrie.png" << QByteArray("fraktale 0.1.0") << QByteArray("--symmetrie 40000")
        << "“ sind nicht lesbar: Zahl außerhalb des zulässigen Bereichs im Feld Symmetrie: "
           "„40000“";
    QTest::newRow("quotes left open")
        << "quote.png" << QByteArray("fraktale 0.1.0") << QByteArray("--matrix '2")
        << "“ sind nicht lesbar: ungültige Anführungszeichen";
}

void WorkbenchOpenTest::badFilesChangeNothing() {
    QFETCH(QString, name);
    QFETCH(QByteArray, software);
    QFETCH(QByteArray, options);
    QFETCH(QString, reason);
    const QString file = path(name);
    // Three kinds of file: text under a PNG name, a PNG without text keys, and a PNG with Software
    // and Optionen keys; with empty software no file is written, so it is missing.
    if (software == "text") {
        QFile text(file);
        QVERIFY(text.open(QIODevice::WriteOnly) && text.write("kein Bild") > 0);
    } else if (!software.isEmpty()) {
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(Qt::red);
        if (software != "none") {
            image.setText(QStringLiteral("Software"), QString::fromUtf8(software));
            image.setText(QStringLiteral("Optionen"), QString::fromUtf8(options));
        }
        QVERIFY(image.save(file, "PNG"));
    }
    // The state is moved away from the defaults first, so "changes nothing" is checked against
    // settings that opening would overwrite.
    menuItem(**m_w, "mnu_w2")->trigger();
    click(**m_w, "Check_Zykl");
    m_w->setText("txt_3_3", "4,5");
    click(**m_w, "cmd_Start");
    const WindowState before = WindowState::of(*m_w);

    // Each bad file is tried twice, through the dialog and by a drop on txt_3_3, with the same
    // expected message.
    for (const QString& how : {QStringLiteral("dialog"), QStringLiteral("txt_3_3")}) {
        MessageBoxes boxes;
        open(how, file);
        QTRY_COMPARE(boxes.texts.size(), 1);
        // section() drops everything up to the first „, leaving the file name and the reason.
        QCOMPARE(boxes.texts[0].section(QStringLiteral("„"), 1),
                 file + reason);  // after "Das Bild " or "Die Einstellungen im Bild "
        QCOMPARE(boxes.icons[0], QMessageBox::Warning);
        QTest::qWait(30);
        QVERIFY2(WindowState::of(*m_w) == before, qPrintable(how));
        // Still the one run from above, so no bad file started a run.
        QCOMPARE(m_w->log.total, 1000000u);
    }
}

// A file dropped on a field is opened, never pasted as its name; a bad one changes nothing.
void WorkbenchOpenTest::aDroppedFileIsNeverText() {
    QLineEdit* edit = field(**m_w, "txt_y_offset");
    const auto data = filesDragged({path("nichts.png")});
    MessageBoxes boxes;
    // The drop on a field is taken even though the file does not exist; a message follows instead
    // of text.
    QVERIFY(dropOn(edit, data.get()));
    QTRY_COMPARE(boxes.texts.size(), 1);
    // The field keeps its starting text 0, not the dropped path.
    QCOMPARE(edit->text(), QStringLiteral("0"));
}

void WorkbenchOpenTest::dropsOfManyFilesOrOfAddressesAreRefused() {
    const QString file = renderedPicture();
    const WindowState before = WindowState::of(*m_w);
    MessageBoxes boxes;
    // Two files at once and a web address must both be refused at drag-enter, on a field and on
    // the surface, with no message and no change.
    const auto two = filesDragged({file, file});
    auto address = std::make_unique<QMimeData>();
    address->setUrls({QUrl(QStringLiteral("https://example.org/bild.png"))});
    address->setText(QStringLiteral("https://example.org/bild.png"));
    for (QWidget* target : {named<QWidget>(**m_w, "txt_x_scala"), named<QWidget>(**m_w, "Bild")}) {
        QVERIFY(!dropOn(target, two.get()));
        QVERIFY(!dropOn(target, address.get()));
    }
    QTest::qWait(30);
    QCOMPARE(boxes.texts, QStringList());
    QVERIFY(WindowState::of(*m_w) == before);
}

// Dragging text between fields goes on as before.
void WorkbenchOpenTest::textDraggedIntoAFieldStaysText() {
    QMimeData text;
    text.setText(QStringLiteral("7"));
    QLineEdit* edit = field(**m_w, "txt_sym");
    // Text without URLs: the field must accept it as a plain text drop.
    QDragEnterEvent enter(edit->rect().center(), Qt::CopyAction, &text, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(edit, &enter);
    QVERIFY(enter.isAccepted());
}

void WorkbenchOpenTest::programArguments() {
    const QString file = renderedPicture();
    const WindowState start = WindowState::of(*m_w);
    MessageBoxes boxes;
    // With no arguments nothing opens and no message is shown.
    m_w->bench->openProgramArguments({});
    QTest::qWait(30);
    QCOMPARE(boxes.texts, QStringList());
    QVERIFY(WindowState::of(*m_w) == start);

    // Two arguments give one message with the usage and the count; neither file opens, though both
    // are good.
    m_w->bench->openProgramArguments({file, file});
    QTRY_COMPARE(boxes.texts.size(), 1);
    QCOMPARE(boxes.texts[0], QStringLiteral("fraktale öffnet die Einstellungen eines Bildes: "
                                            "„fraktale BILD.png“. Angegeben waren 2 Argumente; "
                                            "keins davon wird geöffnet."));
    QVERIFY(WindowState::of(*m_w) == start);

    // A missing file gives a second message naming it, and the window stays unchanged.
    m_w->bench->openProgramArguments({path("fehlt.png")});
    QTRY_COMPARE(boxes.texts.size(), 2);
    QVERIFY(boxes.texts[1].startsWith(QStringLiteral("Das Bild „") + path("fehlt.png")));
    QVERIFY(WindowState::of(*m_w) == start);
}

QTEST_MAIN(WorkbenchOpenTest)
#include "tst_workbench_open.moc"
