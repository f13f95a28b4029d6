/*
 * Shows a picture in a window beside the main window and feeds the colour under the mouse to the
 * colour being edited. SamplerPicture keeps an opaque RGB32 copy of the picture, paints it and
 * reports each mouse move in twips through its MouseMove callback. GetColorPicForm places that box
 * at its top-left corner and routes the callback to Picture1_MouseMove, which looks the point up
 * with Point and passes the colour to the main window's document. ShowPicture sizes the window to
 * the picture and places it beside the main window; Esc hides it and brings the main window
 * forward.
 */
#include "getcolorpicform.h"

#include "app/mainform.h"
#include "core/colorvalue.h"
#include "platform/colornumber.h"
#include "platform/twips.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

SamplerPicture::SamplerPicture(QWidget *parent) : QWidget(parent)
{
    setCursor(Qt::CrossCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SamplerPicture::setPicture(const QImage &picture)
{
    // Filling with the window colour before drawing gives transparent pixels that colour, so Point
    // returns it there too.
    m_picture = QImage(picture.size(), QImage::Format_RGB32);
    m_picture.fill(palette().color(QPalette::Window));
    QPainter painter(&m_picture);
    painter.drawImage(0, 0, picture);
    painter.end();
    resize(m_picture.size());
    update();
}

int32_t SamplerPicture::Point(int x, int y) const
{
    // Negative twips would truncate toward zero into pixel 0 at the division below, so they are
    // refused first.
    if (x < 0 || y < 0)
        return -1;
    // Integer division maps every twip within a pixel to that pixel.
    const QPoint pixel(x / Twips::PerPixel, y / Twips::PerPixel);
    if (!m_picture.valid(pixel))
        return -1;
    const QRgb color = m_picture.pixel(pixel);
    return ColorNumber::fromRGB(qRed(color), qGreen(color), qBlue(color));
}

void SamplerPicture::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // With WA_OpaquePaintEvent Qt clears nothing beneath, so the exposed area is filled before the
    // picture is drawn over it.
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    painter.drawImage(0, 0, m_picture);
}

void SamplerPicture::mouseMoveEvent(QMouseEvent *event)
{
    const Qt::MouseButtons held = event->buttons();
    // Left, right and middle add up as 1, 2 and 4: left alone gives 1, left with right gives 3.
    const int button =
        (held & Qt::LeftButton ? 1 : 0) | (held & Qt::RightButton ? 2 : 0) | (held & Qt::MiddleButton ? 4 : 0);
    const Qt::KeyboardModifiers keys = event->modifiers();
    const int shift =
        (keys & Qt::ShiftModifier ? 1 : 0) | (keys & Qt::ControlModifier ? 2 : 0) | (keys & Qt::AltModifier ? 4 : 0);
    const QPoint at = event->position().toPoint();
    if (MouseMove)
        MouseMove(button, shift, Twips::fromPixels(at.x()), Twips::fromPixels(at.y()));
}

GetColorPicForm::GetColorPicForm()
{
    setObjectName(QStringLiteral("FrmGetColorPic"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QString());
    Picture1 = new SamplerPicture(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->move(0, 0);
    Picture1->MouseMove = [this](int button, int shift, int x, int y) { Picture1_MouseMove(button, shift, x, y); };
    setFocusPolicy(Qt::StrongFocus);
}

void GetColorPicForm::ShowPicture(const QImage &picture)
{
    Picture1->setPicture(picture);
    MainForm &main = TheMainForm();
    // The picture's pixel size, converted to twips, plus the frame allowance gives the window's
    // outer size.
    m_size.setSize(Twips::fromPixels(Picture1->width()) + 100, Twips::fromPixels(Picture1->height()) + 375);
    m_size.move(main.Left() + main.Width(), main.Top());
    // A window that is already shown is raised, so a second picture brings it forward.
    if (isVisible())
        raise();
    show();
}

// Only a move samples, and only with the left button alone held: a press takes no colour.
void GetColorPicForm::Picture1_MouseMove(int button, int, int x, int y)
{
    if (button != 1)
        return;
    // A drag past the picture's edge gives -1 here and takes no colour.
    const int32_t color = Picture1->Point(x, y);
    if (color < 0)
        return;
    clsColors colors;
    colors.setLongRGB(color);
    TheMainForm().document().setEditedColor(QColor(colors.Red(), colors.Green(), colors.Blue()));
}

void GetColorPicForm::Form_KeyPress(int keyAscii)
{
    // 27 is what keyPressEvent passes for Esc; any other code does nothing.
    if (keyAscii != 27)
        return;
    hide();
    MainForm &main = TheMainForm();
    main.show();
    main.raise();
    main.activateWindow();
}

void GetColorPicForm::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        Form_KeyPress(27);
    else
        QWidget::keyPressEvent(event);
}
