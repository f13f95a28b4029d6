#include "decoratemainwindow.h"
#include "coloreditor.h"
#include "document/preferences.h"
#include "mainmenus.h"
#include "mainwindowparts.h"
#include "pagepreview.h"
#include "platform/twipsgeometry.h"

#include <QMainWindow>

#include "window/decorations.h"

#include "platform/colornumber.h"
#include "platform/surface.h"
#include "platform/twips.h"
#include <QLabel>

#include <QLayout>
#include <QScrollBar>

void DecorateMainWindow(const MainWindowParts &parts)
{
    Surface *surface = parts.surface;
    // A hidden window lays out its client area only when shown; the drawing needs its size now.
    if (QLayout *layout = parts.window->layout()) {
        layout->invalidate();
        layout->activate();
    }

    if (parts.preferences->record().GraphicalBackground)
        DrawFade(surface);
    surface->setScaleMode(Surface::ScaleMode::Twips);

    for (Element element :
         {Element::Text, Element::Link, Element::Vlink, Element::Alink, Element::BG, Element::Hover}) {
        OptionButton *option = parts.preview->option(element);
        const QRect box = option->geometry();
        const int32_t color = surface->pointColor(Twips::fromPixels(box.x()), Twips::fromPixels(box.y()) - 1);
        if (color < 0)
            continue;
        QPalette palette = option->palette();
        palette.setColor(option->backgroundRole(), ColorNumber::toColor(color));
        option->setPalette(palette);
        option->setAutoFillBackground(true);
    }

    if (parts.menus->miniMode->isChecked())
        return;
    DrawSunkenBorder(parts.editor->panelFrame());
    const QRect blue = parts.editor->bar(2)->geometry();
    DrawEtchedLine(surface, 0, parts.geometry->outerWidth(), Twips::fromPixels(blue.y() + blue.height()) + 135);
}
