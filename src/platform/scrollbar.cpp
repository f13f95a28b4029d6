/*
 * Maps Left and Right to single-step subtract and add in a left-to-right layout, mirrored in
 * right-to-left; other keys go to QScrollBar.
 */
#include "scrollbar.h"

#include <QKeyEvent>

HScrollBar::HScrollBar(QWidget *parent) : QScrollBar(Qt::Horizontal, parent) {}

void HScrollBar::keyPressEvent(QKeyEvent *event)
{
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    switch (event->key()) {
    case Qt::Key_Left:
        triggerAction(rightToLeft ? SliderSingleStepAdd : SliderSingleStepSub);
        break;
    case Qt::Key_Right:
        triggerAction(rightToLeft ? SliderSingleStepSub : SliderSingleStepAdd);
        break;
    default:
        QScrollBar::keyPressEvent(event);
        // Returning here leaves accepting the event to Qt's own handling.
        return;
    }
    event->accept();
}
