/*
 * Chooses a palette format from a file's content and passes reading and writing to the per-format
 * functions. readPalette refuses an oversized input first, then lets detectPaletteFormat pick the
 * reader; writePalette only switches on the format the caller gives.
 */
#include "palettefile.h"

#include "core/palettease.h"
#include "core/palettecss.h"
#include "core/palettegimp.h"
#include "core/palettekde.h"
#include "core/palettetext.h"
#include <QCoreApplication>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(PaletteFile)
};

} // namespace

QString paletteFileSizeError(qint64 size)
{
    if (size <= MaxPaletteFileSize)
        return {};
    // The limit is shown in MiB by shifting out 20 bits: 16 × 1024 × 1024 >> 20 is 16.
    return Text::tr("the file is larger than %1 MiB, more than any palette").arg(MaxPaletteFileSize >> 20);
}

PaletteFormat detectPaletteFormat(QByteArrayView bytes)
{
    // The binary signature is tested on the raw bytes, before any decoding to text.
    if (bytes.startsWith("ASEF"))
        return PaletteFormat::Ase;
    const QString text = PaletteText::decode(bytes);
    const qsizetype lineEnd = text.indexOf(u'\n');
    // Only the first line is compared for GIMP and KDE; a file without a newline is its own first
    // line.
    const QStringView first = QStringView(text).first(lineEnd < 0 ? text.size() : lineEnd);
    if (first.startsWith(QLatin1String("GIMP Palette")))
        return PaletteFormat::Gimp;
    if (first.trimmed() == QLatin1String("KDE RGB Palette"))
        return PaletteFormat::Kde;
    // CSS is tried last and searches the whole text, so a GIMP or KDE palette is never taken as a
    // style sheet even if it holds "--name:".
    if (hasCssCustomProperty(text))
        return PaletteFormat::Css;
    return PaletteFormat::Unknown;
}

PaletteRead readPalette(QByteArrayView bytes)
{
    const QString tooLarge = paletteFileSizeError(bytes.size());
    if (!tooLarge.isEmpty())
        return PaletteRead::failure(PaletteFormat::Unknown, tooLarge);
    switch (detectPaletteFormat(bytes)) {
    case PaletteFormat::Gimp:
        return readGimpPalette(bytes);
    case PaletteFormat::Kde:
        return readKdePalette(bytes);
    case PaletteFormat::Ase:
        return readAsePalette(bytes);
    case PaletteFormat::Css:
        return readCssPalette(bytes);
    case PaletteFormat::Unknown:
        break;
    }
    return PaletteRead::failure(PaletteFormat::Unknown,
                                Text::tr("not a palette this program reads (GIMP or KDE palette, Adobe Swatch "
                                         "Exchange, or CSS custom properties)"));
}

QByteArray writePalette(PaletteFormat format, const QList<NamedColor> &colors, const QString &paletteName)
{
    switch (format) {
    case PaletteFormat::Gimp:
        return writeGimpPalette(colors, paletteName);
    case PaletteFormat::Kde:
        return writeKdePalette(colors, paletteName);
    case PaletteFormat::Ase:
        return writeAsePalette(colors);
    case PaletteFormat::Css:
        return writeCssPalette(colors, paletteName);
    case PaletteFormat::Unknown:
        break;
    }
    return {};
}
