#pragma once

#include <QColor>
#include <QList>
#include <QPixmap>

// A small swatch of a colour for a list or table row or a menu item, framed so that a colour near
// the row's background still shows its edge. lines: colours drawn as short bars across it, as a
// scheme's text and link colours on its background.
QPixmap colorSwatch(const QColor &color, const QList<QColor> &lines = {});
