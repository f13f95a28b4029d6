/*
 * Turns a palette's colours into colour-list records, and previews the stored names by building
 * those same records and reading each name back.
 */
#include "paletteimport.h"

#include "core/csscolor.h"

QList<ColorPreset> paletteColorPresets(const QList<NamedColor> &colors)
{
    QList<ColorPreset> presets;
    presets.reserve(colors.size());
    for (const NamedColor &entry : colors) {
        ColorPreset preset;
        preset.setName(entry.name);
        preset.setColor(hexDigits(entry.color));
        presets.append(preset);
    }
    return presets;
}

QStringList storedPaletteNames(const QList<NamedColor> &colors)
{
    QStringList names;
    // Reading back through name() gives the cut, code-page name the list will hold, not the
    // palette's own text.
    for (const ColorPreset &preset : paletteColorPresets(colors))
        names.append(preset.name());
    return names;
}
