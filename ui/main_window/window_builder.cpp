// SPDX-License-Identifier: GPL-3.0-or-later
// Builder: turns the layout and menu tables into widgets and actions.
#include "window_builder.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <algorithm>

#include "drawing_surface.h"
#include "table_text.h"

namespace fraktale {

namespace {

// Builds an opaque QColor from the three channels of a palette colour.
QColor qColor(Rgb colour) {
    return {colour.r, colour.g, colour.b};
}

// The layout's face. Where it is missing, a face of similar width keeps the captions inside
// their narrow rectangles; failing those, Qt takes any sans-serif of the same size.
QFont layoutFont(double pointSize, QFont::Weight weight) {
    QFont font;
    // Qt tries these families in the order given and uses the first one installed, so the layout's
    // own face wins wherever it exists.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Helvetica"), QStringLiteral("Nimbus Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setWeight(weight);
    return font;
}

// Captions with kBold or kRegular get 9.75 points; all other controls inherit 8.25 points from the
// client area.
constexpr double kCaptionPoints = 9.75;  // the bold and regular captions of the layout
constexpr double kControlPoints = 8.25;  // every other control, as the layout was drawn for

// Copies the widget's current palette and changes just one role, so every other role keeps what
// the widget inherited.
void setBackground(QWidget* widget, QPalette::ColorRole role, Rgb colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, qColor(colour));
    widget->setPalette(palette);
}

// Native styles of some platforms draw every button alike and ignore its colour; Fusion paints
// the palette's button colour everywhere.
void makeColourVisible(QPushButton* button) {
    // Switches a button to Fusion only if it is not already Fusion. If the factory cannot make a
    // Fusion style, the button keeps its own style. Parenting the style to the button deletes it
    // together with the button.
    if (button->style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) {
        if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
            fusion->setParent(button);
            button->setStyle(fusion);
        }
    }
}

// Each kind puts its colour in the role that kind paints. Labels and check boxes paint their
// background only with autofill on, text fields colour their editing area (Base), and buttons
// colour the Button role.
QWidget* createControl(const Control& control, QWidget* client) {
    const QString text = qs(control.text);
    switch (control.kind) {
        case ControlKind::Label: {
            auto* label = new QLabel(text, client);
            if (control.background) {
                setBackground(label, label->backgroundRole(), *control.background);
                label->setAutoFillBackground(true);
            }
            return label;
        }
        case ControlKind::TextField: {
            auto* field = new QLineEdit(text, client);
            // Without kAlignCenter, text sits at the right and is centred vertically, as numbers
            // are.
            field->setAlignment((control.flags & kAlignCenter) ? Qt::AlignCenter
                                                               : Qt::AlignRight | Qt::AlignVCenter);
            field->setReadOnly(control.flags & kLocked);
            if (control.background) {
                setBackground(field, QPalette::Base, *control.background);
            }
            return field;
        }
        case ControlKind::Button: {
            auto* button = new QPushButton(text, client);
            if (control.background) {
                setBackground(button, QPalette::Button, *control.background);
                makeColourVisible(button);
            }
            return button;
        }
        case ControlKind::CheckBox: {
            auto* box = new QCheckBox(text, client);
            box->setLayoutDirection(Qt::RightToLeft);  // the box right of its caption
            if (control.background) {
                setBackground(box, box->backgroundRole(), *control.background);
                box->setAutoFillBackground(true);
            }
            return box;
        }
        // The surface is sized from the rectangle converted to pixels. It is black (Rgb{}) when
        // the table gives no background.
        case ControlKind::Surface:
            return new DrawingSurface(toPixels(control.rect).size(),
                                      control.background.value_or(Rgb{}), client);
    }
    return nullptr;
}

}  // namespace

// The client font is set first so that every child created after it inherits 8.25 points. Controls
// are created in table order, so a later control lies above an earlier one where they overlap.
// Each rectangle is converted from twips, for example 8000 twips to 533 pixels.
void buildControls(QWidget* client, std::span<const Control> table) {
    client->setFont(layoutFont(kControlPoints, QFont::Normal));
    for (const Control& control : table) {
        QWidget* widget = createControl(control, client);
        widget->setObjectName(qs(control.name));
        widget->setGeometry(toPixels(control.rect));
        // Either flag switches to the caption size; kBold decides the weight when both are set.
        if (control.flags & (kBold | kRegular)) {
            widget->setFont(
                layoutFont(kCaptionPoints, (control.flags & kBold) ? QFont::Bold : QFont::Normal));
        }
        if (!control.toolTip.empty()) {
            widget->setToolTip(qs(control.toolTip));
        }
    }
}

// Finds each name among all descendants of the client area, so the names must match those that
// buildControls gave. The first widget gets the focus, and each later one is chained after the one
// before it.
void setFocusOrder(QWidget* client, std::span<const std::string_view> names) {
    QWidget* previous = nullptr;
    for (std::string_view name : names) {
        QWidget* widget = client->findChild<QWidget*>(qs(name));
        if (previous) {
            QWidget::setTabOrder(previous, widget);
        } else {
            widget->setFocus();
        }
        previous = widget;
    }
}

// Bar entries and menu items appear in table order, and the returned list follows that same order.
// An entry without items becomes a command directly on the bar, with value 0 and the default
// colour. An entry with items becomes a drop-down menu holding one action per item.
std::vector<MenuAction> buildMenus(QMenuBar* bar, std::span<const MenuEntry> table) {
    std::vector<MenuAction> actions;
    for (const MenuEntry& entry : table) {
        if (entry.items.empty()) {
            QAction* action = bar->addAction(qs(entry.caption));
            action->setObjectName(qs(entry.name));
            actions.push_back({.action = action, .command = entry.command});
            continue;
        }
        QMenu* menu = bar->addMenu(qs(entry.caption));
        menu->setObjectName(qs(entry.name));
        // The menu and its bar action share the entry's name, so a lookup by name finds either
        // one.
        menu->menuAction()->setObjectName(qs(entry.name));
        for (const MenuItem& item : entry.items) {
            QAction* action = menu->addAction(qs(item.caption));
            action->setObjectName(qs(item.name));
            action->setData(item.value);  // the index of an item array
            // For example, a Formula item becomes checkable and a Quit item does not.
            action->setCheckable(std::ranges::find(kOptionCommands, item.command) !=
                                 std::end(kOptionCommands));
            actions.push_back({.action = action,
                               .command = item.command,
                               .value = item.value,
                               .colour = item.colour});
        }
    }
    return actions;
}

}  // namespace fraktale
