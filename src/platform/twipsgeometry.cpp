/*
 * Keeps a window's outer size in twips and sets the window's fixed client size from it in pixels.
 * Edges read back from the frame are whole multiples of 15 twips.
 */
#include "twipsgeometry.h"
#include "twips.h"

#include <QWidget>

void TwipsGeometry::setSize(int width, int height, int menuBarPixels)
{
    m_width = width;
    m_height = height;
    // For example, 4000 twips high with a menu bar gives 4000-375-300 = 3325 twips, which is 222
    // pixels, and the bar's own pixels are then added back.
    const int clientHeight = height - Twips::FrameHeight - (menuBarPixels > 0 ? Twips::MenuBarHeight : 0);
    m_window->setFixedSize(Twips::toPixels(width - Twips::FrameWidth), Twips::toPixels(clientHeight) + menuBarPixels);
}

int TwipsGeometry::left() const
{
    return Twips::fromPixels(m_window->frameGeometry().x());
}

int TwipsGeometry::top() const
{
    return Twips::fromPixels(m_window->frameGeometry().y());
}

void TwipsGeometry::move(int left, int top)
{
    m_window->move(Twips::toPixels(left), Twips::toPixels(top));
}
