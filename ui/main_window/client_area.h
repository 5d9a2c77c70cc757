// SPDX-License-Identifier: GPL-3.0-or-later
// Client area of the main window: the red ground that carries the controls and the emblem.
#pragma once

#include <QWidget>

namespace fraktale {

class ClientArea : public QWidget {
    Q_OBJECT

public:
    explicit ClientArea(QWidget* parent = nullptr);

protected:
    // The emblem lives on the window, not on the picture: clearing the picture leaves it alone.
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace fraktale
