#include "formsize.h"
#include "twips.h"

#include <QWidget>

// Sizes and places a window given in twips. The fixed client size leaves out the frame and, when a
// menu bar is shown, the menu bar's twips, and then adds back the bar's real height in pixels.
void FormSize::setSize(int width, int height, int menuBarPixels)
{
    m_width = width;
    m_height = height;
    const int clientHeight = height - Twips::FrameHeight - (menuBarPixels > 0 ? Twips::MenuBarHeight : 0);
    m_window->setFixedSize(Twips::toPixels(width - Twips::FrameWidth), Twips::toPixels(clientHeight) + menuBarPixels);
}

int FormSize::Left() const
{
    return Twips::fromPixels(m_window->frameGeometry().x());
}

int FormSize::Top() const
{
    return Twips::fromPixels(m_window->frameGeometry().y());
}

void FormSize::move(int left, int top)
{
    m_window->move(Twips::toPixels(left), Twips::toPixels(top));
}
