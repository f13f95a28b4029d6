#pragma once

class QWidget;

// Positions and sizes of the program's windows are kept in twips: 15 twips to a
// device-independent pixel.
namespace Twips {

constexpr int PerPixel = 15;

// A window's outer size against its client area: the frame takes FrameWidth twips of the width
// and FrameHeight of the height, a shown menu bar another MenuBarHeight.
constexpr int FrameWidth = 90;
constexpr int FrameHeight = 375;
constexpr int MenuBarHeight = 300;

// Nearest whole pixel.
constexpr int toPixels(int twips)
{
    return twips >= 0 ? (twips + PerPixel / 2) / PerPixel : -((-twips + PerPixel / 2) / PerPixel);
}
constexpr int fromPixels(int pixels)
{
    return pixels * PerPixel;
}

// Places a control in its parent; a negative width or height keeps the control's own size
// (labels size themselves to their caption).
void place(QWidget *control, int left, int top, int width = -1, int height = -1);

// Gives a window laid out in twips the 8-point face of the desktop's font that its places were
// measured for, so that a larger desktop font does not cut its captions; bold for the main window.
void useLayoutFont(QWidget *window, bool bold = false);

} // namespace Twips
