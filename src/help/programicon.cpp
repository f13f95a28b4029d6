/*
 * Supplies the window icon through a custom icon engine. The engine loads one PNG resource per
 * request, chosen from a fixed list of drawn sizes and scaled down when the request is smaller.
 * Each pixmap call reads and decodes the file again.
 */
#include "programicon.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <array>

namespace {

constexpr std::array DrawnSizes = {16, 24, 32, 48, 64, 128, 256};

class ProgramIconEngine : public QIconEngine
{
public:
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        // A 40 by 40 request loads the 48 drawing and scales it to 40. A 300 by 300 request loads
        // 256, is bounded to 256 and is not scaled.
        QImage image(QStringLiteral(":/icons/chromaset-%1.png").arg(drawnSize(size)), "PNG");
        const QSize shown = actualSize(size, mode, state);
        if (image.size() != shown)
            image = image.scaled(shown, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return QPixmap::fromImage(std::move(image));
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // The rectangle is in logical pixels. Multiplying by the device's ratio asks for a drawing
        // at device resolution, which drawPixmap then fits into rect.
        const qreal ratio = painter->device()->devicePixelRatioF();
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }

    // As large as asked, up to the largest drawing: a drawing is made smaller, never larger.
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        return size.boundedTo(QSize(DrawnSizes.back(), DrawnSizes.back()));
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int side : DrawnSizes)
            sizes.append({side, side});
        return sizes;
    }

    QIconEngine *clone() const override { return new ProgramIconEngine; }
    QString key() const override { return QStringLiteral("ProgramIcon"); }

private:
    // The smallest drawing at least as large as size, else the largest.
    static int drawnSize(const QSize &size)
    {
        const int wanted = qMax(size.width(), size.height());
        for (const int side : DrawnSizes) {
            if (side >= wanted)
                return side;
        }
        return DrawnSizes.back();
    }
};

} // namespace

QIcon programIcon()
{
    return QIcon(new ProgramIconEngine);
}
