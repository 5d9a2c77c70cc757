// SPDX-License-Identifier: GPL-3.0-or-later
// "Poster rendern": a poster of the window's picture, rendered beside the window and saved.
#include "poster_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "engine/random.h"
#include "picture/options.h"
#include "picture/poster_picture.h"
#include "poster/memory_text.h"
#include "poster/poster_job.h"
#include "poster/poster_memory.h"
#include "poster_sizes.h"

namespace fraktale {

namespace {

// A range of 1000 steps gives the bar a resolution of one tenth of a percent.
constexpr int kProgressSteps = 1000;
constexpr std::chrono::milliseconds kPollInterval{100};

// Every number the dialog shows is German, whatever the desktop's locale.
QString germanNumber(std::uint64_t value) {
    // The German locale groups thousands with points, for example 100000000 becomes "100.000.000",
    // which readPasses reads back.
    return QLocale(QLocale::German, QLocale::Germany).toString(static_cast<qulonglong>(value));
}

QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A width of 0 marks the entry for a size of one's own, which has no sides to show. A preset of
// 3000 by 2000 reads as its caption followed by " (3000 × 2000)".
QString sizeCaption(const PosterSize& size) {
    if (size.width == 0) {
        return qs(size.caption);
    }
    return qs(size.caption) + QStringLiteral(" (%1 × %2)").arg(size.width).arg(size.height);
}

// The preset of that size, or the size of one's own.
int sizeIndex(int width, int height) {
    // Falls back to the last index, so the entry for a size of one's own has to be the last
    // preset.
    const auto sizes = posterSizes();
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        if (sizes[i].width == width && sizes[i].height == height) {
            return static_cast<int>(i);
        }
    }
    return static_cast<int>(sizes.size()) - 1;
}

// The box has no parent here; the layout it is added to hands it to the dialog.
QSpinBox* sideBox(const char* name, int value) {
    auto* box = new QSpinBox;
    box->setObjectName(QLatin1String(name));
    box->setRange(1, poster::kMaxSide);
    box->setValue(value);
    box->setSuffix(QStringLiteral(" Pixel"));
    return box;
}

}  // namespace

// The dialog starts with the clock as seed source and the system's memory figures as its limit.
PosterDialog::PosterDialog(const RenderSettings& picture, AskFileName askFileName, QWidget* parent)
    : QDialog(parent),
      m_picture(picture),
      m_askFileName(std::move(askFileName)),
      m_seeds(clockSeed),
      m_memoryLimit(poster::availableMemory) {
    setObjectName(QStringLiteral("dlg_Poster"));
    setWindowTitle(QStringLiteral("Poster rendern"));
    setModal(false);
    buildControls();
    m_poll.setInterval(kPollInterval);
    connect(&m_poll, &QTimer::timeout, this, [this] { poll(); });
    // The controls got their first values before any signal was connected, so the first estimate
    // has to be requested explicitly.
    showEstimate();
}

PosterDialog::~PosterDialog() = default;  // the worker stops its render and waits for it

