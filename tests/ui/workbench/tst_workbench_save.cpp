// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures out of the window: saving with the settings of the last Start, the picture and its
// renderer command on the clipboard, and what fraktale-render makes of them.
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "bench_menu.h"
#include "bench_test_support.h"
#include "file_test_support.h"
#include "picture/argument_text.h"
#include "picture/options.h"
#include "picture_export.h"
#include "ui/info_windows/info_windows.h"

using namespace fraktale;
using namespace fraktale::test;

namespace {

// Example 1 as the window holds it after the user entered it in a German window: the renderer's
// normalised list, each value as Start read it.
const QString kExampleOneOptions = QStringLiteral(
    "--matrix 2 --formel 7 --farbmodus 0 --eigen --fx 5,0,0 --fy 0,5,0 --fz 0,0,0 --a 1,0,0 "
    "--start 0.01,0.02,0.03 --symmetrie 3 --scala 1,1 --offset 0,0 --hintergrund schwarz "
    "--iterationen 1000000 --groesse 600x533");

// Reads the Optionen text from the PNG at path, the list the window or the renderer stored with
// the picture.
QString optionsOf(const QString& path) {
    return QString::fromStdString(pictureTextsOf(path).at("Optionen"));
}

// Saved files, the clipboard and the surface image can come back in different pixel formats;
// converting both sides to RGB32 makes QCOMPARE compare pixels only.
QImage asRgb32(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class WorkbenchSaveTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void saveWritesThePictureWithTheSettingsOfTheLastStart();
    void theRendererMakesTheSamePictureFromTheSavedSettings();
    void valuesAsStartReadThem_data();
    void valuesAsStartReadThem();
    void aDatedNameInThePicturesFolderThenInTheLastFolder();
    void withoutAPicturesFolderTheHomeFolder();
    void theDesktopDialogProposesTheName();
    void aNameOfAnotherFormatIsRefused();
    void aFailureGetsItsReasonAndLeavesNoFile_data();
    void aFailureGetsItsReasonAndLeavesNoFile();
    void anExistingPictureIsReplacedWhole();
    void changesDuringTheRunAreSavedAsTheRunEndedWithThem();
    void savingDuringARunTakesThePassesSoFar();
    void savingAndTheCommandNeedAStart();
    void theKeysWorkFromAField();
    void copyPutsThePictureOnTheClipboard();
    void theCopiedCommandMakesTheSameSettings();

private:
    void enterExampleOne();
    void activateMainWindow();
    QString path(const QString& name) const { return m_dir->filePath(name); }
    QAction* entry(BenchCommand command) { return m_w->bench->menu().action(command); }

    // One home for the whole test case; tests that remove Pictures create it again before they
    // end, since later tests expect it.
    QTemporaryDir m_home;
    std::unique_ptr<QTemporaryDir> m_dir;  // afresh for every test
    std::unique_ptr<BenchWindow> m_w;
    // The record shared with the answering dialogs: answer is the path returned, and an empty
    // answer acts as a cancel; savesProposed and opensIn collect where the save and open questions
    // started.
    AnsweringDialogs::Shared m_dialogs;
};

// Set before init builds any window, so the dialogs start in this home's Pictures.
void WorkbenchSaveTest::initTestCase() {
    // The dialogs start in the pictures folder of this home.
    qputenv("HOME", m_home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (m_home.path() + QStringLiteral("/.config")).toLocal8Bit());
    QVERIFY(QDir(m_home.path()).mkpath(QStringLiteral("Pictures")));
}

// No answer is set here, so a save question that a test did not prepare is cancelled and writes
// nothing.
void WorkbenchSaveTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_w = std::make_unique<BenchWindow>();
    m_dialogs = {};
    m_w->bench->setFileDialogs(std::make_unique<AnsweringDialogs>(m_dialogs));
}

// Drops the window and its workbench before the next init makes new ones.
void WorkbenchSaveTest::cleanup() {
    m_w.reset();
}

