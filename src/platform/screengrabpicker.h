#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QWidget>

// Picking a colour by reading the screen's pixels, where the window system lets a program read
// them (X11). While it picks, this small window follows the pointer and holds the pointer and the
// keyboard of the whole desktop: the pointer shows a cross over every window and screen, a left
// click takes the pixel under it, Escape or a right click cancels. The window shows the pixels
// around the pointer magnified, the one under it framed, and its colour code, so that a line one
// pixel wide can be hit. It stays beside the pointer, never over the pixels it shows.
class ScreenGrabPicker : public QWidget
{
    Q_OBJECT

public:
    // Pixels shown on each side of the one under the pointer, and how large each is drawn.
    static constexpr int Reach = 5;
    static constexpr int Zoom = 9;

    explicit ScreenGrabPicker(QWidget *parent = nullptr);

    // Shows the magnifier at the pointer and takes the pointer and the keyboard.
    void start();

    // The colour of the screen's pixel at a point of the desktop (in the device-independent pixels
    // of Qt's global positions). On a screen with a scale factor, a point falls within one device
    // pixel, and that pixel is read: at factor 2 the point (10.5, 3) is device pixel (21, 6) of the
    // screen. An invalid colour when no screen holds the point.
    static QColor screenPixel(const QPointF &globalPosition);

    // The pixels around a point, in device pixels of its screen: 2 × Reach + 1 square, the point's
    // own pixel in the middle.
    static QImage pixelsAround(const QPointF &globalPosition);

signals:
    void picked(const QColor &color);
    void cancelled();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void pointerMoved(const QPointF &globalPosition);
    void buttonPressed(Qt::MouseButton button, const QPointF &globalPosition);
    void follow(const QPointF &globalPosition);
    void grabInput(int triesLeft);
    void finish();

    bool m_picking = false;
    QImage m_pixels;
    QColor m_color;
};
