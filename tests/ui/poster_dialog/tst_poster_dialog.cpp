// SPDX-License-Identifier: GPL-3.0-or-later
// The poster dialog: its choices, a poster rendered beside the window and saved with its
// settings, cancelling and closing without a file, and the memory refusal.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>
#include <array>
#include <map>

#include "engine/examples.h"
#include "picture/png_texts.h"
#include "poster/poster_job.h"
#include "poster_dialog.h"

using namespace fraktale;

namespace {

constexpr std::uint64_t kSeed = 4242;

// Example 1 as the window's picture: its settings, the surface's size and a short run.
RenderSettings exampleOne() {
    RenderSettings settings;
    applyExample(settings, example(1));
    return settings;
}

std::map<std::string, std::string> textsOf(const QString& path) {
    static constexpr std::array<std::string_view, 3> kKeys{"Software", "Optionen", "Iterationen"};
    const PictureTexts read = readPictureTexts(path.toStdString(), kKeys);
    if (!read.texts) {
        qFatal("unreadable picture %s: %s", qPrintable(path), read.error.c_str());
    }
    return *read.texts;
}

int runRenderer(const QString& folder, const QStringList& args) {
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(FRAKTALE_RENDER_BINARY), args);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
        return -1;
    }
    return process.exitCode();
}

template <typename T>
T* child(QWidget* dialog, const char* name) {
    T* widget = dialog->findChild<T*>(QLatin1String(name));
    if (!widget) {
        qFatal("no %s", name);
    }
    return widget;
}

}  // namespace

class PosterDialogTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsFromThePicturesSettings();
    void aPictureWithoutPassesStartsAtTheWindowsRunLength();
    void presetsSetTheSize_data();
    void presetsSetTheSize();
    void anEditedSizeIsOnesOwnUnlessItIsAPreset();
    void passesAsAGermanReaderWritesThem_data();
    void passesAsAGermanReaderWritesThem();
    void theEstimateFollowsTheChoices();
    void rendersAPosterTheRendererMakesAgain();
    void aTransparentPosterKeepsWhatWasNotDrawnClear();
    void cancelLeavesNoFile();
    void anUnwritableTargetIsSaidWithItsReason_data();
    void anUnwritableTargetIsSaidWithItsReason();
    void closingEndsTheRenderWithoutAFile();
    void aNameOfAnotherFormatIsRefused();
    void tooLittleMemoryIsSaidInTheDialog();

private:
    void choose(int width, int height, const QString& passes, int orbits, int supersampling,
                bool density);
    void waitUntilDone();
    QString message() { return child<QLabel>(m_dialog, "lbl_Poster_Meldung")->text(); }
    QString path(const QString& name) const { return m_dir->filePath(name); }
    // Every file, the hidden temporary a write would leave too.
    QStringList files() const {
        return QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    QPointer<PosterDialog> m_dialog;
    QString m_answer;
    int m_asked = 0;
};

void PosterDialogTest::init() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));  // the dialog's own
    m_dir = std::make_unique<QTemporaryDir>();
    m_answer = path(QStringLiteral("poster.png"));
    m_asked = 0;
    m_dialog = new PosterDialog(
        exampleOne(),
        [this](QWidget*) {
            ++m_asked;
            return m_answer;
        },
        nullptr);
    m_dialog->setSeedSource([] { return kSeed; });
    m_dialog->show();
}

void PosterDialogTest::cleanup() {
    delete m_dialog.data();
}

void PosterDialogTest::choose(int width, int height, const QString& passes, int orbits,
                              int supersampling, bool density) {
    child<QSpinBox>(m_dialog, "spn_Poster_Breite")->setValue(width);
    child<QSpinBox>(m_dialog, "spn_Poster_Hoehe")->setValue(height);
    child<QLineEdit>(m_dialog, "txt_Poster_Durchlaeufe")->setText(passes);
    child<QSpinBox>(m_dialog, "spn_Poster_Bahnen")->setValue(orbits);
    child<QComboBox>(m_dialog, "cmb_Poster_Ueberabtastung")->setCurrentIndex(supersampling - 1);
    child<QCheckBox>(m_dialog, "chk_Poster_Dichte")->setChecked(density);
}

