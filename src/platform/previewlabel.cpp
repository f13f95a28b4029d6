#include "previewlabel.h"

#include <QDropEvent>
#include <QEvent>
#include <QMimeData>
#include <QPainter>

PreviewLabel::PreviewLabel(const QString &caption, QWidget *parent) : QWidget(parent), m_caption(caption)
{
    fitToCaption();
}

void PreviewLabel::setCaption(const QString &caption)
{
    m_caption = caption;
    fitToCaption();
    update();
}

void PreviewLabel::fitToCaption()
{
    if (!m_autoSize)
        return;
    m_fitPending = !isVisible();
    if (!m_fitPending)
        resize(sizeHint());
}

void PreviewLabel::setFixedSizeAlignment(Qt::Alignment alignment)
{
    m_autoSize = false;
    m_alignment = alignment;
    update();
}

void PreviewLabel::setForeColor(const QColor &color)
{
    if (color != m_foreColor) {
        m_foreColor = color;
        update();
    }
}

void PreviewLabel::setBackColor(const QColor &color)
{
    if (color != m_backColor) {
        m_backColor = color;
        update();
    }
}

void PreviewLabel::setOpaque(bool opaque)
{
    if (opaque != m_opaque) {
        m_opaque = opaque;
        update();
    }
}

void PreviewLabel::setFontBold(bool bold)
{
    QFont f = font();
    f.setBold(bold);
    setFont(f);
}

void PreviewLabel::setFontUnderline(bool underline)
{
    QFont f = font();
    f.setUnderline(underline);
    setFont(f);
}

void PreviewLabel::setFontName(const QString &name)
{
    QFont f = font();
    f.setFamily(name);
    setFont(f);
}

QSize PreviewLabel::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    return {metrics.horizontalAdvance(m_caption) + 2, metrics.height()};
}

void PreviewLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        fitToCaption();
    QWidget::changeEvent(event);
}

bool PreviewLabel::event(QEvent *event)
{
    if (event->type() == QEvent::Show && m_fitPending) {
        m_fitPending = false;
        if (m_autoSize)
            resize(sizeHint());
    }
    return m_mouse.handle(this, event) || QWidget::event(event);
}

void PreviewLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_opaque)
        painter.fillRect(rect(), m_backColor);
    painter.setPen(m_foreColor);
    painter.drawText(rect().adjusted(1, 0, 0, 0), m_alignment, m_caption);
}

PreviewBox::PreviewBox(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool PreviewBox::event(QEvent *event)
{
    return m_mouse.handle(this, event) || QFrame::event(event);
}

void PreviewBox::setBackColor(const QColor &color)
{
    if (color != m_backColor) {
        m_backColor = color;
        update();
    }
}

// Qt paints a tiled picture one copy at a time, which takes long for a tiny one (a spacer of one
// pixel): such a picture is kept as a tile of whole copies, at least 64 pixels a side, which
// paints the same.
void PreviewBox::setTilePicture(const QPixmap &picture)
{
    constexpr int MinimumTile = 64;
    m_tile = picture;
    if (!picture.isNull() && (picture.width() < MinimumTile || picture.height() < MinimumTile)) {
        const int across = (MinimumTile + picture.width() - 1) / picture.width();
        const int down = (MinimumTile + picture.height() - 1) / picture.height();
        m_tile = QPixmap(picture.width() * across, picture.height() * down);
        m_tile.fill(Qt::transparent);
        QPainter painter(&m_tile);
        painter.drawTiledPixmap(m_tile.rect(), picture);
    }
    update();
}

// The tiles start at the inside's top-left corner, so the frame stays whole and the last row
// and column are cut at the far edges.
void PreviewBox::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        painter.fillRect(rect(), m_backColor);
        if (!m_tile.isNull())
            painter.drawTiledPixmap(contentsRect(), m_tile);
    }
    QFrame::paintEvent(event);
}

void PreviewBox::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void PreviewBox::dropEvent(QDropEvent *event)
{
    if (!event->mimeData()->hasUrls())
        return;
    event->acceptProposedAction();
    // The signal comes once the drop is over: a message box shown for it must not keep the other
    // program waiting for the end of its drag.
    QMetaObject::invokeMethod(
        this, [this, files = event->mimeData()->urls()] { Q_EMIT filesDropped(files); }, Qt::QueuedConnection);
}
