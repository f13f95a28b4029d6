#pragma once

#include <cstdint>

class QWidget;

// Window behaviour that the window system carries in a window's flags.

// Keeps the window above the other windows of the desktop, or lets it be stacked as usual again.
void setTopmost(QWidget *window, bool onTop);

// Greys (enable false) or restores the window's close box; while it is greyed the user cannot
// close the window. Returns -1 when window is no top-level window, else 0, also when the close
// box already was as asked (nothing changes then).
int16_t enableCloseButton(QWidget *window, bool enable);

// True while the window's close box is greyed by enableCloseButton.
bool closeButtonDisabled(const QWidget *window);
