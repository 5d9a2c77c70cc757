// SPDX-License-Identifier: GPL-3.0-or-later
// "Poster rendern …" in the surface's context menu: the dialog with the settings of the last
// Start, a poster saved beside the window's own runs, and the window closed during a render.
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include "bench_menu.h"
#include "bench_test_support.h"
#include "file_test_support.h"
#include "poster_dialog.h"
#include "ui/info_windows/info_windows.h"

using namespace fraktale;
using namespace fraktale::test;

namespace {

constexpr std::uint64_t kSeed = 77;

// Example 1 as a user enters it in the German window, with a point where the renderer writes
// one: each value as Start reads it, as "Bild speichern …" writes them.
const QString kExampleOneOptions = QStringLiteral(
    "--matrix 2 --formel 7 --farbmodus 0 --eigen --fx 5,0,0 --fy 0,5,0 --fz 0,0,0 --a 1,0,0 "
    "--start 0.01,0.02,0.03 --symmetrie 3 --scala 1,1 --offset 0,0 --hintergrund schwarz");

// Looks a dialog widget up by object name and ends the whole test run with qFatal when it is
// missing, so no caller ever dereferences null; a renamed widget shows as a message like "no
// spn_Poster_Breite".
template <typename T>
T* child(QWidget* dialog, const char* name) {
    T* widget = dialog->findChild<T*>(QLatin1String(name));
    if (!widget) {
        qFatal("no %s", name);
    }
    return widget;
}

}  // namespace

class WorkbenchPosterTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void theEntryNeedsAStart();
    void theDialogStartsFromTheLastStartAndSavesItsPoster();
    void anIdleDialogTakesTheNextStartsSettings();
    void theWindowRunsWhileAPosterRenders();
    void closingTheWindowEndsTheRenderWithoutAFile();

private:
    void enterExampleOne();
    PosterDialog* openDialog();
    QString path(const QString& name) const { return m_dir->filePath(name); }
    QAction* entry() { return m_w->bench->menu().action(BenchCommand::RenderPoster); }

    // One home for the whole test case, created once; initTestCase points HOME and XDG_CONFIG_HOME
    // into it so that the poster dialog proposes names in its Pictures folder.
    QTemporaryDir m_home;
    // Made afresh in init, so each test starts with an empty folder; the checks that nothing was
    // written after a cancel or a close rely on that.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Owns the workbench, its window and, through them, any poster dialog; resetting it is what
    // ends a render still running.
    std::unique_ptr<BenchWindow> m_w;
    // The record shared with the answering file dialogs: answer is the path handed back to the
    // save question, savesProposed the names the dialog proposed.
    AnsweringDialogs::Shared m_dialogs;
};

// The environment must be set here, before init builds the first window; Pictures is created so
// the proposed folder exists.
void WorkbenchPosterTest::initTestCase() {
    qputenv("HOME", m_home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (m_home.path() + QStringLiteral("/.config")).toLocal8Bit());
    QVERIFY(QDir(m_home.path()).mkpath(QStringLiteral("Pictures")));
}

// Every test answers the save question with poster.png in its own folder; m_dialogs is cleared
// first so savesProposed holds only this test's proposals, which the first render test expects to
// be exactly one.
void WorkbenchPosterTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_w = std::make_unique<BenchWindow>();
    m_dialogs = {};
    m_dialogs.answer = path(QStringLiteral("poster.png"));
    m_w->bench->setFileDialogs(std::make_unique<AnsweringDialogs>(m_dialogs));
}

// Destroying the window before the next init stops any render left running, such as the
// one-trillion-pass render that is cancelled only by the button.
void WorkbenchPosterTest::cleanup() {
    m_w.reset();
}

