// SPDX-License-Identifier: GPL-3.0-or-later
// Commands: one short handler per button, check box and menu item of the main window.
#include "commands.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "controls.h"
#include "drawing_surface.h"
#include "engine/choices.h"
#include "engine/coefficients.h"
#include "table_text.h"
#include "ui/info_windows/info_windows.h"
#include "window_run_host.h"

namespace fraktale {

namespace {

// Binds a push button's object name to the Commands member it runs. connectControls looks each
// button up by this name in the client area, so the name must match the button's object name
// exactly.
struct ButtonCommand {
    std::string_view button;
    void (Commands::*command)();
};

// Each of the six buttons runs a member that takes no arguments. The order here only sets the
// order in which the connections are made.
constexpr auto kButtons = std::to_array<ButtonCommand>({
    {.button = "cmd_Start", .command = &Commands::start},
    {.button = "cmd_halt", .command = &Commands::halt},
    {.button = "cmd_Clear", .command = &Commands::clearPicture},
    {.button = "cmd_Start_reset", .command = &Commands::resetStartPoint},
    {.button = "cmd_Fktn_Param_0", .command = &Commands::clearCoefficients},
    {.button = "cmd_Fktn_Param_reset", .command = &Commands::resetCoefficients},
});

// "Parameter löschen" writes its zeros in this order; the a-row keeps its values.
constexpr auto kClearedFields = std::to_array<Field>({
    Field::txt_1_1,
    Field::txt_1_2,
    Field::txt_1_3,
    Field::txt_2_1,
    Field::txt_2_2,
    Field::txt_2_3,
    Field::txt_3_1,
    Field::txt_3_2,
    Field::txt_3_3,
});

// Every number that a command writes into a field goes through here. It uses writeDouble with the
// locale's number format, so the formula, matrix, start and coefficient fields all read the same
// way.
QString numberText(double value) {
    return QString::fromStdString(writeDouble(value, localeNumberFormat()));
}

}  // namespace

// Holds references only. The generator, controls and info windows must outlive this object,
// because the connected lambdas capture this.
Commands::Commands(Generator& generator, Controls& controls, InfoWindows& infoWindows)
    : m_generator(generator), m_controls(controls), m_info(infoWindows) {}

// Call this once the controls exist. Each call adds another set of connections, so a second call
// would run every command twice per click.
void Commands::connectControls() {
    QWidget* client = m_controls.client();
    for (const ButtonCommand& entry : kButtons) {
        auto* button = client->findChild<QPushButton*>(qs(entry.button));
        // The member pointer is captured by value and called on this. Using client as the context
        // object ends the connection when the client widget is destroyed.
        QObject::connect(button, &QPushButton::clicked, client,
                         [this, command = entry.command] { (this->*command)(); });
    }
    // A click toggles the flag without reading the box, so the tick and the flag agree only as
    // long as nothing else sets the flag.
    for (const SwitchInfo& entry : kSwitches) {
        // clicked fires on user clicks but not on setChecked. bringInLineWithState can therefore
        // tick boxes without flipping the flags back.
        QObject::connect(m_controls.checkBox(entry.checkBox), &QCheckBox::clicked, client,
                         [this, which = entry.which] { toggleSwitch(which); });
    }
    for (const MenuAction& item : m_controls.menus()) {
        // The menu entry is captured by copy, so the handler keeps its value and colour even if
        // the menu list changes.
        QObject::connect(item.action, &QAction::triggered, client, [this, item] { menu(item); });
    }
    QObject::connect(m_controls.surface(), &DrawingSurface::mouseMoved, client,
                     [this](QPointF pixel) { showMousePosition(pixel); });
}

// Formula, matrix and colour mode read item.value, while background reads item.colour. None
// deliberately does nothing.
void Commands::menu(const MenuAction& item) {
    switch (item.command) {
        case MenuCommand::None:
            break;
        case MenuCommand::New:
            newState();
            break;
        case MenuCommand::Quit:
            quit();
            break;
        case MenuCommand::Rules:
            m_info.showRules();
            break;
        case MenuCommand::Examples:
            m_info.showExamples();
            break;
        case MenuCommand::Formula:
            chooseFormula(item.value);
            break;
        case MenuCommand::Matrix:
            chooseMatrix(item.value);
            break;
        case MenuCommand::Background:
            chooseBackground(item.colour);
            break;
        case MenuCommand::ColourMode:
            chooseColourMode(item.value);
            break;
    }
}

// The generator gets the new formula first; then the field and the menu mark follow. The mark
// receives a test that picks the Formula items whose value is k.
void Commands::chooseFormula(int k) {
    fraktale::chooseFormula(m_generator, k);
    m_controls.field(Field::txt_Fktn)->setText(numberText(k));
    m_controls.mark(MenuCommand::Formula, [k](const MenuAction& item) { return item.value == k; });
}

// showMatrix runs after the generator's update and the field text, so the matrix window it
// refreshes is built after the choice has been stored.
void Commands::chooseMatrix(int k) {
    fraktale::chooseMatrix(m_generator, k);
    m_controls.field(Field::txt_Matrix)->setText(numberText(k));
    m_controls.mark(MenuCommand::Matrix, [k](const MenuAction& item) { return item.value == k; });
    m_info.showMatrix();  // every time, also for the form already chosen
}

void Commands::chooseBackground(Rgb colour) {
    // The colour it already has erases the picture too: the user asked for a fresh surface.
    m_controls.surface()->setBackground(colour);
    m_controls.mark(MenuCommand::Background,
                    [colour](const MenuAction& item) { return item.colour == colour; });
}

// Only the generator and the menu mark change here; no field shows the colour mode.
void Commands::chooseColourMode(int farbTyp) {
    fraktale::chooseColourMode(m_generator, farbTyp);
    m_controls.mark(MenuCommand::ColourMode,
                    [farbTyp](const MenuAction& item) { return item.value == farbTyp; });
}

void Commands::start() {
    m_generator.Run_Start(m_passLimit);
}

// Only sets the generator's halt flag; nothing here waits for the run to stop.
void Commands::halt() {
    m_generator.halt = true;
}

void Commands::clearPicture() {
    m_controls.surface()->clear();
}

// After the reset, the three start fields are rewritten from the generator's x, y and z, so they
// show exactly the values it now holds.
void Commands::resetStartPoint() {
    m_generator.resetStartPoint();
    m_controls.field(Field::txt_x_Start)->setText(numberText(m_generator.x));
    m_controls.field(Field::txt_y_Start)->setText(numberText(m_generator.y));
    m_controls.field(Field::txt_z_Start)->setText(numberText(m_generator.z));
}

void Commands::clearCoefficients() {
    m_generator.clearCoefficients();
    for (Field field : kClearedFields) {
        m_controls.field(field)->setText(numberText(0));
    }
}

// Each field in kCoefficientFields gets the text that resetText gives for its entry, rather than a
// number formatted here.
void Commands::resetCoefficients() {
    m_generator.resetCoefficients();
    for (const CoefficientField& entry : kCoefficientFields) {
        m_controls.field(entry.field)->setText(QString::fromStdString(resetText(entry)));
    }
}

void Commands::toggleSwitch(Switch which) {
    fraktale::toggleSwitch(m_generator, which);
}

// The surface maps the pixel to user coordinates. Each coordinate is narrowed to float and written
// with writeSingle, and the locale format is fetched once for both fields.
void Commands::showMousePosition(QPointF pixel) {
    const QPointF user = m_controls.surface()->toUser(pixel);
    const NumberFormat format = localeNumberFormat();
    m_controls.lineEdit("txt_Maus_x")
        ->setText(QString::fromStdString(writeSingle(static_cast<float>(user.x()), format)));
    m_controls.lineEdit("txt_Maus_y")
        ->setText(QString::fromStdString(writeSingle(static_cast<float>(user.y()), format)));
}

void Commands::newState() {
    m_generator.Init_State();  // its host brings the window in line
}

// Closes the top-level window holding the client area, so the window's normal close handling runs.
void Commands::quit() {
    m_controls.client()->window()->close();
}

// Sets every menu mark and check box from the generator's state, for example after newState. A
// flag equal to 1 ticks its box; any other value, such as 0 or 2, clears it.
void Commands::bringInLineWithState() {
    const GeneratorState& state = m_generator;
    m_controls.mark(MenuCommand::Formula,
                    [&](const MenuAction& item) { return item.value == state.Fktn; });
    m_controls.mark(MenuCommand::Matrix,
                    [&](const MenuAction& item) { return item.value == state.Matrix_Nr; });
    m_controls.mark(MenuCommand::ColourMode,
                    [&](const MenuAction& item) { return item.value == state.Farb_Typ; });
    // The mark follows the colour the surface really has; the picture stays.
    const Rgb background = m_controls.surface()->background();
    m_controls.mark(MenuCommand::Background,
                    [&](const MenuAction& item) { return item.colour == background; });
    for (const SwitchInfo& entry : kSwitches) {
        m_controls.checkBox(entry.checkBox)->setChecked(state.*entry.flag == 1);
    }
}

}  // namespace fraktale
