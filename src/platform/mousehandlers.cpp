/*
 * Turns a widget's Qt mouse events into calls of whichever MouseHandlers functions are set, with
 * the button coded 1, 2 or 4 (0 for any other button) and the pointer's global position.
 */
#include "mousehandlers.h"

#include <QMouseEvent>
#include <QWidget>

namespace {

int buttonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

} // namespace

bool MouseHandlers::handle(const QWidget *control, const QEvent *event)
{
    const auto *mouse = dynamic_cast<const QMouseEvent *>(event);
    if (!mouse)
        return false;
    const QPoint global = mouse->globalPosition().toPoint();
    const int button = buttonCode(mouse->button());
    // Each of the four kinds below is reported as handled even when no handler is set for it.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (MouseDown)
            MouseDown(button, global);
        return true;
    case QEvent::MouseButtonRelease:
        if (MouseUp)
            MouseUp(button, global);
        if (button == 1 && control->rect().contains(mouse->position().toPoint()) && Click)
            Click();
        return true;
    case QEvent::MouseButtonDblClick:
        // Without a DblClick handler, and for any other button, the second press of a double click
        // reaches MouseDown as a plain press.
        if (button == 1 && DblClick)
            DblClick();
        else if (MouseDown)
            MouseDown(button, global);
        return true;
    case QEvent::MouseMove:
        if (MouseMove)
            MouseMove(global);
        return true;
    default:
        return false;
    }
}
