#pragma once

#include <QString>
#include <QtGlobal>

class QWidget;

// The program's help window: one window that shows an HTML help file, switching to another file
// when asked for it. A missing file, or one larger than MaxHelpFileBytes, is said in the window
// itself. Escape or Ctrl+W closes it.
namespace HelpViewer {
// The help the program ships takes a few tens of kilobytes.
constexpr qint64 MaxHelpFileBytes = 4 * 1024 * 1024;
void show(const QString &helpFile, QWidget *owner);
}
