#include "samplerpicture.h"

#include <QMouseEvent>
#include <QPainter>

SamplerPicture::SamplerPicture(QWidget *parent) : QWidget(parent), m_behind(palette().color(QPalette::Window))
{
    setCursor(Qt::CrossCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SamplerPicture::setPicture(const QImage &picture)
{
    m_picture = picture;
    m_behind = palette().color(QPalette::Window);
    resize(m_picture.size());
    update();
}

// The pixel as it shows: drawn over the window's colour the way a paint draws it.
QColor SamplerPicture::colorAt(QPoint point) const
{
    if (!m_picture.valid(point))
        return QColor();
    if (!m_picture.hasAlphaChannel()) {
        const QRgb color = m_picture.pixel(point);
        return QColor(qRed(color), qGreen(color), qBlue(color));
    }
    QImage shown(1, 1, QImage::Format_RGB32);
    shown.fill(m_behind);
    QPainter painter(&shown);
    painter.drawImage(QPoint(0, 0), m_picture, QRect(point, QSize(1, 1)));
    painter.end();
    const QRgb color = shown.pixel(0, 0);
    return QColor(qRed(color), qGreen(color), qBlue(color));
}

void SamplerPicture::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), m_behind);
    painter.drawImage(event->rect().topLeft(), m_picture, event->rect());
}

// Only a move samples, and only with the left button alone held: a press takes no colour, and
// the extra buttons of a mouse do not count as held.
void SamplerPicture::mouseMoveEvent(QMouseEvent *event)
{
    const Qt::MouseButtons held = event->buttons() & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton);
    if (held != Qt::LeftButton)
        return;
    const QColor color = colorAt(event->position().toPoint());
    if (color.isValid())
        Q_EMIT colorDragged(color);
}