// The offscreen platform activates every window it shows and does not hand activation back;
// window-wide keys need the main window active.
void WorkbenchSaveTest::activateMainWindow() {
    // activateWindow alone may not take effect at once; waiting for exposure and then activation
    // makes the following key clicks reach the window-wide shortcuts.
    m_w->window->activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(m_w->window.get()));
    QVERIFY(QTest::qWaitForWindowActive(m_w->window.get()));
}

// Same pairs as the poster test: txt_1_1=5 and txt_2_2=5 give "--fx 5,0,0" and "--fy 0,5,0",
// txt_1_0=1 gives "--a 1,0,0", and "1,000" reads as 1 in both scales.
void WorkbenchSaveTest::enterExampleOne() {
    menuItem(**m_w, "mnu_Matrix", 2)->trigger();
    menuItem(**m_w, "mnu_Formel", 7)->trigger();
    click(**m_w, "Check_Eigen");
    const char* const grid[] = {"txt_1_1", "5", "txt_2_1", "0", "txt_3_1", "0", "txt_1_2", "0",
                                "txt_2_2", "5", "txt_3_2", "0", "txt_1_3", "0", "txt_2_3", "0",
                                "txt_3_3", "0", "txt_1_0", "1", "txt_2_0", "0", "txt_3_0", "0"};
    for (std::size_t i = 0; i < std::size(grid); i += 2) {
        m_w->setText(QString::fromLatin1(grid[i]), QString::fromLatin1(grid[i + 1]));
    }
    m_w->setText("txt_x_scala", "1,000");
    m_w->setText("txt_y_scala", "1,000");
    m_w->window->infoWindows().closeAll();
}

// After one complete Start of 1,000,000 passes, the file carries the window's Software mark, not
// the renderer's, the full option list, the passes, and no Hinweis, since nothing changed during
// the run.
void WorkbenchSaveTest::saveWritesThePictureWithTheSettingsOfTheLastStart() {
    enterExampleOne();
    click(**m_w, "cmd_Start");
    m_dialogs.answer = path("flocke.png");

    entry(BenchCommand::SavePicture)->trigger();

    const auto texts = pictureTextsOf(path("flocke.png"));
    QVERIFY(texts.at("Software").starts_with("fraktale "));
    QVERIFY(!texts.at("Software").starts_with("fraktale-render"));
    QCOMPARE(QString::fromStdString(texts.at("Optionen")), kExampleOneOptions);
    QCOMPARE(texts.at("Iterationen"), std::string("1000000"));
    QVERIFY(!texts.contains("Hinweis"));
    // The picture as the surface shows it.
    QCOMPARE(asRgb32(QImage(path("flocke.png"))), asRgb32(m_w->picture()->image()));
    // More than 500 pixels other than black show that the run drew a picture, so the equality
    // above is not between two empty images.
    QVERIFY(pixelsOtherThan(m_w->picture()->image(), qRgb(0, 0, 0)) > 500);  // a drawn flake
    // Nothing else in the folder: the temporary file went.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"flocke.png"});
}

// The renderer takes the window's picture for --von and makes, with a seed, exactly the picture
// of its own example 1: the settings are the same to the last character.
void WorkbenchSaveTest::theRendererMakesTheSamePictureFromTheSavedSettings() {
    // The renderer rewrites Optionen as the saved list plus " --seed 1"; equal file bytes against
    // --beispiel 1 show that the settings match to the character.
    enterExampleOne();
    click(**m_w, "cmd_Start");
    m_dialogs.answer = path("flocke.png");
    entry(BenchCommand::SavePicture)->trigger();

    const Finished from =
        runRenderer(m_dir->path(), {"--von", "flocke.png", "--seed", "1", "-o", "von-bild.png"});
    QCOMPARE(from.exitCode, 0);
    QCOMPARE(from.err, QString());
    const Finished example =
        runRenderer(m_dir->path(), {"--beispiel", "1", "--seed", "1", "-o", "beispiel.png"});
    QCOMPARE(example.exitCode, 0);
    QCOMPARE(optionsOf(path("von-bild.png")), kExampleOneOptions + QStringLiteral(" --seed 1"));
    QFile a(path("von-bild.png"));
    QFile b(path("beispiel.png"));
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    QCOMPARE(a.readAll(), b.readAll());
}

