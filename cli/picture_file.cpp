// SPDX-License-Identifier: GPL-3.0-or-later
// PNG files through QtGui's image writer and reader; no window system is needed for either.
#include "picture_file.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QString>

namespace fraktale::cli {

namespace {

// QFile::decodeName turns the bytes in the local file-name encoding into a QString, so the path
// reaches the file system as the user gave it.
QString localPath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

// Unlike shown in options.cpp, control characters are kept as they are.
std::string inQuotes(const std::string& text) {
    return "„" + text + "“";
}

}  // namespace

PngOutput::PngOutput(std::string path) : m_path(std::move(path)) {}

PngOutput::~PngOutput() = default;  // an uncommitted save file removes its temporary

// m_file is held only between a successful open and the commit or fail that resets it.
bool PngOutput::isOpen() const {
    return m_file && m_file->isOpen();
}

// Looks at the target to explain the failure, checking in this order: the target is a directory,
// its parent is not a directory, the parent does not exist, the parent is not writable. If none of
// these applies, no reason is added. The reset drops the save file and its temporary.
void PngOutput::fail() {
    const QFileInfo target(localPath(m_path));
    const QFileInfo directory(target.absolutePath());
    std::string reason;
    if (target.isDir()) {
        reason = " (ein Verzeichnis dieses Namens besteht)";
    } else if (directory.exists() && !directory.isDir()) {
        reason = " (" + inQuotes(directory.filePath().toStdString()) + " ist kein Verzeichnis)";
    } else if (!directory.exists()) {
        reason =
            " (das Verzeichnis " + inQuotes(directory.filePath().toStdString()) + " gibt es nicht)";
    } else if (!directory.isWritable()) {
        reason = " (keine Schreibrechte im Verzeichnis)";
    }
    m_error = "Die Datei " + inQuotes(m_path) + " kann nicht geschrieben werden" + reason;
    m_file.reset();
}

// Each call makes a new save file, replacing any earlier one.
bool PngOutput::open() {
    m_file = std::make_unique<QSaveFile>(localPath(m_path));
    if (!m_file->open(QIODevice::WriteOnly)) {
        fail();
        return false;
    }
    return true;
}

bool PngOutput::write(const std::uint32_t* pixels, int width, int height,
                      const std::vector<PictureText>& texts) {
    // If open was never called, or failed and reset the file, it is tried again here.
    if (!isOpen() && !open()) {
        return false;
    }
    // Borrows the pixels; 0xFFRRGGBB is exactly the layout of a 32-bit RGB image.
    QImage image(reinterpret_cast<const uchar*>(pixels), width, height,
                 static_cast<qsizetype>(width) * 4, QImage::Format_RGB32);
    for (const PictureText& text : texts) {
        image.setText(QString::fromStdString(text.key), QString::fromStdString(text.value));
    }
    QImageWriter writer(m_file.get(), "png");
    // commit moves the finished temporary onto the target name. A failed write or a failed commit
    // both end in fail.
    if (!writer.write(image) || !m_file->commit()) {
        fail();
        return false;
    }
    // After a successful commit isOpen is false again.
    m_file.reset();
    return true;
}

PictureTexts readPictureTexts(const std::string& path) {
    QImageReader reader(localPath(path));
    // A file that Qt can read but that is not a PNG is refused like an unreadable one.
    if (!reader.canRead() || reader.format() != "png") {
        return {std::nullopt, "Das Bild " + inQuotes(path) + " ist keine lesbare PNG-Datei"};
    }
    std::map<std::string, std::string> texts;
    for (const QString& key : reader.textKeys()) {
        texts[key.toStdString()] = reader.text(key).toStdString();
    }
    return {texts, {}};
}

}  // namespace fraktale::cli
