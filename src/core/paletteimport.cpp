#include "paletteimport.h"

QList<ColorPreset> PaletteColorPresets(const QList<NamedColor> &colors)
{
    QList<ColorPreset> presets;
    presets.reserve(colors.size());
    for (const NamedColor &entry : colors) {
        ColorPreset preset;
        preset.setName(entry.name);
        preset.setColor(QStringLiteral("%1").arg(entry.color.hex(), 6, 16, QLatin1Char('0')).toUpper());
        presets.append(preset);
    }
    return presets;
}

QStringList StoredPaletteNames(const QList<NamedColor> &colors)
{
    QStringList names;
    for (const ColorPreset &preset : PaletteColorPresets(colors))
        names.append(preset.name());
    return names;
}
