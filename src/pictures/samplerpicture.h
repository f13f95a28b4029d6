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
    // Takes the picture and the picture's size.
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
};
