#include "colorswatch.h"

#include <QPainter>

QPixmap ColorSwatch(const QColor &color)
{
    QPixmap pixmap(24, 16);
    pixmap.fill(color);
    QPainter painter(&pixmap);
    painter.setPen(Qt::darkGray);
    painter.drawRect(0, 0, 23, 15);
    return pixmap;
}
