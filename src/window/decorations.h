#pragma once

#include <QColor>
#include <array>

class QWidget;
class Surface;

// The program's three-dimensional look, drawn with plain lines on a window's drawing surface.
// A control's frame is drawn on its container, which must be a Surface measuring in twips;
// the frame lies just outside the control: the top line from (R, T - 10) to (L - 30, T - 10), the
// left from (L - 10, T) to (L - 10, B), the bottom from (L - 10, B) to (R, B) and the right from
// (R, B) to (R, T - 30), with L, T, R, B the control's edges in twips.

namespace Decorations {
constexpr QRgb BorderGrey = qRgb(127, 127, 127);
constexpr QRgb EtchedGrey = qRgb(128, 128, 128);
constexpr QRgb White = qRgb(255, 255, 255);
} // namespace Decorations

// One line of a frame, from (x1, y1) to (x2, y2) in twips.
struct BorderLine
{
    int x1, y1, x2, y2;
    QRgb color;
    bool operator==(const BorderLine &) const = default;
};

// The four lines of a frame round a control at left, top, width, height (twips), in the order
// they are drawn: top and left in the first colour, bottom and right in the second.
std::array<BorderLine, 4> borderLines(int left, int top, int width, int height, QRgb topLeft, QRgb bottomRight);

// Grey above and left, white below and right: the control looks set into the window.
void drawSunkenBorder(QWidget *control);
// White above and left, grey below and right: the control looks raised from the window.
void drawRaisedBorder(QWidget *control);
// The same four lines in the container's background colour.
void eraseBorder(QWidget *control);

// A horizontal etched line: grey from (x1, y) to (x2, y), white 8 twips right and 16 lower.
void drawEtchedLine(Surface *window, double x1, double x2, double y);

// Clears the window and fills it with a horizontal fade from white at the left and right edges
// to (1, 1, 255) in the middle, in 128 centred boxes; leaves the window measuring in pixels.
void drawFade(Surface *window);
