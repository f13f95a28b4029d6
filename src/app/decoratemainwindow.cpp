#include "decoratemainwindow.h"
#include "mainform.h"

#include "window/decorations.h"

#include "platform/colornumber.h"
#include "platform/surface.h"
#include "platform/twips.h"
#include <QLabel>

#include <QLayout>
#include <QScrollBar>

void DecorateMainWindow(MainForm &window)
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

    for (OptionButton *option :
         {window.OptText, window.OptLink, window.OptVlink, window.OptALink, window.OptBG, window.optHover}) {
        const QRect box = option->geometry();
        const int32_t color = surface->Point(Twips::fromPixels(box.x()), Twips::fromPixels(box.y()) - 1);
        if (color < 0)
            continue;
        QPalette palette = option->palette();
        palette.setColor(option->backgroundRole(), ColorNumber::toColor(color));
        option->setPalette(palette);
        option->setAutoFillBackground(true);
    }

    if (window.MnuMiniMode->isChecked())
        return;
    DrawSunkenBorder(window.lblBorder);
    const QRect blue = window.hsbRGB[2]->geometry();
    DrawEtchedLine(surface, 0, window.Width(), Twips::fromPixels(blue.y() + blue.height()) + 135);
}
