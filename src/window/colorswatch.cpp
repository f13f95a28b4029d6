#include "colorswatch.h"

#include <QGuiApplication>
#include <QPainter>

QPixmap colorSwatch(const QColor &color, const QList<QColor> &lines)
{
    // Drawn for the sharpest screen, so that its frame stays one crisp line when scaled.
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(QSize(24, 16) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(color);
    QPainter painter(&pixmap);
    const qreal step = 16.0 / (lines.size() + 1);
    for (qsizetype i = 0; i < lines.size(); ++i)
        painter.fillRect(QRectF(5, step * qreal(i + 1) - 1.5, 14, 3), lines[i]);
    painter.setPen(QPen(Qt::darkGray, 0));
    painter.drawRect(QRectF(0, 0, 23, 15));
    return pixmap;
}
