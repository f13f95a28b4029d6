#pragma once

#include "core/palettefile.h"
#include "core/presetrecords.h"

#include <QList>
#include <QStringList>

// Taking a palette's colours into the colour list (colors.crs).

// One record a colour, in the palette's order, duplicates kept: the name cut to 20 characters
// or filled with spaces, a character Windows-1252 cannot hold stored as "?" (ColorPreset::setName);
// the colour as six upper-case hexadecimal digits, as the list writes its own.
QList<ColorPreset> paletteColorPresets(const QList<NamedColor> &colors);

// The names as the colour list will show them once stored, for a preview before the import:
// what paletteColorPresets stores, without trailing spaces.
QStringList storedPaletteNames(const QList<NamedColor> &colors);
