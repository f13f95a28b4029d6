#pragma once

#include <QImage>

// The picture of the web-safe palette, drawn from safePaletteCells: 131 by 293 pixels, each cell
// a solid swatch of 13 or 14 pixels a side, so that the cells fill the picture without gaps.
QImage safeColorsPicture();
