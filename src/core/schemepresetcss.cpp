/*
 * Writes each saved scheme as a commented :root block of its five page colours. Every colour field
 * is read through hexToRgb, and the components are clamped to 0–255 before they are formatted in
 * the chosen notation.
 */
#include "schemepresetcss.h"

#include "core/colorvalue.h"
#include "core/pageproperties.h"

#include <algorithm>

namespace {

// As the program reads a colour field everywhere else (hexToRgb), so the exported colours are the
// ones the Schemes menu gives the page.
Rgb fieldColor(const QByteArray &field)
{
    int16_t red, green, blue;
    hexToRgb(colorFieldText(field), red, green, blue);
    // hexToRgb fills signed 16-bit values, so clamping keeps each component within 0–255 for
    // formatCssColor.
    return {std::clamp<int>(red, 0, 255), std::clamp<int>(green, 0, 255), std::clamp<int>(blue, 0, 255)};
}

} // namespace

QString schemePresetsCss(const QList<SchemePreset> &schemes, ColorNotation notation)
{
    QStringList blocks;
    for (const SchemePreset &scheme : schemes) {
        QString name = scheme.name();
        while (name.contains(QLatin1String("*/")))
            name.replace(QLatin1String("*/"), QLatin1String("* /"));
        QString block = QStringLiteral("/* %1 */\n:root {\n").arg(name);
        const std::pair<Element, const QByteArray &> fields[] = {
            {Element::BG, scheme.bg},       {Element::Text, scheme.text},   {Element::Link, scheme.link},
            {Element::Vlink, scheme.vlink}, {Element::Alink, scheme.alink},
        };
        for (const auto &[element, field] : fields) {
            block += QStringLiteral("  --%1: %2;\n")
                         .arg(pagePropertyName(element), formatCssColor(fieldColor(field), notation));
        }
        blocks.append(block + QStringLiteral("}\n"));
    }
    // Each block ends with a line end, so joining with another gives one blank line between
    // blocks, and no schemes gives an empty text.
    return blocks.join(u'\n');
}
