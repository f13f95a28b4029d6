#pragma once

#include <QPushButton>

// A push button whose caption, when the button is too narrow for it in one line, is drawn with
// its letters stacked from top to bottom (a tall, narrow button beside a column of controls).
class CommandButton : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *event) override;
};
