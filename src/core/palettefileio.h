#pragma once

#include "core/palettefile.h"
#include "core/presetrecords.h"

#include <QList>
#include <QString>

// Palette files on disk and the colour list (colors.crs) as a palette, for the list's Import and
// Export.

// Reads the palette at path. The size is checked before a byte is read, so a file over
// MaxPaletteFileSize is refused whatever it holds. On failure error says what is wrong (without
// the file's name, which the caller adds) and colors is empty.
PaletteRead readPaletteFile(const QString &path);

// Writes colors to path in format, replacing the file whole or not at all; an empty text on
// success, else the reason.
QString writePaletteFile(const QString &path, PaletteFormat format, const QList<NamedColor> &colors,
                         const QString &paletteName);

// The entries of the colour list as a palette, in list order: each name as the list shows it,
// each colour read from its field as the list's preview reads it (hexToRgb).
QList<NamedColor> presetPalette(const QList<ColorPreset> &presets);

// The colour list drops an entry without a name when it saves; a palette's colour without one (or
// with spaces only) is named after its colour code, "#1E90FF", so that the import keeps it.
QList<NamedColor> nameUnnamedColors(QList<NamedColor> colors);
