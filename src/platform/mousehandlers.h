#pragma once

#include <QPoint>
#include <functional>

class QEvent;
class QWidget;

// The mouse events of a control as the program's handlers take them: the button as 1 (left),
// 2 (right) or 4 (middle), and the pointer's position on the screen. A control that has them
// hands its mouse events to handle().
class MouseHandlers
{
public:
    std::function<void(int button, const QPoint &globalPosition)> MouseDown;
    std::function<void(int button, const QPoint &globalPosition)> MouseUp;
    std::function<void(const QPoint &globalPosition)> MouseMove;
    std::function<void()> Click; // a left press and release on the control
    std::function<void()> DblClick;

    // Runs the handler of a mouse event of control; true when the event was a mouse event.
    bool handle(const QWidget *control, const QEvent *event);
};
