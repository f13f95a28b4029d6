#pragma once

#include "core/rgb.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

// Palette files of other programs, read into and written from a list of named colours. Readers
// take the file's bytes and writers give them, so nothing here touches the disk; the formats
// live in palettegimp.h, palettekde.h, palettease.h and palettecss.h.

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

// No palette comes near this size, so a larger file is refused before it is read: 16 MiB.
constexpr qint64 MaxPaletteFileSize = 16 * 1024 * 1024;

// Empty when a file of size bytes may be read (up to MaxPaletteFileSize included), else a
// message for the user.
QString PaletteFileSizeError(qint64 size);

// The format by the file's content, not its name: the ASE signature, the first line of a GIMP
// or KDE palette (after a UTF-8 byte order mark), or a CSS custom property declaration.
PaletteFormat DetectPaletteFormat(QByteArrayView bytes);

// Reads a palette of any format DetectPaletteFormat recognises; an unknown format, a file over
// MaxPaletteFileSize and a damaged file are errors.
PaletteRead ReadPalette(QByteArrayView bytes);

// The file's bytes for colors in format; paletteName goes where the format keeps a palette name
// (GIMP Name:, KDE description, CSS comment) and is dropped by ASE. Unknown gives no bytes.
QByteArray WritePalette(PaletteFormat format, const QList<NamedColor> &colors, const QString &paletteName);
