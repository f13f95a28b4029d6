#pragma once

#include "core/palettetypes.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

// Palette files of other programs, read into and written from a list of named colours. Readers
// take the file's bytes and writers give them, so nothing here touches the disk; the formats
// live in palettegimp.h, palettekde.h, palettease.h and palettecss.h.

// No palette comes near this size, so a larger file is refused before it is read: 16 MiB.
constexpr qint64 MaxPaletteFileSize = 16 * 1024 * 1024;

// Empty when a file of size bytes may be read (up to MaxPaletteFileSize included), else a
// message for the user.
QString paletteFileSizeError(qint64 size);

// The format by the file's content, not its name: the ASE signature, the first line of a GIMP
// or KDE palette (after a UTF-8 byte order mark), or a CSS custom property declaration.
PaletteFormat detectPaletteFormat(QByteArrayView bytes);

// Reads a palette of any format detectPaletteFormat recognises; an unknown format, a file over
// MaxPaletteFileSize and a damaged file are errors.
PaletteRead readPalette(QByteArrayView bytes);

// The file's bytes for colors in format; paletteName goes where the format keeps a palette name
// (GIMP Name:, KDE description, CSS comment) and is dropped by ASE. Unknown gives no bytes.
QByteArray writePalette(PaletteFormat format, const QList<NamedColor> &colors, const QString &paletteName);
