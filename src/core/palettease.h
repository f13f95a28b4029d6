#pragma once

#include "core/palettetypes.h"

// Adobe Swatch Exchange (.ase), binary, every number big-endian:
//   "ASEF", version 1.0 (two uint16), uint32 number of blocks, then the blocks:
//   uint16 type, uint32 length of the block's data, the data.
// A colour block (type 0x0001) holds a uint16 name length in UTF-16 code units counting the
// closing NUL, the UTF-16 name with its NUL, a four-letter model ("RGB ", "Gray", "CMYK" or
// "LAB "), its 3, 1, 4 or 3 floats, and a uint16 colour kind (0 global, 1 spot, 2 normal). A
// group start (0xC001) holds a name as a colour block does; a group end (0xC002) nothing.
//
// Reading: the number of blocks the header gives is read, bytes after them are ignored. RGB
// values 0 to 1 become round(value × 255), clamped to 0..255; a Gray value gives the same
// figure for all three channels (0 black, 1 white). CMYK and LAB colours need a colour profile
// to become RGB, so they are left out and counted in PaletteRead::skipped: the user learns
// about them instead of getting a wrong colour. The first group's name is taken as the
// palette's name; groups are otherwise flattened, and blocks of other types are skipped by their
// length. A different major version, a block or name running past its end, a missing field, an
// unknown model and a value that is not a finite number make the file an error.

PaletteRead readAsePalette(QByteArrayView bytes);

// Version 1.0, one colour block a colour, no groups (paletteName is not written): the name in
// UTF-16 (cut to 65534 code units), "RGB " and each channel as the float nearest value / 255,
// colour kind 2 (normal).
QByteArray writeAsePalette(const QList<NamedColor> &colors);
