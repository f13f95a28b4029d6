#pragma once

#include "platform/mousesignals.h"

#include <QFrame>
#include <QPixmap>
#include <QUrl>
#include <cstdint>

// A label of a page preview: its caption in an element's colour, drawn straight onto the page
// (transparent) or on a background colour of its own (opaque), bold and underlined as the page
// would show it. It sizes itself to its caption unless told otherwise.
class PreviewLabel : public QWidget
{
    Q_OBJECT

public:
    PreviewLabel(const QString &caption, QWidget *parent);

    QString Caption() const { return m_caption; }
    void setCaption(const QString &caption);

    int32_t ForeColor() const { return m_foreColor; }
    void setForeColor(int32_t color);
    int32_t BackColor() const { return m_backColor; }
    void setBackColor(int32_t color);
    // 1 opaque, 0 transparent.
    int BackStyle() const { return m_backStyle; }
    void setBackStyle(int style);

    bool FontBold() const { return font().bold(); }
    void setFontBold(bool bold);
    bool FontUnderline() const { return font().underline(); }
    void setFontUnderline(bool underline);
    QString FontName() const { return font().family(); }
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
    QString m_caption;
    int32_t m_foreColor = 0;
    int32_t m_backColor = 0;
    int m_backStyle = 0;
    bool m_autoSize = true;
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

    int32_t BackColor() const { return m_backColor; }
    void setBackColor(int32_t color);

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
    int32_t m_backColor = 0xFFFFFF;
    QPixmap m_tile;
    MouseSignals m_mouse;
};