void PosterDialogTest::waitUntilDone() {
    QTRY_VERIFY_WITH_TIMEOUT(!m_dialog->isRendering(), 120000);
}

void PosterDialogTest::startsFromThePicturesSettings() {
    // The window's surface, 600 x 533, and the passes of its run; an orbit for every core.
    QCOMPARE(child<QSpinBox>(m_dialog, "spn_Poster_Breite")->value(), 600);
    QCOMPARE(child<QSpinBox>(m_dialog, "spn_Poster_Hoehe")->value(), 533);
    QCOMPARE(child<QComboBox>(m_dialog, "cmb_Poster_Groesse")->currentText(),
             QStringLiteral("Eigene Größe"));
    QCOMPARE(child<QLineEdit>(m_dialog, "txt_Poster_Durchlaeufe")->text(),
             QStringLiteral("1.000.000"));
    QVERIFY(child<QSpinBox>(m_dialog, "spn_Poster_Bahnen")->value() >= 2);
    QVERIFY(child<QCheckBox>(m_dialog, "chk_Poster_Dichte")->isChecked());
    QVERIFY(!child<QCheckBox>(m_dialog, "chk_Poster_Transparent")->isChecked());
    QCOMPARE(child<QComboBox>(m_dialog, "cmb_Poster_Ueberabtastung")->currentText(),
             QStringLiteral("keine"));
    QVERIFY(!child<QPushButton>(m_dialog, "cmd_Poster_Abbrechen")->isEnabled());
}

void PosterDialogTest::aPictureWithoutPassesStartsAtTheWindowsRunLength() {
    RenderSettings picture = exampleOne();
    picture.passLimit = 0;  // saved before the run's first pass
    picture.width = 3840;
    picture.height = 2160;
    PosterDialog dialog(
        picture, [](QWidget*) { return QString(); }, nullptr);
    QCOMPARE(child<QLineEdit>(&dialog, "txt_Poster_Durchlaeufe")->text(),
             QStringLiteral("1.000.000"));
    QCOMPARE(child<QComboBox>(&dialog, "cmb_Poster_Groesse")->currentText(),
             QStringLiteral("4K (3840 × 2160)"));
}

void PosterDialogTest::presetsSetTheSize_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // Paper at 300 dpi: A4 is 297 x 210 mm = 11.693 x 8.268 in = 3507.9 x 2480.3 pixels,
    // A3 420 x 297 mm = 16.535 x 11.693 in = 4960.6 x 3507.9 pixels, rounded.
    QTest::newRow("A4 quer") << QStringLiteral("A4 quer, 300 dpi (3508 × 2480)") << 3508 << 2480;
    QTest::newRow("A4 hoch") << QStringLiteral("A4 hoch, 300 dpi (2480 × 3508)") << 2480 << 3508;
    QTest::newRow("A3 quer") << QStringLiteral("A3 quer, 300 dpi (4961 × 3508)") << 4961 << 3508;
    QTest::newRow("A3 hoch") << QStringLiteral("A3 hoch, 300 dpi (3508 × 4961)") << 3508 << 4961;
    QTest::newRow("4K") << QStringLiteral("4K (3840 × 2160)") << 3840 << 2160;
    QTest::newRow("8K") << QStringLiteral("8K (7680 × 4320)") << 7680 << 4320;
}

