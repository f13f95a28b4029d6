#include "palettefileio.h"
#include "boundedread.h"

#include "core/colorvalue.h"
#include "core/csscolor.h"
#include "core/savefile.h"

#include <algorithm>

#include <QFile>

PaletteRead ReadPaletteFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return PaletteRead::failure(PaletteFormat::Unknown, file.errorString());
    // A special file (a pipe, a device) reports no size; it is read up to one byte past the limit,
    // which is enough to refuse it.
    const QString tooLarge = PaletteFileSizeError(file.size());
    if (!tooLarge.isEmpty())
        return PaletteRead::failure(PaletteFormat::Unknown, tooLarge);
    const QByteArray bytes = ReadBounded(file, MaxPaletteFileSize + 1);
    if (file.error() != QFileDevice::NoError)
        return PaletteRead::failure(PaletteFormat::Unknown, file.errorString());
    return ReadPalette(bytes);
}

QString WritePaletteFile(const QString &path, PaletteFormat format, const QList<NamedColor> &colors,
                         const QString &paletteName)
{
    return ReplaceFile(path, WritePalette(format, colors, paletteName));
}

QList<NamedColor> PresetPalette(const QList<ColorPreset> &presets)
{
    QList<NamedColor> colors;
    colors.reserve(presets.size());
    for (const ColorPreset &preset : presets) {
        int16_t red, green, blue;
        HexToRGB(preset.color(), red, green, blue);
        colors.append({preset.name(), Rgb{std::clamp<int>(red, 0, 255), std::clamp<int>(green, 0, 255),
                                          std::clamp<int>(blue, 0, 255)}});
    }
    return colors;
}

QList<NamedColor> NameUnnamedColors(QList<NamedColor> colors)
{
    for (NamedColor &entry : colors) {
        if (entry.name.trimmed().isEmpty())
            entry.name = u'#' + HexDigits(entry.color);
    }
    return colors;
}
