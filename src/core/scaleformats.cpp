/*
 * Builds a colour scale's light colours and, when a dark background is given, its dark colours
 * through makeScale, then writes the scale as JSON, CSS custom properties, a Tailwind theme or
 * design tokens. Every writer walks scale.steps by index and reads light[i] and dark[i] beside it,
 * so each colour list must hold one entry per step, in step order. The CSS and Tailwind texts
 * share withDark and differ only in the opening selector and the variable prefix. An empty dark
 * list stands for "no dark background", and each writer tests it to leave out every dark part.
 */
#include "scaleformats.h"

#include "core/csscolor.h"
#include "core/designtokens.h"
#include "core/jsontext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

// A step without a colour gives null here, and also in ratioValue, so the JSON still keeps one
// entry per step.
QJsonValue hexValue(const ScaleColor &color)
{
    return color.color ? QJsonValue(u'#' + hexDigits(*color.color)) : QJsonValue(QJsonValue::Null);
}

QJsonValue ratioValue(const ScaleColor &color)
{
    // The ratio is dropped along with a missing colour, because a ratio without its colour means
    // nothing to a reader.
    return color.color ? QJsonValue(color.ratio) : QJsonValue(QJsonValue::Null);
}

// "  --NAME-STEP: #hex;" lines, a comment for a step without a colour.
QString declarations(const ColorScale &scale, const QList<ScaleColor> &colors, const QString &prefix,
                     const QString &indent)
{
    // colors is indexed by step, so it must be at least as long as scale.steps.
    QString text;
    for (qsizetype i = 0; i < scale.steps.size(); ++i) {
        const ScaleStep &step = scale.steps[i];
        // A step with no colour becomes a CSS comment instead of a declaration, so the variable
        // stays undefined and the reason shows in the text.
        if (const std::optional<Rgb> &color = colors[i].color)
            text += QStringLiteral("%1%2-%3: %4;\n")
                        .arg(indent, prefix, step.name, formatCssColor(*color, ColorNotation::Hex));
        else
            text += QStringLiteral("%1/* %2-%3: no colour of this hue reaches %4:1 */\n")
                        .arg(indent, prefix, step.name, formatCssNumber(step.target, 2));
    }
    return text;
}

QString withDark(const ColorScale &scale, const QString &opening, const QString &prefix)
{
    // The light values go in the opening block at two spaces of indentation. The dark ones are
    // nested in the media query and :root at four spaces, so the dark block is always :root
    // whatever the opening.
    QString text = opening + QStringLiteral(" {\n") + declarations(scale, scale.light, prefix, QStringLiteral("  ")) +
                   QStringLiteral("}\n");
    if (!scale.dark.isEmpty()) {
        text += QStringLiteral("\n@media (prefers-color-scheme: dark) {\n  :root {\n") +
                declarations(scale, scale.dark, prefix, QStringLiteral("    ")) + QStringLiteral("  }\n}\n");
    }
    return text;
}

// The steps in the scale's order, as the CSS and Tailwind outputs list them (a QJsonObject would
// sort them as text: 1, 10, 11, 2 ...).
OrderedJsonObject tokenGroup(const ColorScale &scale, const QList<ScaleColor> &colors)
{
    OrderedJsonObject group;
    group.insert(QStringLiteral("$type"), QStringLiteral("color"));
    for (qsizetype i = 0; i < scale.steps.size(); ++i) {
        const std::optional<Rgb> &color = colors[i].color;
        // Unlike the JSON, which writes null, the tokens leave a colourless step out entirely.
        if (!color)
            continue;
        group.insert(scale.steps[i].name, QJsonObject{{QStringLiteral("$value"), designTokenColor(*color)}});
    }
    return group;
}

} // namespace

bool isScaleName(const QString &name)
{
    // The pattern is built once, and its anchors make it match the whole name: "brand-2" passes,
    // "2brand" and "brand 2" do not.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z][A-Za-z0-9_-]*$"));
    return pattern.match(name).hasMatch();
}

ColorScale buildColorScale(const Rgb &key, const Rgb &background, const std::optional<Rgb> &darkBackground,
                           const QList<ScaleStep> &steps)
{
    // dark stays empty without a dark background, and every writer relies on that emptiness.
    ColorScale scale{key, background, darkBackground, steps, makeScale(key, background, steps), {}};
    if (darkBackground)
        scale.dark = makeScale(key, *darkBackground, steps);
    return scale;
}

QByteArray scaleJson(const ColorScale &scale)
{
    QJsonArray steps;
    for (qsizetype i = 0; i < scale.steps.size(); ++i) {
        QJsonObject step{
            {QStringLiteral("name"), scale.steps[i].name},
            {QStringLiteral("target"), scale.steps[i].target},
            {QStringLiteral("hex"), hexValue(scale.light[i])},
            {QStringLiteral("ratio"), ratioValue(scale.light[i])},
        };
        if (!scale.dark.isEmpty()) {
            step.insert(QStringLiteral("dark"), QJsonObject{{QStringLiteral("hex"), hexValue(scale.dark[i])},
                                                            {QStringLiteral("ratio"), ratioValue(scale.dark[i])}});
        }
        steps.append(step);
    }
    QJsonObject root{
        {QStringLiteral("key"), u'#' + hexDigits(scale.key)},
        {QStringLiteral("background"), u'#' + hexDigits(scale.background)},
        {QStringLiteral("steps"), steps},
    };
    if (scale.darkBackground)
        root.insert(QStringLiteral("darkBackground"), u'#' + hexDigits(*scale.darkBackground));
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

QString scaleCss(const ColorScale &scale, const QString &name)
{
    // The prefix and the step name give variables such as "--brand-500".
    return withDark(scale, QStringLiteral(":root"), QStringLiteral("--") + name);
}

QString scaleTailwind(const ColorScale &scale, const QString &name)
{
    return withDark(scale, QStringLiteral("@theme"), QStringLiteral("--color-") + name);
}

QByteArray scaleTokens(const ColorScale &scale, const QString &name)
{
    OrderedJsonObject root;
    root.insert(name, tokenGroup(scale, scale.light));
    // The dark group's name is the scale's name followed by "-dark".
    if (!scale.dark.isEmpty())
        root.insert(name + QStringLiteral("-dark"), tokenGroup(scale, scale.dark));
    return root.toJson();
}
