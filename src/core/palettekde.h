#pragma once

#include "core/palettetypes.h"

// KDE colour palettes, the files of ~/.config/colors/: UTF-8 text
//   KDE RGB Palette
//   #Harbour
//   255 128 0 Orange
// The first line is "KDE RGB Palette". Lines starting with "#" hold the palette's description;
// the first one that is not empty is taken as its name. Blank lines are skipped; every other
// line is a colour line "R G B name" (see PaletteText::colorLine) or an error.

PaletteRead readKdePalette(QByteArrayView bytes);

// As KDE writes its own: the header, "#" and the palette's name, then one line a colour with
// single spaces between the numbers and the name (none when the name is empty). LF line ends;
// names on one line, trimmed (PaletteText::oneLine).
QByteArray writeKdePalette(const QList<NamedColor> &colors, const QString &paletteName);
