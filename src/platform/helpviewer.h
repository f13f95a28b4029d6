#pragma once

#include <QString>

class QWidget;

// The program's help window: one window that shows an HTML help file, switching to another file
// when asked for it. A missing file is said in the window itself.
namespace HelpViewer {
void show(const QString &helpFile, QWidget *owner);
}
