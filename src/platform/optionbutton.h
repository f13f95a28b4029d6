#pragma once

#include <QRadioButton>

#include <vector>

class OptionGroup;

// An option button of a group in which at most one is on. Unlike Qt's exclusive radio buttons,
// code can switch the one that is on off again, leaving none selected. Switching one on, by the
// user or by code, switches the others off and then signals it; switching on the one that is
// already on signals nothing.
class OptionButton : public QRadioButton
{
    Q_OBJECT

public:
    OptionButton(OptionGroup &group, QWidget *parent);

Q_SIGNALS:
    // Switched on, by the user or by code, after the group's other buttons went off.
    void switchedOn();

protected:
    void nextCheckState() override { setChecked(true); }
};

class OptionGroup
{
public:
    // The button that is on, or nullptr.
    OptionButton *selected() const;

private:
    friend class OptionButton;
    void switchedOn(OptionButton *button);
    std::vector<OptionButton *> m_buttons;
};