// The grid array holds name and value pairs walked two at a time: txt_1_1=5 and txt_2_2=5 give
// "--fx 5,0,0" and "--fy 0,5,0", and txt_1_0=1 gives "--a 1,0,0". The scales typed as "1,000" read
// as 1 with a decimal comma, giving "--scala 1,1".
void WorkbenchPosterTest::enterExampleOne() {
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

// May return null, as when the entry is disabled, so the seed source is set only on a dialog that
// exists; it is set again on each call, including when the entry raises a dialog that is already
// open.
PosterDialog* WorkbenchPosterTest::openDialog() {
    entry()->trigger();
    PosterDialog* dialog = m_w->bench->posterDialog();
    if (dialog) {
        dialog->setSeedSource([] { return kSeed; });
    }
    return dialog;
}

// Before any Start the command is disabled, and running it directly opens no dialog; a Start
// enables it under its German text and object name.
void WorkbenchPosterTest::theEntryNeedsAStart() {
    QVERIFY(!m_w->bench->isEnabled(BenchCommand::RenderPoster));
    m_w->bench->run(BenchCommand::RenderPoster);
    QVERIFY(!m_w->bench->posterDialog());
    click(**m_w, "cmd_Start");
    QVERIFY(m_w->bench->isEnabled(BenchCommand::RenderPoster));
    QCOMPARE(entry()->text(), QStringLiteral("Poster rendern …"));
    QCOMPARE(entry()->objectName(), QStringLiteral("ctx_Poster_rendern"));
}

void WorkbenchPosterTest::theDialogStartsFromTheLastStartAndSavesItsPoster() {
    enterExampleOne();
    click(**m_w, "cmd_Start");
    PosterDialog* dialog = openDialog();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->parentWidget(), m_w->window.get());
    // The surface's size and the passes of the run.
    QCOMPARE(dialog->request()->width, 600);
    // 533 rows for 600 columns: the request copies the surface as it is, not a square.
    QCOMPARE(dialog->request()->height, 533);
    QCOMPARE(dialog->request()->passes, 1'000'000U);

    child<QSpinBox>(dialog, "spn_Poster_Breite")->setValue(90);
    child<QSpinBox>(dialog, "spn_Poster_Hoehe")->setValue(80);
    // With the dot read as a group separator, "100.000" means 100000 passes, which the Optionen
    // and the Iterationen text confirm below.
    child<QLineEdit>(dialog, "txt_Poster_Durchlaeufe")->setText(QStringLiteral("100.000"));
    child<QSpinBox>(dialog, "spn_Poster_Bahnen")->setValue(2);
    QTest::mouseClick(child<QPushButton>(dialog, "cmd_Poster_Rendern"), Qt::LeftButton);
    // Up to 120 s for a 90x80 render of 100000 passes on two paths.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->isRendering(), 120000);

    // The dialog asked in the pictures folder for a dated name.
    QCOMPARE(m_dialogs.savesProposed.size(), 1);
    QVERIFY2(m_dialogs.savesProposed[0].startsWith(m_home.path() +
                                                   QStringLiteral("/Pictures/fraktale-")),
             qPrintable(m_dialogs.savesProposed[0]));
    const auto texts = pictureTextsOf(m_dialogs.answer);
    QVERIFY(texts.at("Software").starts_with("fraktale "));
    QCOMPARE(
        QString::fromStdString(texts.at("Optionen")),
        kExampleOneOptions +
            QStringLiteral(" --iterationen 100000 --groesse 90x80 --seed 77 --bahnen 2 --dichte"));
    QCOMPARE(texts.at("Iterationen"), std::string("100000"));

    // The renderer makes the same pixels from the picture and from its own example 1.
    QCOMPARE(runRenderer(m_dir->path(), {"--von", "poster.png", "-o", "von.png"}).exitCode, 0);
    // Both renderer runs use the same seed and settings, so they must give exactly the pixels of
    // the poster, one from the settings kept in the picture and one from the renderer's example 1.
    QCOMPARE(runRenderer(m_dir->path(),
                         {"--beispiel", "1", "--seed", "77", "--groesse", "90x80", "--iterationen",
                          "100000", "--bahnen", "2", "--dichte", "-o", "beispiel.png"})
                 .exitCode,
             0);
    const QImage poster(m_dialogs.answer);
    QVERIFY(!poster.isNull());
    QCOMPARE(QImage(path(QStringLiteral("von.png"))), poster);
    QCOMPARE(QImage(path(QStringLiteral("beispiel.png"))), poster);
}

