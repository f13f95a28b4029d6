/*
 * Keeps drawing in a persistent image that paintEvent copies onto the widget. Each drawing call
 * first grows the image with fitImage, converts its coordinates through toPixels, paints, and then
 * asks for a repaint through changed. The m_painting flag keeps drawing done in answer to
 * aboutToPaint from scheduling yet another repaint.
 */
#include "surface.h"
#include "twips.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

Surface::Surface(QWidget *parent) : QWidget(parent), m_backColor(palette().color(QPalette::Window))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Surface::setBackColor(const QColor &color)
{
    m_backColor = color;
    clear();
}

void Surface::clear()
{
    fitImage();
    m_image.fill(m_backColor);
    changed();
}

int Surface::toPixels(double value) const
{
    // In twips the value is divided by Twips::PerPixel and rounded to the nearest pixel; in pixels
    // it is only rounded.
    return int(std::lround(m_scaleMode == ScaleMode::Twips ? value / Twips::PerPixel : value));
}

void Surface::drawLine(double x1, double y1, double x2, double y2, QRgb color)
{
    fitImage();
    QPainter painter(&m_image);
    painter.setPen(QPen(QColor(color), 0));
    painter.drawLine(toPixels(x1), toPixels(y1), toPixels(x2), toPixels(y2));
    changed();
}

void Surface::fillBox(double x1, double y1, double x2, double y2, QRgb color)
{
    fitImage();
    QPainter painter(&m_image);
    // normalized lets the two corners come in any order.
    const QRect box = QRect(QPoint(toPixels(x1), toPixels(y1)), QPoint(toPixels(x2), toPixels(y2))).normalized();
    painter.fillRect(box, QColor(color));
    changed();
}

std::optional<QRgb> Surface::pointColor(double x, double y) const
{
    fitImage();
    const QPoint at(toPixels(x), toPixels(y));
    // A point outside the image, negative coordinates included, gives no colour.
    if (!m_image.rect().contains(at))
        return std::nullopt;
    return m_image.pixelColor(at).rgb();
}

double Surface::scaleWidth() const
{
    return m_scaleMode == ScaleMode::Twips ? Twips::fromPixels(width()) : width();
}

double Surface::scaleHeight() const
{
    return m_scaleMode == ScaleMode::Twips ? Twips::fromPixels(height()) : height();
}

void Surface::changed()
{
    if (!m_painting)
        update();
}

void Surface::paintEvent(QPaintEvent *event)
{
    // Drawing done by aboutToPaint handlers lands in the image before it is copied, and changed
    // skips update meanwhile, so the repaint does not request itself again.
    m_painting = true;
    Q_EMIT aboutToPaint();
    m_painting = false;
    fitImage();
    QPainter painter(this);
    painter.drawImage(event->rect(), m_image, event->rect());
}

// The image follows the surface's size as it grows (also while the surface is hidden, when Qt
// holds its resize events back) and keeps what was drawn on it; the new part is clear.
void Surface::fitImage() const
{
    // The image only grows: when the widget shrinks, the larger image and what is drawn on it are
    // kept.
    if (m_image.width() >= width() && m_image.height() >= height())
        return;
    QImage grown(size().expandedTo(m_image.size()), QImage::Format_RGB32);
    grown.fill(m_backColor);
    QPainter(&grown).drawImage(0, 0, m_image);
    m_image = grown;
}
