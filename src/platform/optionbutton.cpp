#include "optionbutton.h"
#include "accessibleroles.h"

OptionButton::OptionButton(OptionGroup &group, QWidget *parent) : QRadioButton(parent)
{
    setAutoExclusive(false);
    installAccessibleRoles();
    // Small round buttons, as they stand in a column beside the preview's lines of text, drawn in
    // the palette's text and field colours so that they show on a dark desktop as on a light one.
    setStyleSheet(
        QStringLiteral("QRadioButton::indicator { width: 9px; height: 9px; border: 1px solid palette(window-text);"
                       " border-radius: 5px; background: palette(base); }"
                       "QRadioButton::indicator:checked { background: qradialgradient(cx: 0.5, cy: 0.5, radius: 0.5,"
                       " fx: 0.5, fy: 0.5, stop: 0 palette(text), stop: 0.55 palette(text), stop: 0.65 palette(base),"
                       " stop: 1 palette(base)); }"
                       "QRadioButton::indicator:focus { border-color: palette(highlight); }"));
    group.m_buttons.push_back(this);
    connect(this, &QAbstractButton::toggled, this, [this, &group](bool on) {
        if (on)
            group.switchedOn(this);
    });
}

OptionButton *OptionGroup::selected() const
{
    for (OptionButton *button : m_buttons) {
        if (button->isChecked())
            return button;
    }
    return nullptr;
}

void OptionGroup::switchedOn(OptionButton *button)
{
    for (OptionButton *other : m_buttons) {
        if (other != button)
            other->setChecked(false);
    }
    Q_EMIT button->switchedOn();
}
