#pragma once

#include <QObject>
#include <QPoint>

class QEvent;
class QWidget;

// The mouse events of a control as signals, with the pointer's position on the screen: the
// program's drags run across controls, so every position is global. A control that has them hands
// its mouse events to handle().
class MouseSignals : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Emits the signal of a mouse event of control; true when the event was a mouse event.
    bool handle(const QWidget *control, const QEvent *event);

Q_SIGNALS:
    // A press; the second press of a double click with any but the left button is a press too.
    void pressed(Qt::MouseButton button, const QPoint &globalPosition);
    void released(Qt::MouseButton button, const QPoint &globalPosition);
    void moved(const QPoint &globalPosition);
    // A left press and release on the control.
    void clicked();
    // The second press of a double click with the left button.
    void doubleClicked();
};
