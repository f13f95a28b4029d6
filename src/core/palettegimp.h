#pragma once

#include "core/palettetypes.h"

// GIMP palettes (.gpl), UTF-8 text:
//   GIMP Palette
//   Name: Harbour
//   Columns: 4
//   #
//   255 128   0	Orange
// The first line starts with "GIMP Palette". "Name:" gives the palette's name; "Columns:" only
// lays out GIMP's view and is not kept; lines starting with "#" and blank lines are skipped;
// every other line is a colour line "R G B name" (see PaletteText::colorLine) or an error.
// Lines may end in LF or CR LF.

PaletteRead readGimpPalette(QByteArrayView bytes);

// As GIMP writes its own: the header, "Name:" (left out for an empty name), "#", then one line
// a colour, each number right-aligned in three places and a tab before the name (none when the
// name is empty). LF line ends; names on one line, trimmed (PaletteText::oneLine).
QByteArray writeGimpPalette(const QList<NamedColor> &colors, const QString &paletteName);