// Not using enterExampleOne, each row changes one field from the window's starting values, so the
// other members show those values, as the 7,2 after "--fx 5" do.
void WorkbenchSaveTest::valuesAsStartReadThem_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("option");  // in the saved list
    // Worked by hand in a decimal-comma locale: the value Start reads, then the shortest text
    // with a decimal point that reads back the same single.
    QTest::newRow("grid dot separates groups") << "txt_1_1"
                                               << "0.5"
                                               << "--fx 5,7,2";
    QTest::newRow("decimal comma") << "txt_2_2"
                                   << "2,5"
                                   << "--fy 1,2.5,9";
    QTest::newRow("groups dropped") << "txt_3_0"
                                    << "1.234,5"
                                    << "--a -1,0,1234.5";
    QTest::newRow("third") << "txt_x_offset"
                           << "0,1"
                           << "--offset 0.1,0";
    QTest::newRow("tiny") << "txt_y_offset"
                          << "0,00001"
                          << "--offset 0,1E-05";
    // Eight decimals do not survive a single; 1.23456789 becomes 1.2345679.
    QTest::newRow("beyond seven digits") << "txt_x_Start"
                                         << "1,23456789"
                                         << "--start 1.2345679,0.02,0.03";
    // Start corrects these in the window; the renderer's Start does the same with the value read.
    QTest::newRow("scale below zero") << "txt_x_scala"
                                      << "-5"
                                      << "--scala -5,1000000";
    QTest::newRow("empty scale") << "txt_y_scala"
                                 << ""
                                 << "--scala 1000000,";
    QTest::newRow("symmetry above nine") << "txt_sym"
                                         << "12"
                                         << "--symmetrie 12";
    // The text "2,5" reads as 2.5, and rounding half to even gives 2.
    QTest::newRow("symmetry halves to even") << "txt_sym"
                                             << "2,5"
                                             << "--symmetrie 2";
    QTest::newRow("far start value") << "txt_z_Start"
                                     << "123456"
                                     << "--start 0.01,0.02,123456";
}

void WorkbenchSaveTest::valuesAsStartReadThem() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, option);
    m_w->setText(field, text);
    // Halting the generator on the first pass ends the run after one pass, so the list holds "
    // --iterationen 1 ".
    m_w->log.onPass = [this](const PassRecord&) { m_w->generator().halt = true; };
    click(**m_w, "cmd_Start");
    m_dialogs.answer = path("werte.png");
    entry(BenchCommand::SavePicture)->trigger();
    const QString options = optionsOf(path("werte.png"));
    // Spaces on both sides keep "--fx 5,7,2" from matching the start of a longer value; no option
    // checked in the rows comes last in the list.
    QVERIFY2(options.contains(QLatin1Char(' ') + option + QLatin1Char(' ')), qPrintable(options));
    QVERIFY2(options.contains(QStringLiteral(" --iterationen 1 ")), qPrintable(options));
    // The renderer's Start reads the same values: the same fields, the same corrections.
    const Finished rendered =
        runRenderer(m_dir->path(), {"--von", "werte.png", "--seed", "2", "--spur"});
    QCOMPARE(rendered.exitCode, 0);
}

