// SPDX-License-Identifier: GPL-3.0-or-later
// Dropping a picture anywhere on the main window opens its settings; a file is never text.
#include "drop_filter.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace fraktale {

QString droppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1) {
        return {};
    }
    const QUrl url = data->urls().constFirst();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

DropFilter::DropFilter(QWidget* window, std::function<void(const QString&)> open)
    : QObject(window), m_open(std::move(open)) {
    // Drops on labels, buttons and the surface go up to the window, which takes them too.
    window->setAcceptDrops(true);
    window->installEventFilter(this);
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (child->acceptDrops()) {
            child->installEventFilter(this);
        }
    }
}

bool DropFilter::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            if (!drop->mimeData()->hasUrls()) {
                return false;  // text between fields
            }
            const QString file = droppedFile(drop->mimeData());
            if (file.isEmpty()) {
                drop->ignore();
                return true;
            }
            drop->acceptProposedAction();
            if (event->type() == QEvent::Drop) {
                // After the drop has ended: opening may ask the user something.
                QMetaObject::invokeMethod(
                    this, [this, file] { m_open(file); }, Qt::QueuedConnection);
            }
            return true;
        }
        default:
            return false;
    }
}

}  // namespace fraktale
