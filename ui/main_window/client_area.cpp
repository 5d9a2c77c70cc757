// SPDX-License-Identifier: GPL-3.0-or-later
// Client area of the main window: the red ground that carries the controls and the emblem.
#include "client_area.h"

#include <QPainter>

#include "control_table.h"
#include "emblem.h"

namespace fraktale {

ClientArea::ClientArea(QWidget* parent) : QWidget(parent) {
    setObjectName("frm_fraktale_client");
    setFixedSize(toPixels(kClientWidthTwips), toPixels(kClientHeightTwips));
    QPalette red = palette();
    red.setColor(QPalette::Window, QColor(kWindowRed.r, kWindowRed.g, kWindowRed.b));
    setPalette(red);
    setAutoFillBackground(true);
}

void ClientArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Draw_Emblem(painter, kEmblemX, kEmblemY, kEmblemSize, 0, 0, 0);
}

}  // namespace fraktale
