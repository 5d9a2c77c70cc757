// SPDX-License-Identifier: GPL-3.0-or-later
// Picture export: saving the picture with its settings, copying it and its renderer command.
#include "picture_export.h"

#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QWidget>

#include "controls.h"
#include "drawing_surface.h"
#include "last_start.h"
#include "picture/image_format.h"
#include "picture/message_text.h"
#include "picture/options.h"
#include "picture/picture_file.h"
#include "picture_files.h"
#include "settings_transfer.h"

namespace fraktale {

namespace {

const QString kSaveTitle = QStringLiteral("Bild speichern");

}  // namespace

std::string writePicture(const QImage& image, const std::vector<PictureText>& texts,
                         const std::string& fileName) {
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    // A dialog never names standard output, so there is none to write to.
    PictureOutput output(fileName, kPngFormat, -1);
    // Lines of a 32-bit image hold exactly its pixels, as the encoder reads them.
    if (!output.write(reinterpret_cast<const std::uint32_t*>(pixels.constBits()), pixels.width(),
                      pixels.height(), texts)) {
        return output.errorMessage();
    }
    return {};
}

PictureExport::PictureExport(const Controls& controls, const GeneratorState& state,
                             const LastStartRecord& lastStart, PictureFolder& folder)
    : m_controls(controls), m_state(state), m_lastStart(lastStart), m_folder(folder) {}

bool PictureExport::hasSettings() const {
    return m_lastStart.last() != nullptr;
}

WindowPicture PictureExport::picture() const {
    const QImage& image = m_controls.surface()->image();
    return windowPicture(*m_lastStart.last(), captureSettings(m_controls, m_state), image.width(),
                         image.height());
}

void PictureExport::save(FileDialogs& dialogs) {
    if (!hasSettings()) {
        return;
    }
    // The picture and its settings as they are now, whatever a run does while the dialog is up.
    const QImage image = m_controls.surface()->image().copy();
    const std::vector<PictureText> texts = windowPictureTexts(picture());
    QWidget* window = m_controls.client()->window();
    const QString name = dialogs.saveName(
        window,
        QDir(m_folder.current()).filePath(proposedPictureName(QDateTime::currentDateTime())));
    if (name.isEmpty()) {
        return;
    }
    m_folder.used(name);
    const std::string fileName = fileSystemName(name);
    if (!name.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
        QMessageBox::warning(
            window, kSaveTitle,
            QString::fromStdString("Die Datei " + quotedName(fileName) +
                                   " wird nicht geschrieben: Bilder mit ihren Einstellungen "
                                   "werden als PNG gespeichert, mit der Endung .png"));
        return;
    }
    const std::string error = writePicture(image, texts, fileName);
    if (!error.empty()) {
        QMessageBox::warning(window, kSaveTitle, QString::fromStdString(error));
    }
}

void PictureExport::copyPicture() {
    QGuiApplication::clipboard()->setImage(m_controls.surface()->image().copy());
}

void PictureExport::copyCommand() {
    if (!hasSettings()) {
        return;
    }
    const std::string output =
        proposedPictureName(QDateTime::currentDateTime()).toStdString();  // ASCII only
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(renderCommandLine(picture().settings, output)));
}

}  // namespace fraktale
