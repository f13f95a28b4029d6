#pragma once

#include <QRadioButton>

#include <functional>
#include <vector>

class OptionGroup;

// An option button of a group in which at most one is on. Unlike Qt's exclusive radio buttons,
// code can switch the one that is on off again, leaving none selected. Switching one on, by the
// user or by code, switches the others off and then runs its click handler; switching on the one
// that is already on runs nothing.
class OptionButton : public QRadioButton
{
public:
    OptionButton(OptionGroup &group, QWidget *parent);

    std::function<void()> Click;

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
