/*
 * Connects palette files on disk and the colour list to the in-memory palette readers and writers.
 * readPaletteFile checks the reported size and reads at most one byte past the limit. It then
 * hands the bytes to readPalette, which checks the size again. Writes go through replaceFile.
 */
#include "palettefileio.h"
#include "boundedread.h"

#include "core/colorvalue.h"
#include "core/csscolor.h"
#include "core/savefile.h"

#include <algorithm>

#include <QFile>

PaletteRead readPaletteFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return PaletteRead::failure(PaletteFormat::Unknown, file.errorString());
    // A special file (a pipe, a device) reports no size; it is read up to one byte past the limit,
    // which is enough to refuse it.
    const QString tooLarge = paletteFileSizeError(file.size());
    if (!tooLarge.isEmpty())
        return PaletteRead::failure(PaletteFormat::Unknown, tooLarge);
    // A file that reports size 0 but holds more gives MaxPaletteFileSize + 1 bytes, which
    // readPalette's own size check then refuses.
    const QByteArray bytes = readBounded(file, MaxPaletteFileSize + 1);
    if (file.error() != QFileDevice::NoError)
        return PaletteRead::failure(PaletteFormat::Unknown, file.errorString());
    return readPalette(bytes);
}

QString writePaletteFile(const QString &path, PaletteFormat format, const QList<NamedColor> &colors,
                         const QString &paletteName)
{
    return replaceFile(path, writePalette(format, colors, paletteName));
}

QList<NamedColor> presetPalette(const QList<ColorPreset> &presets)
{
    QList<NamedColor> colors;
    colors.reserve(presets.size());
    for (const ColorPreset &preset : presets) {
        int16_t red, green, blue;
        hexToRgb(preset.color(), red, green, blue);
        // The int16_t channels are clamped so that an out-of-range value cannot leave 0..255 in
        // the Rgb.
        colors.append({preset.name(), Rgb{std::clamp<int>(red, 0, 255), std::clamp<int>(green, 0, 255),
                                          std::clamp<int>(blue, 0, 255)}});
    }
    return colors;
}

QList<NamedColor> nameUnnamedColors(QList<NamedColor> colors)
{
    for (NamedColor &entry : colors) {
        if (entry.name.trimmed().isEmpty())
            entry.name = u'#' + hexDigits(entry.color);
    }
    return colors;
}
