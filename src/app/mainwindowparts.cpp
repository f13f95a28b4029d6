/*
 * Sets the main window's size in twips, passing the geometry the visible menu bar's height, or
 * zero while it is hidden.
 */
#include "mainwindowparts.h"

#include "platform/twipsgeometry.h"

#include <QMainWindow>
#include <QMenuBar>

void SetWindowSizeInTwips(const MainWindowParts &parts, int width, int height)
{
    const QMenuBar *bar = parts.window->menuBar();
    parts.geometry->setSize(width, height, bar->isHidden() ? 0 : bar->sizeHint().height());
}
