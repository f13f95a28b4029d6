#include "samplerpicture.h"

#include <QMouseEvent>
#include <QPainter>

SamplerPicture::SamplerPicture(QWidget *parent) : QWidget(parent)
{
    setCursor(Qt::CrossCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SamplerPicture::setPicture(const QImage &picture)
{
    m_picture = QImage(picture.size(), QImage::Format_RGB32);
    m_picture.fill(palette().color(QPalette::Window));
    QPainter painter(&m_picture);
    painter.drawImage(0, 0, picture);
    painter.end();
    resize(m_picture.size());
    update();
}

QColor SamplerPicture::colorAt(QPoint point) const
{
    if (!m_picture.valid(point))
        return QColor();
    const QRgb color = m_picture.pixel(point);
    return QColor(qRed(color), qGreen(color), qBlue(color));
}

void SamplerPicture::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    painter.drawImage(0, 0, m_picture);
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