void PosterDialog::buildControls() {
    const PosterRequest first = firstRequest(m_picture, poster::availableCores());

    m_size = new QComboBox;
    m_size->setObjectName(QStringLiteral("cmb_Poster_Groesse"));
    for (const PosterSize& size : posterSizes()) {
        m_size->addItem(sizeCaption(size));
    }
    m_size->setCurrentIndex(sizeIndex(first.width, first.height));
    m_width = sideBox("spn_Poster_Breite", first.width);
    m_height = sideBox("spn_Poster_Hoehe", first.height);

    m_passes = new QLineEdit(germanNumber(first.passes));
    m_passes->setObjectName(QStringLiteral("txt_Poster_Durchlaeufe"));

    m_orbits = new QSpinBox;
    m_orbits->setObjectName(QStringLiteral("spn_Poster_Bahnen"));
    m_orbits->setRange(kDialogMinOrbits, poster::kMaxOrbits);
    m_orbits->setValue(first.orbits);

    m_supersampling = new QComboBox;
    m_supersampling->setObjectName(QStringLiteral("cmb_Poster_Ueberabtastung"));
    m_supersampling->addItem(QStringLiteral("keine"));
    for (int s = 2; s <= poster::kMaxSupersampling; ++s) {
        m_supersampling->addItem(QStringLiteral("%1 × %1").arg(s));
    }
    // Index 0 ("keine") stands for factor 1, index 1 ("2 × 2") for factor 2, and so on; request()
    // adds the 1 back.
    m_supersampling->setCurrentIndex(first.supersampling - 1);

    m_density = new QCheckBox(QStringLiteral("Dichte-Färbung"));
    m_density->setObjectName(QStringLiteral("chk_Poster_Dichte"));
    m_density->setChecked(first.density);
    m_transparent = new QCheckBox(QStringLiteral("Hintergrund durchsichtig"));
    m_transparent->setObjectName(QStringLiteral("chk_Poster_Transparent"));
    m_transparent->setChecked(first.transparent);

    m_memory = new QLabel;
    m_memory->setObjectName(QStringLiteral("lbl_Poster_Speicher"));
    m_progress = new QProgressBar;
    m_progress->setObjectName(QStringLiteral("prg_Poster"));
    m_progress->setRange(0, kProgressSteps);
    m_progress->setValue(0);
    m_message = new QLabel;
    m_message->setObjectName(QStringLiteral("lbl_Poster_Meldung"));
    m_message->setWordWrap(true);

    m_render = new QPushButton(QStringLiteral("Rendern …"));
    m_render->setObjectName(QStringLiteral("cmd_Poster_Rendern"));
    // Enter starts a render. Close is kept from becoming the default button when it has the focus.
    m_render->setDefault(true);
    m_cancel = new QPushButton(QStringLiteral("Abbrechen"));
    m_cancel->setObjectName(QStringLiteral("cmd_Poster_Abbrechen"));
    m_cancel->setEnabled(false);
    m_close = new QPushButton(QStringLiteral("Schließen"));
    m_close->setObjectName(QStringLiteral("cmd_Poster_Schliessen"));
    m_close->setAutoDefault(false);

    auto* sides = new QHBoxLayout;
    sides->addWidget(m_width);
    sides->addWidget(new QLabel(QStringLiteral("×")));
    sides->addWidget(m_height);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Größe:"), m_size);
    form->addRow(QStringLiteral("Breite × Höhe:"), sides);
    form->addRow(QStringLiteral("Durchläufe:"), m_passes);
    form->addRow(QStringLiteral("Bahnen:"), m_orbits);
    form->addRow(QStringLiteral("Überabtastung:"), m_supersampling);
    form->addRow(QString(), m_density);
    form->addRow(QString(), m_transparent);
    form->addRow(QStringLiteral("Speicher:"), m_memory);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_render);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_progress);
    layout->addWidget(m_message);
    layout->addLayout(buttons);

    // activated fires only on the user's choice, not on setCurrentIndex. So sizeEdited can select
    // a preset without calling sizeChosen back.
    connect(m_size, &QComboBox::activated, this, [this](int index) { sizeChosen(index); });
    for (QSpinBox* side : {m_width, m_height}) {
        connect(side, &QSpinBox::valueChanged, this, [this] { sizeEdited(); });
    }
    connect(m_passes, &QLineEdit::textChanged, this, [this] { showEstimate(); });
    connect(m_orbits, &QSpinBox::valueChanged, this, [this] { showEstimate(); });
    connect(m_supersampling, &QComboBox::currentIndexChanged, this, [this] { showEstimate(); });
    connect(m_density, &QCheckBox::toggled, this, [this] { showEstimate(); });
    connect(m_transparent, &QCheckBox::toggled, this, [this] { showEstimate(); });
    connect(m_render, &QPushButton::clicked, this, [this] { render(); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { cancel(); });
    connect(m_close, &QPushButton::clicked, this, [this] { reject(); });
}

void PosterDialog::setMemoryLimit(PosterWorker::MemoryLimitSource memoryLimit) {
    m_memoryLimit = std::move(memoryLimit);
}

// Returns nothing while the passes text cannot be read; the other controls can only hold values
// within their ranges.
std::optional<PosterRequest> PosterDialog::request() const {
    const auto passes = readPasses(m_passes->text().toStdString());
    if (!passes) {
        return std::nullopt;
    }
    return PosterRequest{.width = m_width->value(),
                         .height = m_height->value(),
                         .passes = *passes,
                         .orbits = m_orbits->value(),
                         .supersampling = m_supersampling->currentIndex() + 1,
                         .density = m_density->isChecked(),
                         .transparent = m_transparent->isChecked()};
}

void PosterDialog::sizeChosen(int index) {
    const PosterSize& size = posterSizes()[static_cast<std::size_t>(index)];
    if (size.width == 0) {
        return;  // one's own: the sides stay as they are, to be edited
    }
    // Without the blockers, setting the width would trigger sizeEdited while the height still held
    // its old value. The size would then match no preset, and the choice would jump to one's own.
    // The estimate is requested once, after both sides are set.
    const QSignalBlocker blockWidth(m_width);
    const QSignalBlocker blockHeight(m_height);
    m_width->setValue(size.width);
    m_height->setValue(size.height);
    showEstimate();
}

void PosterDialog::sizeEdited() {
    m_size->setCurrentIndex(sizeIndex(m_width->value(), m_height->value()));
    showEstimate();
}

