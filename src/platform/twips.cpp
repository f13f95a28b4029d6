/*
 * Applies twips layouts to widgets: positions and sizes are rounded to whole pixels, and fonts get
 * the fixed point size the layouts were measured for.
 */
#include "twips.h"

#include <QWidget>

void Twips::place(QWidget *control, int left, int top, int width, int height)
{
    const QSize own = control->sizeHint();
    control->setGeometry(toPixels(left), toPixels(top), width < 0 ? own.width() : toPixels(width),
                         height < 0 ? own.height() : toPixels(height));
}

void Twips::useLayoutFont(QWidget *window, bool bold)
{
    QFont font = window->font();
    font.setPointSize(8);
    font.setBold(bold);
    window->setFont(font);
}