// The name carries whole seconds, so before is taken one second early: a save at 12:00:00.700 is
// stamped 12:00:00, earlier than a before taken at 12:00:00.400 would be. After a cancelled save,
// both the save and the open questions start in Ablage, the folder used last, and Ablage still
// holds only a.png.
void WorkbenchSaveTest::aDatedNameInThePicturesFolderThenInTheLastFolder() {
    click(**m_w, "cmd_Start");
    QVERIFY(QDir(m_home.path()).mkpath(QStringLiteral("Ablage")));
    m_dialogs.answer = m_home.filePath(QStringLiteral("Ablage/a.png"));
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    entry(BenchCommand::SavePicture)->trigger();
    const QDateTime after = QDateTime::currentDateTime();

    QCOMPARE(m_dialogs.savesProposed.size(), 1);
    const QFileInfo proposed(m_dialogs.savesProposed[0]);
    QCOMPARE(proposed.absolutePath(), m_home.filePath(QStringLiteral("Pictures")));
    const QRegularExpression pattern(
        QStringLiteral("^fraktale-(\\d{4}-\\d\\d-\\d\\d-\\d{6})\\.png$"));
    const QRegularExpressionMatch match = pattern.match(proposed.fileName());
    QVERIFY2(match.hasMatch(), qPrintable(proposed.fileName()));
    const QDateTime stamp =
        QDateTime::fromString(match.captured(1), QStringLiteral("yyyy-MM-dd-HHmmss"));
    QVERIFY(stamp >= before && stamp <= after);
    QVERIFY(QFileInfo::exists(m_dialogs.answer));

    // Then the folder used last, for saving and for opening alike.
    m_dialogs.answer.clear();  // cancelled: nothing is written, the folder stays
    entry(BenchCommand::SavePicture)->trigger();
    entry(BenchCommand::OpenSettings)->trigger();
    QCOMPARE(QFileInfo(m_dialogs.savesProposed[1]).absolutePath(),
             m_home.filePath(QStringLiteral("Ablage")));
    QCOMPARE(m_dialogs.opensIn, QStringList{m_home.filePath(QStringLiteral("Ablage"))});
    QCOMPARE(QDir(m_home.filePath(QStringLiteral("Ablage"))).entryList(QDir::Files),
             QStringList{"a.png"});
}

// Without Pictures, both questions start in the home folder. Pictures is created again at the end
// because m_home lives for the whole test case.
void WorkbenchSaveTest::withoutAPicturesFolderTheHomeFolder() {
    QVERIFY(QDir(m_home.filePath(QStringLiteral("Pictures"))).removeRecursively());
    click(**m_w, "cmd_Start");
    entry(BenchCommand::OpenSettings)->trigger();
    entry(BenchCommand::SavePicture)->trigger();
    QCOMPARE(m_dialogs.opensIn, QStringList{m_home.path()});
    QCOMPARE(QFileInfo(m_dialogs.savesProposed.value(0)).absolutePath(), m_home.path());
    QVERIFY(QDir(m_home.path()).mkpath(QStringLiteral("Pictures")));
}

// The dialog itself: Qt's own here, as the offscreen platform has no desktop dialog.
void WorkbenchSaveTest::theDesktopDialogProposesTheName() {
    // trigger() blocks in the modal dialog, so the zero timer queues the lambda to run inside that
    // dialog's event loop. It records the starting folder and the proposed name, then selects
    // chosen and accepts.
    m_w->bench->setFileDialogs(std::make_unique<DesktopFileDialogs>());
    click(**m_w, "cmd_Start");
    QString directory, selected, chosen = path("aus-dem-dialog.png");
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY(qobject_cast<QFileDialog*>(QApplication::activeModalWidget()));
        auto* dialog = static_cast<QFileDialog*>(QApplication::activeModalWidget());
        QCOMPARE(dialog->objectName(), QStringLiteral("Bild_speichern_Dialog"));
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        directory = dialog->directory().absolutePath();
        selected = dialog->selectedFiles().value(0);
        dialog->selectFile(chosen);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    entry(BenchCommand::SavePicture)->trigger();
    QCOMPARE(directory, m_home.filePath(QStringLiteral("Pictures")));
    QVERIFY2(QFileInfo(selected).fileName().startsWith(QStringLiteral("fraktale-")),
             qPrintable(selected));
    QVERIFY(QFileInfo(selected).fileName().endsWith(QStringLiteral(".png")));
    QVERIFY(QFileInfo::exists(chosen));
    QVERIFY(pictureTextsOf(chosen).contains("Optionen"));
}

