#pragma once

#include "core/rgb.h"

#include <QList>
#include <QString>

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