// A dialog that never rendered does not keep its settings: after the second Start with formula 8,
// the entry yields a dialog whose Optionen begin "--matrix 2 --formel 8".
void WorkbenchPosterTest::anIdleDialogTakesTheNextStartsSettings() {
    enterExampleOne();
    click(**m_w, "cmd_Start");
    QVERIFY(openDialog());
    menuItem(**m_w, "mnu_Formel", 8)->trigger();
    click(**m_w, "cmd_Start");
    PosterDialog* dialog = openDialog();  // the open one had no render: a fresh one
    child<QSpinBox>(dialog, "spn_Poster_Breite")->setValue(30);
    child<QSpinBox>(dialog, "spn_Poster_Hoehe")->setValue(27);
    child<QLineEdit>(dialog, "txt_Poster_Durchlaeufe")->setText(QStringLiteral("1000"));
    QTest::mouseClick(child<QPushButton>(dialog, "cmd_Poster_Rendern"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->isRendering(), 120000);
    QVERIFY(QString::fromStdString(pictureTextsOf(m_dialogs.answer).at("Optionen"))
                .startsWith(QStringLiteral("--matrix 2 --formel 8 ")));
}

// 1000000000000 passes keep the poster rendering for the whole test. The window's Start is
// compared right after click, so click returns only when the window's run of 1,000,000 passes is
// done, while the poster still renders. Cancelling must leave the folder empty, with no hidden
// temporary file either.
void WorkbenchPosterTest::theWindowRunsWhileAPosterRenders() {
    click(**m_w, "cmd_Start");
    PosterDialog* dialog = openDialog();
    child<QSpinBox>(dialog, "spn_Poster_Breite")->setValue(200);
    child<QSpinBox>(dialog, "spn_Poster_Hoehe")->setValue(178);
    child<QLineEdit>(dialog, "txt_Poster_Durchlaeufe")->setText(QStringLiteral("1000000000000"));
    QTest::mouseClick(child<QPushButton>(dialog, "cmd_Poster_Rendern"), Qt::LeftButton);
    QVERIFY(dialog->isRendering());
    // The entry raises the dialog that renders rather than opening a second one.
    QCOMPARE(openDialog(), dialog);

    // The window's own run goes on its thread as ever, while the poster renders.
    const std::uint64_t before = m_w->log.total;
    click(**m_w, "cmd_Start");
    QCOMPARE(m_w->log.total - before, 1'000'000U);
    QVERIFY(dialog->isRendering());
    QTRY_VERIFY_WITH_TIMEOUT(
        child<QLabel>(dialog, "lbl_Poster_Meldung")->text().contains(QStringLiteral("Durchläufen")),
        30000);
    QTest::mouseClick(child<QPushButton>(dialog, "cmd_Poster_Abbrechen"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->isRendering(), 30000);
    QVERIFY(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// The QPointer becomes null once the dialog is deleted; resetting m_w while the render runs must
// delete it and write nothing. cleanup then resets an empty pointer.
void WorkbenchPosterTest::closingTheWindowEndsTheRenderWithoutAFile() {
    click(**m_w, "cmd_Start");
    PosterDialog* dialog = openDialog();
    child<QLineEdit>(dialog, "txt_Poster_Durchlaeufe")->setText(QStringLiteral("1000000000000"));
    QTest::mouseClick(child<QPushButton>(dialog, "cmd_Poster_Rendern"), Qt::LeftButton);
    QVERIFY(dialog->isRendering());
    const QPointer<PosterDialog> watched(dialog);
    m_w->window->close();
    m_w.reset();  // the workbench and the window go, and with them the dialog and its threads
    QVERIFY(watched.isNull());
    QVERIFY(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

QTEST_MAIN(WorkbenchPosterTest)
#include "tst_workbench_poster.moc"