// A .jpg name gets one message box and no file, not even a hidden temporary one.
void WorkbenchSaveTest::aNameOfAnotherFormatIsRefused() {
    click(**m_w, "cmd_Start");
    m_dialogs.answer = path("bild.jpg");
    MessageBoxes boxes;
    entry(BenchCommand::SavePicture)->trigger();
    QCOMPARE(boxes.texts.size(), 1);
    QCOMPARE(boxes.texts[0], QStringLiteral("Die Datei „") + path("bild.jpg") +
                                 QStringLiteral("“ wird nicht geschrieben: Bilder mit ihren "
                                                "Einstellungen werden als PNG gespeichert, mit "
                                                "der Endung .png"));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void WorkbenchSaveTest::aFailureGetsItsReasonAndLeavesNoFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no such folder") << "fehlt/a.png"
                                    << "das Verzeichnis oder die Datei gibt es nicht";
    QTest::newRow("a folder of that name") << "ordner.png"
                                           << "ein Verzeichnis dieses Namens besteht";
}

// ordner.png is created as a folder in every row, so the row with the missing folder runs beside
// it too; in both rows it must stay empty and nothing may be written next to it.
void WorkbenchSaveTest::aFailureGetsItsReasonAndLeavesNoFile() {
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("ordner.png")));
    click(**m_w, "cmd_Start");
    m_dialogs.answer = path(name);
    MessageBoxes boxes;
    entry(BenchCommand::SavePicture)->trigger();
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("Die Datei „") + path(name) +
                                      QStringLiteral("“ kann nicht geschrieben werden (") + reason +
                                      QLatin1Char(')')});
    QCOMPARE(boxes.icons, QList<QMessageBox::Icon>{QMessageBox::Warning});
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    QVERIFY(QDir(path(QStringLiteral("ordner.png"))).isEmpty());
}

// The 3-byte "alt" file is replaced by the full picture, with no temporary file left beside it.
void WorkbenchSaveTest::anExistingPictureIsReplacedWhole() {
    QFile old(path("bild.png"));
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("alt") == 3);
    old.close();
    click(**m_w, "cmd_Start");
    m_dialogs.answer = path("bild.png");
    entry(BenchCommand::SavePicture)->trigger();
    QCOMPARE(asRgb32(QImage(path("bild.png"))), asRgb32(m_w->picture()->image()));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"bild.png"});
}

// The action runs once the run has passed 1000 passes. The three changes made then are named in
// Hinweis, and the options give their state at the end of the run. Matrix 5 and Check_Farbe come
// after the run, so the options keep "--matrix 1" and have no --farben.
void WorkbenchSaveTest::changesDuringTheRunAreSavedAsTheRunEndedWithThem() {
    DuringRun change([&] { return m_w->log.total > 1000; },
                     [&] {
                         menuItem(**m_w, "mnu_Formel", 8)->trigger();
                         click(**m_w, "Check_Wechsel");
                         menuItem(**m_w, "mnu_H_blau")->trigger();
                     });
    click(**m_w, "cmd_Start");
    QVERIFY(change.done());
    // After the run: none of the picture's business.
    menuItem(**m_w, "mnu_Matrix", 5)->trigger();
    click(**m_w, "Check_Farbe");
    m_dialogs.answer = path("geaendert.png");
    entry(BenchCommand::SavePicture)->trigger();

    const auto texts = pictureTextsOf(path("geaendert.png"));
    QCOMPARE(QString::fromStdString(texts.at("Hinweis")),
             QStringLiteral("Während des Laufs geändert: Menü Formel, Menü Hintergrund, "
                            "Schalter Wechsel. Die Optionen nennen den Stand am Ende des "
                            "Laufs."));
    const QString options = QString::fromStdString(texts.at("Optionen"));
    QVERIFY2(
        options.startsWith(QStringLiteral("--matrix 1 --formel 8 --farbmodus 0 --wechsel --fx ")),
        qPrintable(options));
    QVERIFY2(options.contains(QStringLiteral(" --hintergrund blau ")), qPrintable(options));
}

