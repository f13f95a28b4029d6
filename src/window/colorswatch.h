#pragma once

#include <QColor>
#include <QPixmap>

// A small swatch of a colour for a list or table row, framed so that a colour near the row's
// background still shows its edge.
QPixmap ColorSwatch(const QColor &color);
