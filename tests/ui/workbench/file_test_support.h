// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for the tests of pictures in and out: file dialogs that answer by themselves,
// message boxes read and closed, picture texts, the renderer run as a user runs it.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QStringList>
#include <QTimer>
#include <array>
#include <map>
#include <string>

#include "picture/png_texts.h"
#include "picture_files.h"

namespace fraktale::test {

// Answers every dialog with the name it was given, and remembers where the dialogs opened.
struct AnsweringDialogs : FileDialogs {
    struct Shared {
        QString answer;
        QStringList savesProposed;  // the proposed paths, in order
        QStringList opensIn;        // the folders, in order
    };
    explicit AnsweringDialogs(Shared& shared) : m_shared(shared) {}

    QString saveName(QWidget*, const QString& proposedPath) override {
        m_shared.savesProposed << proposedPath;
        return m_shared.answer;
    }
    QString openName(QWidget*, const QString& folder) override {
        m_shared.opensIn << folder;
        return m_shared.answer;
    }

private:
    Shared& m_shared;
};

// Reads and closes every message box that comes up while it lives.
class MessageBoxes : public QObject {
public:
    MessageBoxes() {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts << box->text();
                icons << box->icon();
                box->accept();
            }
        });
        m_timer.start();
    }
    QStringList texts;
    QList<QMessageBox::Icon> icons;

private:
    QTimer m_timer;
};

// The text chunks the window and the renderer write, as the renderer reads them.
inline std::map<std::string, std::string> pictureTextsOf(const QString& path) {
    static constexpr std::array<std::string_view, 4> kKeys{"Software", "Optionen", "Iterationen",
                                                           "Hinweis"};
    const PictureTexts read = readPictureTexts(path.toStdString(), kKeys);
    if (!read.texts) {
        qFatal("unreadable picture %s: %s", qPrintable(path), read.error.c_str());
    }
    return *read.texts;
}

struct Finished {
    int exitCode = -1;
    QString err;
};

// Runs a program in the folder, with the renderer's folder first on the search path.
inline Finished runIn(const QString& folder, const QString& program, const QStringList& args) {
    QProcess process;
    process.setWorkingDirectory(folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString rendererFolder = QFileInfo(QStringLiteral(FRAKTALE_RENDER_BINARY)).absolutePath();
    environment.insert(QStringLiteral("PATH"), rendererFolder + QLatin1Char(':') +
                                                   environment.value(QStringLiteral("PATH")));
    process.setProcessEnvironment(environment);
    process.start(program, args);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        return {};
    }
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

inline Finished runRenderer(const QString& folder, const QStringList& args) {
    return runIn(folder, QStringLiteral(FRAKTALE_RENDER_BINARY), args);
}

}  // namespace fraktale::test
