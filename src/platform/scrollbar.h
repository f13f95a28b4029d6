#pragma once

#include <QScrollBar>

// A horizontal scroll bar whose Left and Right arrow keys go the way its arrows point: Left
// lowers the value by one step, Right raises it (Qt's own scroll bar does it the other way
// round). Every other key keeps Qt's handling.
class HScrollBar : public QScrollBar
{
public:
    explicit HScrollBar(QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
