#include "windowflags.h"

#include <QWidget>

namespace {

// Changing a flag makes Qt hide the window (it is created anew by the window system); a window
// that was shown is shown again, in its place.
void setWindowFlagKeepingShown(QWidget *window, Qt::WindowType flag, bool on)
{
    if (window->windowFlags().testFlag(flag) == on)
        return;
    const bool shown = window->isVisible();
    window->setWindowFlag(flag, on);
    if (shown)
        window->show();
}

} // namespace

void setTopmost(QWidget *window, bool onTop)
{
    setWindowFlagKeepingShown(window, Qt::WindowStaysOnTopHint, onTop);
}

int16_t enableCloseButton(QWidget *window, bool enable)
{
    if (!window || !window->isWindow())
        return -1;
    // The flags ask the window manager to leave out the close function as well as its box.
    setWindowFlagKeepingShown(window, Qt::CustomizeWindowHint, true);
    setWindowFlagKeepingShown(window, Qt::WindowCloseButtonHint, enable);
    return 0;
}

bool closeButtonDisabled(const QWidget *window)
{
    return window->windowFlags().testFlag(Qt::CustomizeWindowHint) &&
           !window->windowFlags().testFlag(Qt::WindowCloseButtonHint);
}
