#pragma once

#include <QImage>
#include <QWidget>

// The box of the sampler that shows the picture at its natural size, at the window's top-left
// corner. What it shows is opaque: a transparent part shows the window's own colour, and that is
// the colour it gives there.
class SamplerPicture : public QWidget
{
    Q_OBJECT

public:
    explicit SamplerPicture(QWidget *parent);

    const QImage &picture() const { return m_picture; }
    // Takes the picture and the picture's size. The picture is kept as it is: what a paint shows,
    // and the pixel a drag samples, are laid over the window's colour when they are needed, so a
    // large picture costs nothing to take.
    void setPicture(const QImage &picture);
    // The colour of the pixel at point; an invalid colour outside the picture.
    QColor colorAt(QPoint point) const;

Q_SIGNALS:
    // The pointer moved over the picture with the left button alone held.
    void colorDragged(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QImage m_picture;
    QColor m_behind; // the window's colour, under the picture's transparent parts
};