void PosterDialogTest::presetsSetTheSize() {
    QFETCH(QString, caption);
    QFETCH(int, width);
    QFETCH(int, height);
    auto* sizes = child<QComboBox>(m_dialog, "cmb_Poster_Groesse");
    const int index = sizes->findText(caption);
    QVERIFY(index >= 0);
    sizes->setCurrentIndex(index);
    emit sizes->activated(index);  // as a user's choice does
    QCOMPARE(child<QSpinBox>(m_dialog, "spn_Poster_Breite")->value(), width);
    QCOMPARE(child<QSpinBox>(m_dialog, "spn_Poster_Hoehe")->value(), height);
    QCOMPARE(m_dialog->request()->width, width);
    QCOMPARE(m_dialog->request()->height, height);
}

void PosterDialogTest::anEditedSizeIsOnesOwnUnlessItIsAPreset() {
    auto* sizes = child<QComboBox>(m_dialog, "cmb_Poster_Groesse");
    child<QSpinBox>(m_dialog, "spn_Poster_Breite")->setValue(3840);
    child<QSpinBox>(m_dialog, "spn_Poster_Hoehe")->setValue(2160);
    QCOMPARE(sizes->currentText(), QStringLiteral("4K (3840 × 2160)"));
    child<QSpinBox>(m_dialog, "spn_Poster_Hoehe")->setValue(2161);
    QCOMPARE(sizes->currentText(), QStringLiteral("Eigene Größe"));
    // Choosing one's own size keeps the sides to be edited.
    emit sizes->activated(sizes->currentIndex());
    QCOMPARE(child<QSpinBox>(m_dialog, "spn_Poster_Breite")->value(), 3840);
    QCOMPARE(child<QSpinBox>(m_dialog, "spn_Poster_Hoehe")->value(), 2161);
}

void PosterDialogTest::passesAsAGermanReaderWritesThem_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qulonglong>("passes");  // 0: refused
    QTest::newRow("points") << QStringLiteral("200.000.000") << 200'000'000ULL;
    QTest::newRow("spaces") << QStringLiteral("2 000 000") << 2'000'000ULL;
    QTest::newRow("plain") << QStringLiteral("7") << 7ULL;
    QTest::newRow("every digit") << QStringLiteral("9876543210") << 9'876'543'210ULL;
    QTest::newRow("largest") << QStringLiteral("1000000000000") << 1'000'000'000'000ULL;
    QTest::newRow("beyond the largest") << QStringLiteral("1000000000001") << 0ULL;
    QTest::newRow("far beyond") << QStringLiteral("99999999999999999999999") << 0ULL;
    QTest::newRow("zero") << QStringLiteral("0") << 0ULL;
    QTest::newRow("empty") << QString() << 0ULL;
    QTest::newRow("only a point") << QStringLiteral(".") << 0ULL;
    QTest::newRow("exponent") << QStringLiteral("1e6") << 0ULL;
    QTest::newRow("negative") << QStringLiteral("-5") << 0ULL;
    QTest::newRow("decimal comma") << QStringLiteral("1,5") << 0ULL;
}

void PosterDialogTest::passesAsAGermanReaderWritesThem() {
    QFETCH(QString, text);
    QFETCH(qulonglong, passes);
    child<QLineEdit>(m_dialog, "txt_Poster_Durchlaeufe")->setText(text);
    const auto request = m_dialog->request();
    if (passes != 0) {
        QVERIFY(request.has_value());
        QCOMPARE(request->passes, passes);
        return;
    }
    QVERIFY(!request.has_value());
    QCOMPARE(child<QLabel>(m_dialog, "lbl_Poster_Speicher")->text(), QStringLiteral("–"));
    QTest::mouseClick(child<QPushButton>(m_dialog, "cmd_Poster_Rendern"), Qt::LeftButton);
    QCOMPARE(m_asked, 0);  // nothing asked, nothing rendered
    QVERIFY(!m_dialog->isRendering());
    QCOMPARE(message(), QStringLiteral("Durchläufe: „%1“ ist keine ganze Zahl von 1 bis "
                                       "1.000.000.000.000")
                            .arg(text));
}