// The memory-limit source is asked again on each estimate, so the figure follows the system's
// current state. The estimate uses seed 0; only a render draws a seed from the source.
void PosterDialog::showEstimate() {
    const auto wanted = request();
    if (!wanted) {
        m_memory->setText(QStringLiteral("–"));
        return;
    }
    const std::uint64_t bytes =
        poster::plannedMemory(posterJob(posterSettings(m_picture, *wanted, 0), 0), m_memoryLimit());
    m_memory->setText(QStringLiteral("etwa ") + QString::fromStdString(poster::memoryText(bytes)));
}

// A second click while rendering is ignored. A cancelled file dialog returns an empty name and
// ends the call without a message. The ending is compared without case, so "bild.PNG" is accepted
// and "bild.jpg" is refused. The name is encoded for the local file system before the worker gets
// it.
void PosterDialog::render() {
    if (isRendering()) {
        return;
    }
    const auto wanted = request();
    if (!wanted) {
        say(QStringLiteral("Durchläufe: „%1“ ist keine ganze Zahl von 1 bis %2")
                .arg(m_passes->text(), germanNumber(kMaxPasses)));
        return;
    }
    const QString name = m_askFileName(this);
    if (name.isEmpty()) {
        return;
    }
    if (!name.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
        say(QStringLiteral("Die Datei „%1“ wird nicht geschrieben: Poster werden als PNG "
                           "gespeichert, mit der Endung .png")
                .arg(name));
        return;
    }
    m_fileName = name;
    m_worker = std::make_unique<PosterWorker>(posterSettings(m_picture, *wanted, m_seeds()),
                                              QFile::encodeName(name).toStdString(), m_memoryLimit);
    m_progress->setValue(0);
    say(QStringLiteral("Das Poster wird gerechnet …"));
    // From here isRendering() is true, since the worker is set, and the timer polls every 100 ms.
    setRendering(true);
    m_poll.start();
}

// Only asks the worker to stop. The inputs stay disabled until poll sees the worker finished and
// finish resets it.
void PosterDialog::cancel() {
    if (isRendering()) {
        m_worker->cancel();
        say(QStringLiteral("Wird abgebrochen …"));
    }
}

// A worker without granted memory or total passes yet leaves the bar and message unchanged. For
// example, 25.000.000 of 100.000.000 passes gives 250 steps, a quarter of the bar.
void PosterDialog::poll() {
    if (!m_worker) {
        return;
    }
    if (m_worker->finished()) {
        finish();
        return;
    }
    const PosterWorker::Progress now = m_worker->progress();
    if (now.memory == 0 || now.totalPasses == 0) {
        return;  // not yet granted its memory
    }
    const auto steps = static_cast<int>(static_cast<double>(now.passes) /
                                        static_cast<double>(now.totalPasses) * kProgressSteps);
    m_progress->setValue(steps);
    say(QStringLiteral("%1 von %2 Durchläufen, Speicher etwa %3")
            .arg(germanNumber(now.passes), germanNumber(now.totalPasses),
                 QString::fromStdString(poster::memoryText(now.memory))));
}

// The timer stops first, and the outcome is read before the worker is destroyed. A render that
// wrote no file, cancelled ones included, leaves the bar empty and shows the worker's message.
void PosterDialog::finish() {
    m_poll.stop();
    const PosterWorker::Outcome outcome = m_worker->outcome();
    m_worker.reset();
    if (outcome.written) {
        m_progress->setValue(kProgressSteps);
        say(QStringLiteral("Gespeichert: „%1“, %2 Durchläufe")
                .arg(m_fileName, germanNumber(outcome.passes)));
    } else {
        m_progress->setValue(0);
        say(QString::fromStdString(outcome.message));
    }
    setRendering(false);
}

// Cancel is enabled exactly while a render runs. Close is never disabled, so the dialog can always
// be closed.
void PosterDialog::setRendering(bool rendering) {
    for (QWidget* input :
         std::initializer_list<QWidget*>{m_size, m_width, m_height, m_passes, m_orbits,
                                         m_supersampling, m_density, m_transparent, m_render}) {
        input->setEnabled(!rendering);
    }
    m_cancel->setEnabled(rendering);
}

// Messages share one label; each one replaces the one before it.
void PosterDialog::say(const QString& message) {
    m_message->setText(message);
}

void PosterDialog::done(int result) {
    // Closed while rendering: the render ends without a file before the dialog goes.
    m_poll.stop();
    // Destroying the worker ends any running render before the dialog hides. Re-enabling the
    // inputs leaves the dialog ready for the next render if it is shown again.
    m_worker.reset();
    setRendering(false);
    QDialog::done(result);
}

}  // namespace fraktale
