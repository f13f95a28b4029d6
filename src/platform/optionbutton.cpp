#include "optionbutton.h"

OptionButton::OptionButton(OptionGroup &group, QWidget *parent) : QRadioButton(parent)
{
    setAutoExclusive(false);
    // Small round buttons, as they stand in a column beside the preview's lines of text.
    setStyleSheet(QStringLiteral("QRadioButton::indicator { width: 11px; height: 11px; }"));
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
