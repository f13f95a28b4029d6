#include "screengrabpicker.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <cmath>

namespace {

constexpr int Side = (2 * ScreenGrabPicker::Reach + 1) * ScreenGrabPicker::Zoom; // the magnified square
constexpr int Offset = 24; // from the pointer to the window, clear of the pixels it shows
constexpr int CodeHeight = 22;

// The screen's device pixels in the square of side device pixels whose top left is the device
// pixel that holds (left, top), found through the screen's own grab (which takes
// device-independent pixels): the whole device-independent pixels that cover it, cut out.
QImage devicePixels(const QPointF &globalPosition, int reach)
{
    QScreen *screen = QGuiApplication::screenAt(globalPosition.toPoint());
    if (!screen)
        return {};
    const qreal ratio = screen->devicePixelRatio();
    const QPointF local = globalPosition - screen->geometry().topLeft();
    // The device pixel under the point and the square around it, in device pixels of the screen.
    const QPoint device(int(std::floor(local.x() * ratio)), int(std::floor(local.y() * ratio)));
    const QRect wanted(device - QPoint(reach, reach), QSize(2 * reach + 1, 2 * reach + 1));
    // The device-independent pixels that cover it.
    const int left = int(std::floor(wanted.left() / ratio)), top = int(std::floor(wanted.top() / ratio));
    const int right = int(std::ceil((wanted.right() + 1) / ratio)),
              bottom = int(std::ceil((wanted.bottom() + 1) / ratio));
    const QImage grabbed = screen->grabWindow(0, left, top, right - left, bottom - top).toImage();
    if (grabbed.isNull())
        return {};
    // The grab begins at the device pixel of (left, top).
    const QPoint origin(int(std::lround(left * ratio)), int(std::lround(top * ratio)));
    QImage square(wanted.size(), QImage::Format_RGB32);
    square.fill(Qt::black); // beyond the screen's edge
    for (int y = 0; y < square.height(); ++y) {
        for (int x = 0; x < square.width(); ++x) {
            const QPoint at = wanted.topLeft() + QPoint(x, y) - origin;
            if (grabbed.valid(at))
                square.setPixel(x, y, grabbed.pixel(at));
        }
    }
    return square;
}

} // namespace

ScreenGrabPicker::ScreenGrabPicker(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint)
{
    setObjectName(QStringLiteral("frmScreenPicker"));
    setAccessibleName(tr("Pick Color from Screen"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(Side + 2, Side + 2 + CodeHeight);
    setCursor(Qt::CrossCursor);
    setMouseTracking(true); // the magnifier follows the pointer with no button held
}

QColor ScreenGrabPicker::screenPixel(const QPointF &globalPosition)
{
    const QImage pixel = devicePixels(globalPosition, 0);
    return pixel.isNull() ? QColor() : QColor(pixel.pixel(0, 0));
}

QImage ScreenGrabPicker::pixelsAround(const QPointF &globalPosition)
{
    return devicePixels(globalPosition, Reach);
}

void ScreenGrabPicker::start()
{
    if (m_picking)
        return;
    m_picking = true;
    follow(QCursor::pos());
    show();
    raise();
    if (QWindow *window = windowHandle())
        window->installEventFilter(this);
    grabInput(50);
}

// The window system refuses a grab for a window it has not shown yet: tried again for a while.
void ScreenGrabPicker::grabInput(int triesLeft)
{
    if (!m_picking)
        return;
    QWindow *window = windowHandle();
    const bool pointer = window && window->setMouseGrabEnabled(true);
    const bool keyboard = window && window->setKeyboardGrabEnabled(true);
    if ((pointer && keyboard) || triesLeft <= 0)
        return;
    QTimer::singleShot(20, this, [this, triesLeft] { grabInput(triesLeft - 1); });
}

void ScreenGrabPicker::follow(const QPointF &globalPosition)
{
    m_pixels = pixelsAround(globalPosition);
    m_color = m_pixels.isNull() ? QColor() : QColor(m_pixels.pixel(Reach, Reach));
    // What the magnifier shows in words, for assistive technology.
    setAccessibleDescription(m_color.isValid() ? m_color.name(QColor::HexRgb).toUpper() : QString());
    // Below right of the pointer, or on the other side where the screen ends.
    const QPoint pointer = globalPosition.toPoint();
    const QScreen *screen = QGuiApplication::screenAt(pointer);
    const QRect area = screen ? screen->geometry() : QRect(pointer, QSize(1, 1));
    QPoint at = pointer + QPoint(Offset, Offset);
    if (at.x() + width() > area.right())
        at.setX(pointer.x() - Offset - width());
    if (at.y() + height() > area.bottom())
        at.setY(pointer.y() - Offset - height());
    move(at);
    update();
}

// The pointer's events are taken from the window, where they carry the global position as the
// window system gave it. The widget's delivery rounds it to whole device-independent pixels, which
// at scale factor 2 would read the pixel beside the one under the pointer; and the position in the
// widget cannot be mapped back, since it was measured from where the window stood when the event
// was made, and following the pointer may have moved the window since (a click straight after a
// motion).
bool ScreenGrabPicker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != windowHandle())
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove:
        pointerMoved(static_cast<QMouseEvent *>(event)->globalPosition());
        return true;
    case QEvent::MouseButtonPress: {
        const auto *press = static_cast<QMouseEvent *>(event);
        buttonPressed(press->button(), press->globalPosition());
        return true;
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
}

// Events sent to the widget itself rather than through its window: their global position is
// rounded, their position in the widget measured from where it stands now.
void ScreenGrabPicker::mouseMoveEvent(QMouseEvent *event)
{
    pointerMoved(mapToGlobal(event->position()));
}

void ScreenGrabPicker::mousePressEvent(QMouseEvent *event)
{
    buttonPressed(event->button(), mapToGlobal(event->position()));
}

void ScreenGrabPicker::pointerMoved(const QPointF &globalPosition)
{
    if (m_picking)
        follow(globalPosition);
}

void ScreenGrabPicker::buttonPressed(Qt::MouseButton button, const QPointF &globalPosition)
{
    if (!m_picking)
        return;
    if (button == Qt::LeftButton) {
        const QColor color = screenPixel(globalPosition);
        finish();
        if (color.isValid())
            emit picked(color);
        else
            emit cancelled();
    } else if (button == Qt::RightButton) {
        finish();
        emit cancelled();
    }
}

void ScreenGrabPicker::keyPressEvent(QKeyEvent *event)
{
    if (m_picking && event->key() == Qt::Key_Escape) {
        finish();
        emit cancelled();
    }
}

void ScreenGrabPicker::finish()
{
    m_picking = false;
    if (QWindow *window = windowHandle()) {
        window->setMouseGrabEnabled(false);
        window->setKeyboardGrabEnabled(false);
    }
    hide();
}

void ScreenGrabPicker::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const QRect square(1, 1, Side, Side);
    if (!m_pixels.isNull())
        painter.drawImage(square, m_pixels);
    // The pixel under the pointer, framed in black and white so it shows on any colour.
    const QRect middle(1 + Reach * Zoom, 1 + Reach * Zoom, Zoom, Zoom);
    painter.setPen(Qt::black);
    painter.drawRect(middle.adjusted(-1, -1, 0, 0));
    painter.setPen(Qt::white);
    painter.drawRect(middle.adjusted(-2, -2, 1, 1));
    painter.setPen(palette().color(QPalette::WindowText));
    const QString code = m_color.isValid() ? m_color.name(QColor::HexRgb).toUpper() : QString();
    painter.drawText(QRect(1, 1 + Side, Side, CodeHeight), Qt::AlignCenter, code);
}
