#include "decoratemainwindow.h"
#include "coloreditor.h"
#include "mainwindow.h"

#include "window/decorations.h"

#include "platform/colornumber.h"
#include "platform/surface.h"
#include "platform/twips.h"
#include <QLabel>

#include <QLayout>
#include <QScrollBar>

void DecorateMainWindow(MainWindow &window)
{
    Surface *surface = window.surface();
    // A hidden window lays out its client area only when shown; the drawing needs its size now.
    if (QLayout *layout = window.layout()) {
        layout->invalidate();
        layout->activate();
    }

    if (window.preferences().record().GraphicalBackground)
        DrawFade(surface);
    surface->setScaleMode(Surface::ScaleMode::Twips);

    for (Element element :
         {Element::Text, Element::Link, Element::Vlink, Element::Alink, Element::BG, Element::Hover}) {
        OptionButton *option = window.preview().option(element);
        const QRect box = option->geometry();
        const int32_t color = surface->pointColor(Twips::fromPixels(box.x()), Twips::fromPixels(box.y()) - 1);
        if (color < 0)
            continue;
        QPalette palette = option->palette();
        palette.setColor(option->backgroundRole(), ColorNumber::toColor(color));
        option->setPalette(palette);
        option->setAutoFillBackground(true);
    }

    if (window.menus().miniMode->isChecked())
        return;
    DrawSunkenBorder(window.editor().panelFrame());
    const QRect blue = window.editor().bar(2)->geometry();
    DrawEtchedLine(surface, 0, window.geometryInTwips().width(), Twips::fromPixels(blue.y() + blue.height()) + 135);
}
