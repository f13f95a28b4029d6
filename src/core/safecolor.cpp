/*
 * Rounds components to the nearest web-safe step and builds the cell colours of the palette
 * picture in grid order, light grey first.
 */
#include "safecolor.h"

#include <cmath>

uint8_t safeValue(uint8_t v)
{
    // For example, 128 / 51 + 0.5 = 3.01 gives 3 × 51 = 153, and 25 gives 0.99, which rounds down
    // to 0.
    return uint8_t(int(std::floor(v / 51.0 + 0.5)) * 51);
}

std::array<uint32_t, SafePaletteCellCount> safePaletteCells()
{
    std::array<uint32_t, SafePaletteCellCount> cells{};
    size_t next = 0;
    cells[next++] = 0xC0C0C0;
    for (int red = 255; red >= 0; red -= 51) {
        for (int green = 255; green >= 0; green -= 51) {
            for (int blue = 255; blue >= 0; blue -= 51) {
                const uint32_t color = uint32_t(red) << 16 | uint32_t(green) << 8 | uint32_t(blue);
                if (color == 0xFFFFFF)
                    continue;
                cells[next++] = color;
                if (color == 0xFFCC99)
                    cells[next++] = color;
            }
        }
    }
    // Grey, 215 safe colours and the repeated FFCC99 fill 217 cells, so three of the 220 are
    // padded.
    while (next < cells.size())
        cells[next++] = 0xFFFFFF;
    return cells;
}
