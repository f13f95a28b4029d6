#include "colorsamplerwindow.h"
#include "picturefilter.h"
#include "pictureloader.h"
#include "samplerpicture.h"

#include "document/pagedocument.h"
#include "platform/closekeys.h"
#include "platform/dialogs.h"
#include "platform/twips.h"

#include <QScreen>
#include <QScrollArea>

ColorSamplerWindow::ColorSamplerWindow(PageDocument &document, QWidget *owner) : m_document(document), m_owner(owner)
{
    setObjectName(QStringLiteral("FrmGetColorPic"));
    closeByKeyboard(this, [this] { returnToOwner(); });
    // The owner is no parent: the sampler is a window of its own beside it, and the owner's slot
    // destroys it.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // No title text. An empty title would show the program's name in the title bar instead, so
    // the title is a space; assistive technology gets the name of what the window shows.
    setWindowTitle(QStringLiteral(" "));
    setAccessibleName(tr("Get Color from Picture"));
    // A picture larger than the screen is scrolled, in a window no larger than the screen: a window
    // the size of the picture would reach past the screen's edges and hold a backing store of the
    // picture's size (256 MiB for the largest).
    m_view = new QScrollArea(this);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setFocusPolicy(Qt::NoFocus);
    m_view->move(0, 0);
    m_picture = new SamplerPicture(m_view);
    m_picture->setObjectName(QStringLiteral("Picture1"));
    m_view->setWidget(m_picture);
    connect(m_picture, &SamplerPicture::colorDragged, this, &ColorSamplerWindow::takeColor);
    setFocusPolicy(Qt::StrongFocus);
}

void ColorSamplerWindow::choosePicture(const QString &folder)
{
    const QString title = tr("Get Color from Picture");
    const QString file = chooseFileToOpen(title, folder, pictureFileFilter(), PictureFilterIndex, m_owner);
    if (file.isEmpty())
        return;
    const QImage picture = loadPicture(file);
    if (!picture.isNull())
        showPicture(picture, title);
}

void ColorSamplerWindow::showPicture(const QImage &picture, const QString &name)
{
    setAccessibleName(name);
    m_picture->setPicture(picture);
    // The owner's outer width in twips is its client width with the frame allowance: every
    // window's outer width is a whole number of pixels plus that allowance.
    const int left =
        Twips::fromPixels(m_owner->frameGeometry().x()) + Twips::fromPixels(m_owner->width()) + Twips::FrameWidth;
    const int top = Twips::fromPixels(m_owner->frameGeometry().y());
    const QRect screen = m_owner->screen()->availableGeometry();
    m_size.setSize(qMin(Twips::fromPixels(m_picture->width()) + 100, room(screen.x(), screen.width(), left)),
                   qMin(Twips::fromPixels(m_picture->height()) + 375, room(screen.y(), screen.height(), top)));
    m_view->resize(size());
    m_size.move(left, top);
    if (isVisible())
        raise();
    show();
}

// The twips from start to the screen's far edge along one side; the whole side where that leaves
// less than a quarter of it (the window then covers its owner rather than leave the screen).
int ColorSamplerWindow::room(int screenStart, int screenLength, int start)
{
    const int whole = Twips::fromPixels(screenLength);
    const int rest = Twips::fromPixels(screenStart + screenLength) - start;
    return rest >= whole / 4 ? rest : whole;
}

QRect ColorSamplerWindow::twipsGeometry() const
{
    return QRect(m_size.left(), m_size.top(), m_size.outerWidth(), m_size.outerHeight());
}

void ColorSamplerWindow::takeColor(const QColor &color)
{
    m_document.setEditedColor(color);
}

void ColorSamplerWindow::returnToOwner()
{
    hide();
    m_owner->show();
    m_owner->raise();
    m_owner->activateWindow();
}
