#pragma once

#include "platform/mousesignals.h"

#include <QColor>
#include <QFrame>
#include <QPixmap>
#include <QUrl>

// A label of a page preview: its caption in an element's colour, drawn straight onto the page
// (transparent) or on a background colour of its own (opaque), bold and underlined as the page
// would show it. It sizes itself to its caption unless told otherwise; a hidden label does so when
// it is shown, so that the fonts it passes through before (its parent's, bold, the preview face)
// are never loaded.
class PreviewLabel : public QWidget
{
    Q_OBJECT

public:
    PreviewLabel(const QString &caption, QWidget *parent);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

    QColor foreColor() const { return m_foreColor; }
    void setForeColor(const QColor &color);
    // The background colour, drawn only while the label is opaque.
    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor &color);
    bool isOpaque() const { return m_opaque; }
    void setOpaque(bool opaque);

    bool fontBold() const { return font().bold(); }
    void setFontBold(bool bold);
    bool fontUnderline() const { return font().underline(); }
    void setFontUnderline(bool underline);
    void setFontName(const QString &name);

    // A label that keeps the size it is given draws its caption with this alignment.
    void setFixedSizeAlignment(Qt::Alignment alignment);

    QSize sizeHint() const override;

    // The label's mouse events.
    const MouseSignals *mouse() const { return &m_mouse; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void fitToCaption();

    QString m_caption;
    QColor m_foreColor = Qt::black;
    QColor m_backColor = Qt::black;
    bool m_opaque = false;
    bool m_autoSize = true;
    bool m_fitPending = false; // sized while hidden: fitted at the showing
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    MouseSignals m_mouse;
};

// The page preview: the page's background colour inside a sunken frame, with the element labels
// inside it.
class PreviewBox : public QFrame
{
    Q_OBJECT

public:
    explicit PreviewBox(QWidget *parent);

    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor &color);

    // A picture tiled over the inside of the box from its top-left corner, in front of the back
    // colour; a null pixmap for none.
    void setTilePicture(const QPixmap &picture);

    // The box's mouse events.
    const MouseSignals *mouse() const { return &m_mouse; }

Q_SIGNALS:
    // Files dropped on the box from other programs, once the drop is over; the box takes drops of
    // files while it accepts drops (setAcceptDrops).
    void filesDropped(const QList<QUrl> &files);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    QColor m_backColor = Qt::white;
    QPixmap m_tile;
    MouseSignals m_mouse;
};