void PosterDialogTest::theEstimateFollowsTheChoices() {
    auto* memory = child<QLabel>(m_dialog, "lbl_Poster_Speicher");
    // Two orbits run on two threads, each with a layer of buffers of its own, or on one where
    // the process has a single core.
    const bool twoThreads = poster::availableCores() >= 2;
    // 1000 x 1000 with density: 16 bytes a pixel of sums per layer, the picture twice at 4
    // bytes a pixel: 24 000 000 bytes = 22.89 MiB with one layer, 40 000 000 bytes = 38.15 MiB
    // with two; 32 MiB for the program and 1 MiB a thread: 55.9 or 72.1 MiB.
    choose(1000, 1000, QStringLiteral("1000"), 2, 1, true);
    QCOMPARE(memory->text(),
             twoThreads ? QStringLiteral("etwa 72,1 MiB") : QStringLiteral("etwa 55,9 MiB"));
    // Without density a colour of 4 bytes for each of the 3 x 3 sub-samples: 36 000 000 bytes a
    // layer, with the picture twice 44 000 000 bytes = 41.96 MiB with one layer, 80 000 000
    // bytes = 76.29 MiB with two: 75.0 or 110.3 MiB.
    choose(1000, 1000, QStringLiteral("1000"), 2, 3, false);
    QCOMPARE(memory->text(),
             twoThreads ? QStringLiteral("etwa 110,3 MiB") : QStringLiteral("etwa 75,0 MiB"));
}

// The dialog renders, a file comes with the settings in its text chunks, and fraktale-render
// makes the same pixels from them, both with --von and with the options written out. The files
// are compared by their pixels and by the option and passes texts: the Software text names the
// program that wrote the file.
void PosterDialogTest::rendersAPosterTheRendererMakesAgain() {
    choose(120, 107, QStringLiteral("300.000"), 3, 2, true);
    auto* progress = child<QProgressBar>(m_dialog, "prg_Poster");
    QTest::mouseClick(child<QPushButton>(m_dialog, "cmd_Poster_Rendern"), Qt::LeftButton);
    QCOMPARE(m_asked, 1);
    waitUntilDone();
    QCOMPARE(message(), QStringLiteral("Gespeichert: „%1“, 300.000 Durchläufe").arg(m_answer));
    QCOMPARE(progress->value(), progress->maximum());
    QCOMPARE(files(), QStringList{QStringLiteral("poster.png")});  // no temporary left

    const auto texts = textsOf(m_answer);
    const QString options = QString::fromStdString(texts.at("Optionen"));
    for (const char* option :
         {"--groesse 120x107", "--iterationen 300000", "--seed 4242", "--bahnen 3",
          "--ueberabtastung 2", "--dichte", "--matrix 2", "--formel 7"}) {
        QVERIFY2(options.contains(QLatin1String(option)), qPrintable(options));
    }
    QVERIFY(!options.contains(QStringLiteral("--transparent")));
    QVERIFY(!options.contains(QStringLiteral("--kerne")));
    QCOMPARE(texts.at("Iterationen"), std::string("300000"));

    QCOMPARE(runRenderer(m_dir->path(), {QStringLiteral("--von"), m_answer, QStringLiteral("-o"),
                                         path(QStringLiteral("von.png"))}),
             0);
    QCOMPARE(
        runRenderer(
            m_dir->path(),
            {QStringLiteral("--beispiel"), QStringLiteral("1"), QStringLiteral("--seed"),
             QString::number(kSeed), QStringLiteral("--groesse"), QStringLiteral("120x107"),
             QStringLiteral("--iterationen"), QStringLiteral("300000"), QStringLiteral("--bahnen"),
             QStringLiteral("3"), QStringLiteral("--ueberabtastung"), QStringLiteral("2"),
             QStringLiteral("--dichte"), QStringLiteral("-o"), path(QStringLiteral("befehl.png"))}),
        0);
    const QImage poster(m_answer);
    QVERIFY(!poster.isNull());
    QCOMPARE(poster.size(), QSize(120, 107));
    for (const char* again : {"von.png", "befehl.png"}) {
        const QString file = path(QLatin1String(again));
        QCOMPARE(QImage(file), poster);
        QCOMPARE(textsOf(file).at("Optionen"), texts.at("Optionen"));
        QCOMPARE(textsOf(file).at("Iterationen"), texts.at("Iterationen"));
    }
    // A drawn picture, not the background alone.
    int drawn = 0;
    for (int y = 0; y < poster.height(); ++y) {
        for (int x = 0; x < poster.width(); ++x) {
            drawn += poster.pixel(x, y) != qRgb(0, 0, 0) ? 1 : 0;
        }
    }
    QVERIFY(drawn > 100);
}

