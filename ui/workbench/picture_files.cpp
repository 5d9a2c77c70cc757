// SPDX-License-Identifier: GPL-3.0-or-later
// Picture files: the dialogs that choose them, the folder they open in, the name they propose.
#include "picture_files.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace fraktale {

namespace {

const QString kPngFilter = QStringLiteral("PNG-Bilder (*.png)");

// A dialog object rather than the static functions, so that it has a name and its options
// are set before it opens; it is still the desktop's own dialog where there is one.
QString askFor(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

}  // namespace

QString DesktopFileDialogs::saveName(QWidget* parent, const QString& proposedPath) {
    const QFileInfo proposed(proposedPath);
    QFileDialog dialog(parent, QStringLiteral("Bild speichern"), proposed.absolutePath(),
                       kPngFilter);
    dialog.setObjectName(QStringLiteral("Bild_speichern_Dialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.selectFile(proposed.fileName());
    return askFor(dialog);
}

QString DesktopFileDialogs::openName(QWidget* parent, const QString& folder) {
    QFileDialog dialog(parent, QStringLiteral("Einstellungen öffnen"), folder,
                       kPngFilter + QStringLiteral(";;Alle Dateien (*)"));
    dialog.setObjectName(QStringLiteral("Einstellungen_oeffnen_Dialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return askFor(dialog);
}

QString proposedPictureName(const QDateTime& now) {
    return QStringLiteral("fraktale-") + now.toString(QStringLiteral("yyyy-MM-dd-HHmmss")) +
           QStringLiteral(".png");
}

QString PictureFolder::current() const {
    if (!m_last.isEmpty()) {
        return m_last;
    }
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // A desktop without a pictures folder: the home folder.
    return !pictures.isEmpty() && QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

void PictureFolder::used(const QString& file) {
    m_last = QFileInfo(file).absolutePath();
}

std::string fileSystemName(const QString& name) {
    return QFile::encodeName(name).toStdString();
}

}  // namespace fraktale
