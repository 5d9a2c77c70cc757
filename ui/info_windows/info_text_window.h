// SPDX-License-Identifier: GPL-3.0-or-later
// One read-only information window: a top-level window holding a single locked text field.
#pragma once

#include "info_window_layout.h"

#include <QString>
#include <QWidget>

#include <functional>

class QPlainTextEdit;

namespace fraktale {

class InfoTextWindow : public QWidget {
public:
    // buildText is asked for the text at every paint; the window has no parent and deletes
    // itself when closed.
    InfoTextWindow(const InfoWindowLayout& layout, std::function<QString()> buildText);

    // Puts the current text into the field, leaving the field alone when the text is unchanged.
    void refreshText();

    QPlainTextEdit* field() const { return m_field; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fitFontToWidestLine();

    std::function<QString()> m_buildText;
    QPlainTextEdit* m_field;
    QString m_shownText;  // as built, with CR LF; the field itself keeps only paragraph breaks
};

}  // namespace fraktale
