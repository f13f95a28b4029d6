#pragma once

#include <array>
#include <cstdint>

// The web-safe palette: the 216 colours whose red, green and blue are each one of 0, 51, 102,
// 153, 204 and 255 (hexadecimal 00, 33, 66, 99, CC, FF).

// The safe component nearest to v (0 to 255): the integer part of v / 51 + 0.5, times 51. As 51
// is odd, no whole v lies halfway between two safe values.
uint8_t safeValue(uint8_t v);

// The palette picture: a grid of 10 columns by 22 rows of swatches on 131 by 293 pixels.
constexpr int SafePaletteColumns = 10;
constexpr int SafePaletteRows = 22;
constexpr int SafePaletteWidth = 131;
constexpr int SafePaletteHeight = 293;
constexpr int SafePaletteCellCount = SafePaletteColumns * SafePaletteRows;

// The colours of the palette's cells as 0xRRGGBB, row by row from the top left: light grey
// C0C0C0, then the safe colours in descending order of their codes from FFFFCC down to 000000
// (white leads the order but has no cell of its own there), with FFCC99 in two cells, then white
// in the three cells that are left.
std::array<uint32_t, SafePaletteCellCount> safePaletteCells();
