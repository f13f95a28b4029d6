/*
 * Turns a widget's Qt mouse events into MouseSignals' signals, with the button as Qt gives it and
 * the screen position. The four kinds handled return true whether or not anything is connected.
 */
#include "mousesignals.h"

#include <QMouseEvent>
#include <QWidget>

bool MouseSignals::handle(const QWidget *control, const QEvent *event)
{
    const auto *mouse = dynamic_cast<const QMouseEvent *>(event);
    if (!mouse)
        return false;
    const QPoint global = mouse->globalPosition().toPoint();
    const Qt::MouseButton button = mouse->button();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        Q_EMIT pressed(button, global);
        return true;
    case QEvent::MouseButtonRelease:
        Q_EMIT released(button, global);
        // A left release outside the control gives no click.
        if (button == Qt::LeftButton && control->rect().contains(mouse->position().toPoint()))
            Q_EMIT clicked();
        return true;
    case QEvent::MouseButtonDblClick:
        if (button == Qt::LeftButton)
            Q_EMIT doubleClicked();
        else
            Q_EMIT pressed(button, global);
        return true;
    case QEvent::MouseMove:
        Q_EMIT moved(global);
        return true;
    default:
        return false;
    }
}
