// SPDX-License-Identifier: GPL-3.0-or-later
// Commands: one short handler per button, check box and menu item of the main window.
#pragma once

#include <QPointF>

#include "engine/choices.h"
#include "engine/generator.h"
#include "window_builder.h"

class InfoWindows;
class QWidget;

namespace fraktale {

class Controls;

// Each command sets a variable of the generator, a field text or a mark, or calls the engine.
// During a run they are carried out between two passes, from the run's event pump.
class Commands {
public:
    Commands(Generator& generator, Controls& controls, InfoWindows& infoWindows);

    void menu(const MenuAction& item);
    void chooseFormula(int k);
    void chooseMatrix(int k);
    void chooseBackground(Rgb colour);
    void chooseColourMode(int farbTyp);

    void start();
    // How many passes the runs of start() make; Halt ends them earlier.
    void setPassLimit(std::uint64_t passes) { m_passLimit = passes; }
    void halt();
    void clearPicture();
    void resetStartPoint();
    void clearCoefficients();
    void resetCoefficients();
    void toggleSwitch(Switch which);
    void showMousePosition(QPointF pixel);

    void newState();
    void quit();

    // After Init_State: marks, background mark and check boxes as the state and surface are.
    void bringInLineWithState();

    // Connects the buttons, check boxes, menu items and the surface's mouse to the commands.
    void connectControls();

private:
    Generator& m_generator;
    Controls& m_controls;
    InfoWindows& m_info;
    std::uint64_t m_passLimit = kWindowPassLimit;
};

}  // namespace fraktale