// Saving after 5000 passes, with mnu_w3 chosen just before: Iterationen must equal the count taken
// in the action, and the options carry "--farbmodus 3". The run still reaches 1,000,000 passes
// afterwards.
void WorkbenchSaveTest::savingDuringARunTakesThePassesSoFar() {
    std::uint64_t passesAtSaving = 0;
    m_dialogs.answer = path("unterwegs.png");
    DuringRun save([&] { return m_w->log.total > 5000; },
                   [&] {
                       passesAtSaving = m_w->log.total;
                       menuItem(**m_w, "mnu_w3")->trigger();
                       entry(BenchCommand::SavePicture)->trigger();
                   });
    click(**m_w, "cmd_Start");
    QVERIFY(save.done());
    QCOMPARE(m_w->log.total, 1000000u);  // the run went on afterwards
    const auto texts = pictureTextsOf(path("unterwegs.png"));
    QCOMPARE(texts.at("Iterationen"), std::to_string(passesAtSaving));
    QVERIFY(QString::fromStdString(texts.at("Optionen"))
                .contains(QStringLiteral(" --iterationen ") + QString::number(passesAtSaving) +
                          QLatin1Char(' ')));
    QCOMPARE(QString::fromStdString(texts.at("Hinweis")),
             QStringLiteral("Während des Laufs geändert: Menü Farben. Die Optionen nennen den "
                            "Stand beim Speichern; der Lauf ging noch."));
    QVERIFY(QString::fromStdString(texts.at("Optionen")).contains(QStringLiteral("--farbmodus 3")));
}

// Without a Start, saving and copying the command are disabled, while copying the picture and
// opening settings stay available. Ctrl+S from a field then proposes nothing within 20 ms, and a
// Start refused over "x" in txt_sym enables nothing.
void WorkbenchSaveTest::savingAndTheCommandNeedAStart() {
    QVERIFY(!m_w->bench->isEnabled(BenchCommand::SavePicture));
    QVERIFY(!m_w->bench->isEnabled(BenchCommand::CopyCommand));
    QVERIFY(m_w->bench->isEnabled(BenchCommand::CopyPicture));
    QVERIFY(m_w->bench->isEnabled(BenchCommand::OpenSettings));
    activateMainWindow();
    QTest::keyClick(field(**m_w, "txt_1_1"), Qt::Key_S, Qt::ControlModifier);
    QTest::qWait(20);
    QCOMPARE(m_dialogs.savesProposed.size(), 0);
    // A refused Start is no Start.
    m_w->setText("txt_sym", "x");
    MessageBoxes boxes;
    click(**m_w, "cmd_Start");
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY(!m_w->bench->isEnabled(BenchCommand::SavePicture));
    m_w->setText("txt_sym", "3");
    click(**m_w, "cmd_Start");
    QVERIFY(m_w->bench->isEnabled(BenchCommand::SavePicture));
    QVERIFY(m_w->bench->isEnabled(BenchCommand::CopyCommand));
}

// Ctrl+S and Ctrl+O must reach the window even with a field focused; the field keeping "0.5" shows
// that no letter was typed into it.
void WorkbenchSaveTest::theKeysWorkFromAField() {
    click(**m_w, "cmd_Start");
    activateMainWindow();
    QLineEdit* edit = field(**m_w, "txt_2_2");
    edit->setFocus();
    m_dialogs.answer = path("taste.png");
    QTest::keyClick(edit, Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY(QFileInfo::exists(path("taste.png")));
    QCOMPARE(edit->text(), QStringLiteral("0.5"));  // no letter typed
    m_dialogs.answer.clear();
    QTest::keyClick(edit, Qt::Key_O, Qt::ControlModifier);
    QTRY_COMPARE(m_dialogs.opensIn.size(), 1);
}

// Ctrl+Shift+C copies the picture even from a field with selected text, while plain Ctrl+C copies
// the field's "0.6". After the background changes, the context entry copies the image as it is
// now.
void WorkbenchSaveTest::copyPutsThePictureOnTheClipboard() {
    click(**m_w, "cmd_Start");
    activateMainWindow();
    QLineEdit* edit = field(**m_w, "txt_1_1");
    edit->setFocus();
    edit->selectAll();
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY(!QGuiApplication::clipboard()->image().isNull());
    QCOMPARE(asRgb32(QGuiApplication::clipboard()->image()), asRgb32(m_w->picture()->image()));
    // Ctrl+C stays the field's own copy.
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("0.6"));
    // From the context menu too, without a Start.
    m_w->picture()->setBackground(Rgb{0, 0, 255});
    entry(BenchCommand::CopyPicture)->trigger();
    QCOMPARE(asRgb32(QGuiApplication::clipboard()->image()), asRgb32(m_w->picture()->image()));
}

