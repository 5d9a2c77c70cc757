// SPDX-License-Identifier: GPL-3.0-or-later
// Dropping a picture anywhere on the main window opens its settings; a file is never text.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QDropEvent;
class QMimeData;
class QWidget;

namespace fraktale {

// Watches the window and every widget in it that takes drops (the fields): a drag that brings
// files is taken here, before a field could paste its name as text. One local file is welcome
// and opened when dropped; more files, or addresses that are no local files, are refused. Text
// dragged from field to field goes on as before.
class DropFilter : public QObject {
public:
    DropFilter(QWidget* window, std::function<void(const QString& path)> open);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const QString&)> m_open;
};

// The one local file the data brings, or nothing.
QString droppedFile(const QMimeData* data);

}  // namespace fraktale
