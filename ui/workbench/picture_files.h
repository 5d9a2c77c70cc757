// SPDX-License-Identifier: GPL-3.0-or-later
// Picture files: the dialogs that choose them, the folder they open in, the name they propose.
#pragma once

#include <QDateTime>
#include <QString>
#include <string>

class QWidget;

namespace fraktale {

// The dialogs the window asks for a file name. The desktop's own where it has one, Qt's
// otherwise; tests put their own in place.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The name to save under, starting at the proposed path; empty when the user cancelled.
    virtual QString saveName(QWidget* parent, const QString& proposedPath) = 0;
    // The picture to open, starting in the folder; empty when the user cancelled.
    virtual QString openName(QWidget* parent, const QString& folder) = 0;
};

class DesktopFileDialogs : public FileDialogs {
public:
    QString saveName(QWidget* parent, const QString& proposedPath) override;
    QString openName(QWidget* parent, const QString& folder) override;
};

// "fraktale-JJJJ-MM-TT-hhmmss.png" for the given local time.
QString proposedPictureName(const QDateTime& now);

// Where the dialogs open: the user's pictures folder, then the folder of the last file chosen
// in a dialog. Nothing of it is kept when the program ends.
class PictureFolder {
public:
    QString current() const;
    void used(const QString& file);

private:
    QString m_last;
};

// A file name as the file system takes it (bytes in the locale's encoding), for the picture
// library, whose messages show names as they are.
std::string fileSystemName(const QString& name);

}  // namespace fraktale
