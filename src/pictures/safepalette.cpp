/*
 * Paints the web-safe palette into an RGB32 picture, one filled rectangle per cell, taking the
 * cell colours from safePaletteCells row by row.
 */
#include "safepalette.h"
#include "core/safecolor.h"

#include <QPainter>

QImage safeColorsPicture()
{
    QImage picture(SafePaletteWidth, SafePaletteHeight, QImage::Format_RGB32);
    QPainter painter(&picture);
    const auto cells = safePaletteCells();
    for (int row = 0; row < SafePaletteRows; ++row) {
        // Integer division of the running index places each edge, so each cell starts where the
        // one before it ended. Cell sizes differ by at most one pixel, and the last edge lands
        // exactly on the picture's height.
        const int top = row * SafePaletteHeight / SafePaletteRows;
        const int bottom = (row + 1) * SafePaletteHeight / SafePaletteRows;
        for (int column = 0; column < SafePaletteColumns; ++column) {
            const int left = column * SafePaletteWidth / SafePaletteColumns;
            const int right = (column + 1) * SafePaletteWidth / SafePaletteColumns;
            painter.fillRect(left, top, right - left, bottom - top,
                             QColor::fromRgb(cells[size_t(row * SafePaletteColumns + column)]));
        }
    }
    return picture;
}
