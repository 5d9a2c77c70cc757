// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the fraktale-render binary with QProcess; no event loop is needed for the blocking calls.
#include "renderer_process.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>

namespace fraktale::cli::testing_support {

ProcessResult runRenderer(const std::vector<std::string>& args, const QString& workDir) {
    QStringList arguments;
    for (const std::string& arg : args) {
        arguments << QString::fromStdString(arg);
    }
    QProcess process;
    process.setWorkingDirectory(workDir);
    process.start(QStringLiteral(FRAKTALE_RENDER_BINARY), arguments);
    ProcessResult result;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        return result;
    }
    result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput().toStdString();
    result.err = process.readAllStandardError().toStdString();
    return result;
}

std::vector<std::string> directoryEntries(const QString& dir) {
    std::vector<std::string> names;
    for (const QString& name :
         QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        names.push_back(name.toStdString());
    }
    return names;
}

std::string fileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll().toStdString();
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t begin = 0;
    while (begin < text.size()) {
        auto end = text.find('\n', begin);
        if (end == std::string::npos) {
            end = text.size();
        }
        if (end > begin) {
            lines.push_back(text.substr(begin, end - begin));
        }
        begin = end + 1;
    }
    return lines;
}

}  // namespace fraktale::cli::testing_support