void PosterDialogTest::aTransparentPosterKeepsWhatWasNotDrawnClear() {
    choose(60, 53, QStringLiteral("20.000"), 2, 1, true);
    child<QCheckBox>(m_dialog, "chk_Poster_Transparent")->setChecked(true);
    QTest::mouseClick(child<QPushButton>(m_dialog, "cmd_Poster_Rendern"), Qt::LeftButton);
    waitUntilDone();
    QVERIFY(QString::fromStdString(textsOf(m_answer).at("Optionen"))
                .contains(QStringLiteral("--transparent")));
    const QImage poster(m_answer);
    QVERIFY(poster.hasAlphaChannel());
    int clear = 0;
    int opaque = 0;
    for (int y = 0; y < poster.height(); ++y) {
        for (int x = 0; x < poster.width(); ++x) {
            clear += qAlpha(poster.pixel(x, y)) == 0 ? 1 : 0;
            opaque += qAlpha(poster.pixel(x, y)) == 255 ? 1 : 0;
        }
    }
    // 20 000 points of the flake on 3180 pixels: some reached, the corners not.
    QVERIFY(clear > 0);
    QVERIFY(opaque > 0);
}

void PosterDialogTest::cancelLeavesNoFile() {
    choose(200, 178, QStringLiteral("200.000.000"), 2, 1, true);
    auto* progress = child<QProgressBar>(m_dialog, "prg_Poster");
    auto* cancel = child<QPushButton>(m_dialog, "cmd_Poster_Abbrechen");
    QTest::mouseClick(child<QPushButton>(m_dialog, "cmd_Poster_Rendern"), Qt::LeftButton);
    QVERIFY(m_dialog->isRendering());
    QVERIFY(cancel->isEnabled());
    QVERIFY(!child<QPushButton>(m_dialog, "cmd_Poster_Rendern")->isEnabled());
    // The window's thread goes on: the bar and the text show the passes as they come (a step
    // of the bar is 200 000 passes, a few milliseconds).
    QTRY_VERIFY_WITH_TIMEOUT(progress->value() > 0, 30000);
    QVERIFY(m_dialog->isRendering());
    QVERIFY(message().contains(QStringLiteral("von 200.000.000 Durchläufen")));
    QTest::mouseClick(cancel, Qt::LeftButton);
    waitUntilDone();
    QCOMPARE(message(), QStringLiteral("Abgebrochen, es ist kein Bild geschrieben"));
    QCOMPARE(progress->value(), 0);
    QVERIFY(!cancel->isEnabled());
    QVERIFY(files().isEmpty());
    QVERIFY(child<QPushButton>(m_dialog, "cmd_Poster_Rendern")->isEnabled());
}

void PosterDialogTest::anUnwritableTargetIsSaidWithItsReason_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    // Found when the render begins, before the long work.
    QTest::newRow("no such folder")
        << QStringLiteral("fehlt/poster.png")
        << QStringLiteral("das Verzeichnis oder die Datei gibt es nicht");
    // Found when the picture is written: a link to a device that takes no bytes.
    QTest::newRow("device full") << QStringLiteral("voll.png")
                                 << QStringLiteral("kein Platz mehr auf dem Datenträger");
}