// Halting at pass 20000 gives "--iterationen '20000'"; mnu_Farb_Zufall gives "--farbmodus 9",
// Check_Farbe "--farben", and "2,5" in txt_sym "--symmetrie 2". Each value is single-quoted, and
// the command ends with a dated -o name.
void WorkbenchSaveTest::theCopiedCommandMakesTheSameSettings() {
    menuItem(**m_w, "mnu_Farb_Zufall")->trigger();
    menuItem(**m_w, "mnu_H_gelb")->trigger();
    click(**m_w, "Check_Farbe");
    m_w->setText("txt_1_1", "1,5");
    m_w->setText("txt_x_offset", "-0,25");
    m_w->setText("txt_x_scala", "2");
    m_w->setText("txt_y_scala", "3");
    m_w->setText("txt_sym", "2,5");
    m_w->log.onPass = [this](const PassRecord& pass) {
        if (pass.pass == 20000) {
            m_w->generator().halt = true;
        }
    };
    click(**m_w, "cmd_Start");
    entry(BenchCommand::CopyCommand)->trigger();

    const QString command = QGuiApplication::clipboard()->text();
    const QString expectedSettings = QStringLiteral(
        "fraktale-render --matrix '1' --formel '1' --farbmodus '9' --farben --fx '1.5,7,2' "
        "--fy '1,5,9' --fz '8,3,4' --a '-1,0,1' --start '0.01,0.02,0.03' --symmetrie '2' "
        "--scala '2,3' --offset '-0.25,0' --hintergrund 'gelb' --iterationen '20000' "
        "--groesse '600x533' -o 'fraktale-");
    QVERIFY2(command.startsWith(expectedSettings), qPrintable(command));
    QVERIFY2(QRegularExpression(QStringLiteral("-o 'fraktale-\\d{4}-\\d\\d-\\d\\d-\\d{6}\\.png'$"))
                 .match(command)
                 .hasMatch(),
             qPrintable(command));

    // Runs the copied text through /bin/sh in the test folder, so the quoting must survive the
    // shell, and the output must be the single dated file.
    const Finished ran = runIn(m_dir->path(), QStringLiteral("/bin/sh"), {"-c", command});
    QCOMPARE(ran.exitCode, 0);
    QCOMPARE(ran.err, QString());
    const QStringList made = QDir(m_dir->path()).entryList(QDir::Files);
    QCOMPARE(made.size(), 1);
    // The settings the renderer kept are the window's, with the seed it took from the clock.
    QString options = optionsOf(path(made[0]));
    // The command has no seed, and the renderer appends one from the clock; removing that trailing
    // " --seed N" leaves the list compared against the window's own settings, formatted the same
    // way.
    options.remove(QRegularExpression(QStringLiteral(" --seed \\d+$")));
    QCOMPARE(options, QString::fromStdString(joinArguments(
                          settingsArguments(m_w->bench->pictureExport().picture().settings))));
    QCOMPARE(options, QStringLiteral("--matrix 1 --formel 1 --farbmodus 9 --farben --fx 1.5,7,2 "
                                     "--fy 1,5,9 --fz 8,3,4 --a -1,0,1 --start 0.01,0.02,0.03 "
                                     "--symmetrie 2 --scala 2,3 --offset -0.25,0 --hintergrund "
                                     "gelb --iterationen 20000 --groesse 600x533"));
}

QTEST_MAIN(WorkbenchSaveTest)
#include "tst_workbench_save.moc"
