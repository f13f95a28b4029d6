/*
 * Draws a three-dimensional look on Surface windows: frames around controls, etched lines and a
 * fade. drawFrame turns a control's pixel geometry into twips, asks borderLines for the four lines
 * and draws them on the control's parent. The sunken, raised and erase helpers differ only in the
 * two colours they pass.
 */
#include "decorations.h"

#include "platform/surface.h"
#include "platform/twips.h"

namespace {

void drawFrame(QWidget *control, QRgb topLeft, QRgb bottomRight)
{
    auto *container = dynamic_cast<Surface *>(control->parentWidget());
    // A control whose parent is not a Surface gets no frame, and nothing reports it.
    if (!container)
        return;
    const QRect box = control->geometry();
    for (const BorderLine &line :
         borderLines(Twips::fromPixels(box.x()), Twips::fromPixels(box.y()), Twips::fromPixels(box.width()),
                     Twips::fromPixels(box.height()), topLeft, bottomRight))
        container->drawLine(line.x1, line.y1, line.x2, line.y2, line.color);
}

} // namespace

std::array<BorderLine, 4> borderLines(int left, int top, int width, int height, QRgb topLeft, QRgb bottomRight)
{
    const int right = left + width;
    const int bottom = top + height;
    return {{
        {right, top - 10, left - 30, top - 10, topLeft},
        {left - 10, top, left - 10, bottom, topLeft},
        {left - 10, bottom, right, bottom, bottomRight},
        {right, bottom, right, top - 30, bottomRight},
    }};
}

void drawSunkenBorder(QWidget *control)
{
    drawFrame(control, Decorations::BorderGrey, Decorations::White);
}

void drawRaisedBorder(QWidget *control)
{
    drawFrame(control, Decorations::White, Decorations::BorderGrey);
}

void eraseBorder(QWidget *control)
{
    if (auto *container = dynamic_cast<Surface *>(control->parentWidget())) {
        const QRgb back = container->backColor().rgb();
        // Both colours are the background, and borderLines gives the same positions for the same
        // geometry, so this covers a frame drawn before.
        drawFrame(control, back, back);
    }
}

void drawEtchedLine(Surface *window, double x1, double x2, double y)
{
    window->drawLine(x1, y, x2, y, Decorations::EtchedGrey);
    window->drawLine(x1 + 8, y + 16, x2 + 8, y + 16, Decorations::White);
}

void drawFade(Surface *window)
{
    window->clear();
    window->setScaleMode(Surface::ScaleMode::Pixels);
    const double halfWidth = window->scaleWidth() / 2;
    const double halfHeight = window->scaleHeight() / 2;
    // Shades 255, 253 and so on down to 1 make 128 boxes; shade 255 gives f = 1 and a white box
    // over the full width. Each later box is narrower and bluer and lies on top, so the edges keep
    // the lighter colours.
    for (int shade = 255; shade >= 1; shade -= 2) {
        const double f = shade / 255.0;
        window->fillBox((1 - f) * halfWidth, 0, (1 + f) * halfWidth, 2 * halfHeight, qRgb(shade, shade, 255));
    }
}
