// SPDX-License-Identifier: GPL-3.0-or-later
// Opens the rules, examples and matrix windows for the main window's menu commands.
#pragma once

#include <QPointer>

#include <functional>

class QWidget;

namespace fraktale {
class InfoTextWindow;
}

// Owns the three read-only information windows; each is modeless and single-instance.
class InfoWindows {
public:
    explicit InfoWindows(std::function<int()> matrixNr);  // reads Matrix_Nr of the main window
    ~InfoWindows();                                       // closes and deletes open windows

    InfoWindows(const InfoWindows&) = delete;
    InfoWindows& operator=(const InfoWindows&) = delete;

    void showRules();     // frm_Regeln: create if not open, else bring to front; never activate
    void showExamples();  // frm_Beispiele
    void showMatrix();    // frm_Matrizen: create or raise, and refresh for the current Matrix_Nr
    void closeAll();

    QWidget* rulesWindow() const;  // nullptr when not open (for tests)
    QWidget* examplesWindow() const;
    QWidget* matrixWindow() const;

private:
    std::function<int()> m_matrixNr;
    QPointer<fraktale::InfoTextWindow> m_rules;
    QPointer<fraktale::InfoTextWindow> m_examples;
    QPointer<fraktale::InfoTextWindow> m_matrix;
};
