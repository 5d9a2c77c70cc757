// SPDX-License-Identifier: GPL-3.0-or-later
// Opens the rules, examples and matrix windows for the main window's menu commands.
#include "info_windows.h"

#include "examples_text.h"
#include "info_text_window.h"
#include "info_window_layout.h"
#include "matrix_text.h"
#include "rules_text.h"

using fraktale::InfoTextWindow;

namespace {

// A closed window deletes itself only when control returns to the event loop; until then it
// is hidden and must count as gone, or a quick reopen would show a window about to vanish.
InfoTextWindow* openWindow(const QPointer<InfoTextWindow>& window) {
    return window && !window->isHidden() ? window.data() : nullptr;
}

// Brings an open window forward, restoring it if the user had minimised it. The keyboard focus
// stays where it is: the user goes on typing in the main window.
void bringToFront(InfoTextWindow* window) {
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
}

void showWindow(QPointer<InfoTextWindow>& window, const fraktale::InfoWindowLayout& layout,
                std::function<QString()> buildText) {
    if (!openWindow(window)) {
        delete window.data();  // a closed one still waiting for its deletion
        window = new InfoTextWindow(layout, std::move(buildText));
    }
    bringToFront(window);
}

}  // namespace

InfoWindows::InfoWindows(std::function<int()> matrixNr) : m_matrixNr(std::move(matrixNr)) {}

InfoWindows::~InfoWindows() {
    closeAll();
}

void InfoWindows::showRules() {
    showWindow(m_rules, fraktale::kRulesLayout, [] { return fraktale::rulesText(); });
}

void InfoWindows::showExamples() {
    showWindow(m_examples, fraktale::kExamplesLayout, [] { return fraktale::examplesText(); });
}

void InfoWindows::showMatrix() {
    showWindow(m_matrix, fraktale::kMatrixLayout,
               [matrixNr = m_matrixNr] { return fraktale::matrixText(matrixNr()); });
    // Raising an open window need not repaint it, and the user has just chosen a new form.
    m_matrix->refreshText();
}

void InfoWindows::closeAll() {
    delete m_rules.data();
    delete m_examples.data();
    delete m_matrix.data();
}

QWidget* InfoWindows::rulesWindow() const {
    return openWindow(m_rules);
}

QWidget* InfoWindows::examplesWindow() const {
    return openWindow(m_examples);
}

QWidget* InfoWindows::matrixWindow() const {
    return openWindow(m_matrix);
}
