// The main window's decoration, which the layout draws after every change of arrangement.
#include "windowlayout.h"

#include "coloreditor.h"
#include "pagepreview.h"

#include "document/preferences.h"
#include "platform/surface.h"
#include "platform/twips.h"
#include "platform/twipsgeometry.h"
#include "window/decorations.h"

#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QScrollBar>

void WindowLayout::decorate()
{
    Surface *surface = &m_surface;
    // A hidden window lays out its client area only when shown; the drawing needs its size now.
    if (QLayout *layout = m_window.layout()) {
        layout->invalidate();
        layout->activate();
    }

    if (m_preferences.record().graphicalBackground)
        drawFade(surface);
    surface->setScaleMode(Surface::ScaleMode::Twips);

    for (Element element :
         {Element::Text, Element::Link, Element::Vlink, Element::Alink, Element::BG, Element::Hover}) {
        OptionButton *option = m_preview.option(element);
        const QRect box = option->geometry();
        const std::optional<QRgb> color =
            surface->pointColor(Twips::fromPixels(box.x()), Twips::fromPixels(box.y()) - 1);
        if (!color)
            continue;
        QPalette palette = option->palette();
        palette.setColor(option->backgroundRole(), QColor(*color));
        option->setPalette(palette);
        option->setAutoFillBackground(true);
    }

    if (m_mini)
        return;
    drawSunkenBorder(m_editor.panelFrame());
    const QRect blue = m_editor.bar(2)->geometry();
    drawEtchedLine(surface, 0, m_geometry.outerWidth(), Twips::fromPixels(blue.y() + blue.height()) + 135);
}
