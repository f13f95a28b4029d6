#pragma once

#include <QImage>
#include <QWidget>
#include <optional>

// The drawing surface of a window or picture box: what is drawn on it lasts, under the
// controls, until it is cleared, because it is kept in an image that each repaint shows. It
// measures in twips, or in pixels while its scale mode says so.
class Surface : public QWidget
{
    Q_OBJECT

public:
    enum class ScaleMode { Twips, Pixels };

    explicit Surface(QWidget *parent = nullptr);

    ScaleMode scaleMode() const { return m_scaleMode; }
    void setScaleMode(ScaleMode mode) { m_scaleMode = mode; }

    // The colour clear() fills the surface with; the window's own background colour by default.
    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor &color);

    // Clears everything drawn.
    void clear();
    // A one-pixel line from the first point to the second, both included.
    void drawLine(double x1, double y1, double x2, double y2, QRgb color);
    // A filled box between two corners, both included.
    void fillBox(double x1, double y1, double x2, double y2, QRgb color);
    // The colour of a point of the surface; none outside it.
    std::optional<QRgb> pointColor(double x, double y) const;

    // The size of the drawing area in the current scale.
    double scaleWidth() const;
    double scaleHeight() const;

    const QImage &image() const
    {
        fitImage();
        return m_image;
    }

Q_SIGNALS:
    // At every repaint, before the surface is shown: a window whose drawing must be renewed on
    // each repaint draws it then, and what it draws shows in this repaint.
    void aboutToPaint();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int toPixels(double value) const;
    void fitImage() const;
    // Asks for a repaint after a drawing, unless the drawing is part of one.
    void changed();

    mutable QImage m_image;
    QColor m_backColor;
    ScaleMode m_scaleMode = ScaleMode::Twips;
    bool m_painting = false;
};
