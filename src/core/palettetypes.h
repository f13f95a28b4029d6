#pragma once

#include "core/rgb.h"

#include <QList>
#include <QString>
#include <QtGlobal>

// The values every palette format reads and writes (see palettefile.h for reading any of them).

struct NamedColor
{
    QString name; // as the file holds it, of any length; empty when the file names none
    Rgb color;

    bool operator==(const NamedColor &) const = default;
};

enum class PaletteFormat {
    Unknown,
    Gimp, // GIMP palette (.gpl)
    Kde,  // KDE colour palette, as in ~/.config/colors/ (no extension)
    Ase,  // Adobe Swatch Exchange (.ase)
    Css,  // CSS custom properties (.css)
};

// The formats a palette is written in, in the order the export dialog lists them: the file type's
// name (translated in the "PaletteFormat" context) and its pattern. The import lists the same
// types after "All Files" (a file is read by its content, whatever its name). To add a format: a
// value above, a row here, its reader and writer in palettefile.h, and their tests.
struct PaletteFormatRow
{
    PaletteFormat format;
    const char *typeName;
    const char *pattern; // "*.*" for a format whose files have no extension of their own
};
inline constexpr PaletteFormatRow PaletteFormats[] = {
    {PaletteFormat::Gimp, QT_TRANSLATE_NOOP("PaletteFormat", "GIMP Palette"), "*.gpl"},
    {PaletteFormat::Kde, QT_TRANSLATE_NOOP("PaletteFormat", "KDE Color Palette"), "*.*"},
    {PaletteFormat::Ase, QT_TRANSLATE_NOOP("PaletteFormat", "Adobe Swatch Exchange"), "*.ase"},
    {PaletteFormat::Css, QT_TRANSLATE_NOOP("PaletteFormat", "CSS Custom Properties"), "*.css"},
};

// What reading gives. On failure, error is a message naming what is wrong (in a text format
// with its line number, counted from 1) and colors is empty: nothing half-read is returned. The
// caller adds the file's name.
struct PaletteRead
{
    PaletteFormat format = PaletteFormat::Unknown;
    QString paletteName;      // the palette's own name where the format holds one, else empty
    QList<NamedColor> colors; // in file order, duplicates kept
    int skipped = 0;          // colours left out because no RGB value can be given (CMYK, LAB)
    QString error;

    static PaletteRead failure(PaletteFormat format, const QString &message)
    {
        PaletteRead read;
        read.format = format;
        read.error = message;
        return read;
    }
};
