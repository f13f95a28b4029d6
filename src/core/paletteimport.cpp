#include "paletteimport.h"

#include "core/csscolor.h"

QList<ColorPreset> PaletteColorPresets(const QList<NamedColor> &colors)
{
    QList<ColorPreset> presets;
    presets.reserve(colors.size());
    for (const NamedColor &entry : colors) {
        ColorPreset preset;
        preset.setName(entry.name);
        preset.setColor(HexDigits(entry.color));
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
