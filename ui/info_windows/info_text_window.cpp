// SPDX-License-Identifier: GPL-3.0-or-later
// One read-only information window: a top-level window holding a single locked text field.
#include "info_text_window.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace fraktale {

namespace {

QRect pixelRect(const QRect& twips) {
    return {twipsToPixels(twips.x()), twipsToPixels(twips.y()), twipsToPixels(twips.width()),
            twipsToPixels(twips.height())};
}

QSize pixelSize(const QSize& twips) {
    return {twipsToPixels(twips.width()), twipsToPixels(twips.height())};
}

Qt::WindowFlags borderFlags(bool sizable) {
    if (sizable) {
        return Qt::Window;
    }
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
           Qt::MSWindowsFixedSizeDialogHint;
}

void setBackground(QWidget* widget, QPalette::ColorRole role, QRgb colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, QColor::fromRgb(colour));
    widget->setPalette(palette);
}

}  // namespace

InfoTextWindow::InfoTextWindow(const InfoWindowLayout& layout, std::function<QString()> buildText)
    : QWidget(nullptr, borderFlags(layout.sizable)),
      m_buildText(std::move(buildText)),
      m_field(new QPlainTextEdit(this)) {
    setObjectName(QString::fromLatin1(layout.windowName));
    setWindowTitle(QString::fromLatin1(layout.caption));
    setAttribute(Qt::WA_DeleteOnClose);
    // The matrix window comes up at every matrix choice: it must not take the typing away from
    // the main window. A click on it activates it as usual.
    setAttribute(Qt::WA_ShowWithoutActivating);

    const QSize client = pixelSize(layout.clientTwips);
    if (layout.sizable) {
        resize(client);
    } else {
        setFixedSize(client);
    }
    if (layout.windowBackground) {
        setAutoFillBackground(true);
        setBackground(this, QPalette::Window, *layout.windowBackground);
    }

    // Placed by hand without a layout, so resizing the window leaves the field where it is.
    m_field->setObjectName(QString::fromLatin1(layout.fieldName));
    m_field->setGeometry(pixelRect(layout.fieldTwips));
    m_field->setReadOnly(true);
    // A read-only field selects only with the mouse by default; the keyboard should select and
    // copy too.
    m_field->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_field->setVerticalScrollBarPolicy(layout.verticalScrollBar ? Qt::ScrollBarAlwaysOn
                                                                 : Qt::ScrollBarAlwaysOff);
    m_field->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_field->setLineWrapMode(layout.wrapLines ? QPlainTextEdit::WidgetWidth
                                              : QPlainTextEdit::NoWrap);
    if (layout.fieldBackground) {
        setBackground(m_field, QPalette::Base, *layout.fieldBackground);
    }

    // Filled before the first paint as well, so the field is never seen empty.
    refreshText();
}

void InfoTextWindow::refreshText() {
    QString text = m_buildText();
    // Assigning text moves the view to the top and drops the selection; repaints happen while
    // the user reads and selects, so only a real change may do that.
    if (text == m_shownText) {
        return;
    }
    m_field->setPlainText(text);
    m_shownText = std::move(text);
    if (m_field->lineWrapMode() == QPlainTextEdit::NoWrap) {
        fitFontToWidestLine();
    }
}

// The matrix rows were laid out for a narrow font. Where the default font is wider, the field's
// font shrinks just enough for every row to show whole, since the field has no scroll bars.
void InfoTextWindow::fitFontToWidestLine() {
    constexpr qreal kSmallestPointSize = 6;
    QFont font = QApplication::font(m_field);
    const qreal room =
        m_field->contentsRect().width() - 2 * m_field->document()->documentMargin() - 2;
    const QStringList lines = m_shownText.split(QStringLiteral("\r\n"));
    const auto widest = [&](const QFont& candidate) {
        const QFontMetricsF metrics(candidate);
        qreal width = 0;
        for (const QString& line : lines) {
            width = std::max(width, metrics.horizontalAdvance(line));
        }
        return width;
    };
    while (font.pointSizeF() > kSmallestPointSize && widest(font) > room) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
    }
    m_field->setFont(font);
}

void InfoTextWindow::paintEvent(QPaintEvent* /*event*/) {
    refreshText();
}

}  // namespace fraktale