void PosterDialogTest::anUnwritableTargetIsSaidWithItsReason() {
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QVERIFY(QFile::link(QStringLiteral("/dev/full"), path(QStringLiteral("voll.png"))));
    m_answer = path(name);
    choose(40, 36, QStringLiteral("10.000"), 2, 1, true);
    QTest::mouseClick(child<QPushButton>(m_dialog, "cmd_Poster_Rendern"), Qt::LeftButton);
    waitUntilDone();
    QCOMPARE(
        message(),
        QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden (%2)").arg(m_answer, reason));
    QCOMPARE(files(), QStringList{QStringLiteral("voll.png")});  // the link alone, no temporary
}

void PosterDialogTest::closingEndsTheRenderWithoutAFile() {
    choose(200, 178, QStringLiteral("1.000.000.000.000"), 2, 1, true);
    QTest::mouseClick(child<QPushButton>(m_dialog, "cmd_Poster_Rendern"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(message().contains(QStringLiteral("Durchläufen")), 30000);
    QTest::mouseClick(child<QPushButton>(m_dialog, "cmd_Poster_Schliessen"), Qt::LeftButton);
    QVERIFY(!m_dialog->isVisible());
    QVERIFY(!m_dialog->isRendering());
    QVERIFY(files().isEmpty());
    // Rendering again works as before.
    m_dialog->show();
    choose(40, 36, QStringLiteral("10.000"), 2, 1, true);
    QTest::mouseClick(child<QPushButton>(m_dialog, "cmd_Poster_Rendern"), Qt::LeftButton);
    waitUntilDone();
    QCOMPARE(files(), QStringList{QStringLiteral("poster.png")});
}

void PosterDialogTest::aNameOfAnotherFormatIsRefused() {
    m_answer = path(QStringLiteral("poster.jpg"));
    choose(40, 36, QStringLiteral("10.000"), 2, 1, true);
    QTest::mouseClick(child<QPushButton>(m_dialog, "cmd_Poster_Rendern"), Qt::LeftButton);
    QVERIFY(!m_dialog->isRendering());
    QCOMPARE(message(), QStringLiteral("Die Datei „%1“ wird nicht geschrieben: Poster werden als "
                                       "PNG gespeichert, mit der Endung .png")
                            .arg(m_answer));
    QVERIFY(files().isEmpty());
}

void PosterDialogTest::tooLittleMemoryIsSaidInTheDialog() {
    m_dialog->setMemoryLimit(
        [] { return poster::MemoryLimit{.bytes = 1ULL << 30, .source = "MemAvailable"}; });
    choose(16384, 16384, QStringLiteral("1.000.000"), 2, 4, true);
    // 16384 x 16384 = 268 435 456 pixels = 256 Mi pixels. Density at supersampling 4: 16 bytes
    // of sums and 16 bits of coverage, 18 bytes a pixel = 4.5 GiB; the picture twice at 4
    // bytes = 2 GiB; 32 MiB for the program and 1 MiB for each of the two threads: 6.533 GiB.
    QCOMPARE(child<QLabel>(m_dialog, "lbl_Poster_Speicher")->text(),
             QStringLiteral("etwa 6,5 GiB"));
    QTest::mouseClick(child<QPushButton>(m_dialog, "cmd_Poster_Rendern"), Qt::LeftButton);
    waitUntilDone();
    QCOMPARE(message(), QStringLiteral("Das Bild (16384x16384 Pixel, Überabtastung 4, Dichte) "
                                       "braucht etwa 6,5 GiB Speicher, verfügbar sind 1,0 GiB "
                                       "(MemAvailable)"));
    QVERIFY(files().isEmpty());
}

QTEST_MAIN(PosterDialogTest)
#include "tst_poster_dialog.moc"
