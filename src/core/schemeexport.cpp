/*
 * Turns a page scheme and its hover rule into text for one of four export formats, chosen in
 * exportScheme. The CSS and Tailwind writers share propertyLines. It walks PagePropertyOrder and
 * writes one custom property per page colour, plus the hover colour and hover background only when
 * a hover rule is passed. The dark block passes none, so it repeats just the page colours. The
 * custom-properties writer then adds rules that read those variables through var(), and appends
 * the dark block when the options carry a dark scheme. Design tokens use the same names without
 * their "page-" part.
 */
#include "schemeexport.h"

#include "core/designtokens.h"
#include "core/pageproperties.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace {

// A path as a quoted CSS string: quotes and backslashes escaped, control characters (which a
// string cannot hold as they are) as hexadecimal escapes.
QString cssString(const QString &text)
{
    // A quote or backslash gets a backslash: a"b becomes "a\"b". A control character becomes a hex
    // escape followed by a space, tab giving "\9 ". The space ends the escape, so a hex digit
    // after it is not read as part of the code.
    QString quoted = QStringLiteral("\"");
    for (QChar c : text) {
        if (c == u'"' || c == u'\\')
            quoted += u'\\' + QString(c);
        else if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            quoted += QStringLiteral("\\%1 ").arg(c.unicode(), 0, 16);
        else
            quoted += c;
    }
    return quoted + u'"';
}

// "  --<prefix>page-bg: #ffffff;" and so on, one line for each page colour (and the hover colour and
// the hover rule's background when a hover rule is given), each line indented by indent.
QString propertyLines(const PageScheme &scheme, const HoverRule *hover, const QString &prefix, ColorNotation notation,
                      const QString &indent)
{
    QString lines;
    const auto line = [&](const QString &name, const Rgb &color) {
        lines +=
            indent + prefix + name + QStringLiteral(": ") + formatCssColor(color, notation) + QStringLiteral(";\n");
    };
    // The hover colour is kept in scheme.hover, not behind the element lookup, so it is read on
    // its own and only when a hover rule is given.
    for (Element element : PagePropertyOrder) {
        if (element != Element::Hover)
            line(pagePropertyName(element), scheme[element].color);
        else if (hover)
            line(pagePropertyName(element), scheme.hover.color);
    }
    // The hover background is written only when the rule has one, so --page-hover-bg is absent
    // otherwise.
    if (hover && hover->background)
        line(hoverBackgroundPropertyName(), *hover->background);
    return lines;
}

QString darkBlock(const PageScheme &dark, const QString &prefix, ColorNotation notation)
{
    return QStringLiteral("\n@media (prefers-color-scheme: dark) {\n  :root {\n") +
           propertyLines(dark, nullptr, prefix, notation, QStringLiteral("    ")) + QStringLiteral("  }\n}\n");
}

QString rule(const QString &selector, const QStringList &declarations)
{
    QString text = selector + QStringLiteral(" {\n");
    for (const QString &declaration : declarations)
        text += QStringLiteral("  ") + declaration + QStringLiteral(";\n");
    return text + QStringLiteral("}\n");
}

QString customProperties(const PageScheme &scheme, const HoverRule &hover, const QString &picturePath,
                         const ExportOptions &options)
{
    // Maps a property name to its var() reference, e.g. "page-bg" to "var(--page-bg)", matching
    // the "--" prefix that propertyLines writes.
    const auto var = [](const QString &name) { return QStringLiteral("var(--%1)").arg(name); };

    QStringList body = {QStringLiteral("background-color: ") + var(pagePropertyName(Element::BG)),
                        QStringLiteral("color: ") + var(pagePropertyName(Element::Text))};
    // The picture's url appears only for a non-empty path.
    if (!picturePath.isEmpty())
        body.append(QStringLiteral("background-image: url(%1)").arg(cssString(picturePath)));

    QStringList hoverRule = {QStringLiteral("color: ") + var(pagePropertyName(Element::Hover))};
    if (hover.background)
        hoverRule.append(QStringLiteral("background-color: ") + var(hoverBackgroundPropertyName()));
    if (hover.bold)
        hoverRule.append(QStringLiteral("font-weight: bold"));
    // text-decoration is written either way, so the hover rule always states the underline instead
    // of inheriting the link's decoration.
    hoverRule.append(hover.underline ? QStringLiteral("text-decoration: underline")
                                     : QStringLiteral("text-decoration: none"));

    const auto color = [&](Element element) {
        return QStringList{QStringLiteral("color: ") + var(pagePropertyName(element))};
    };
    const QStringList rules = {
        QStringLiteral(":root {\n") +
            propertyLines(scheme, &hover, QStringLiteral("--"), options.notation, QStringLiteral("  ")) +
            QStringLiteral("}\n"),
        rule(QStringLiteral("body"), body),
        rule(QStringLiteral("a:link"), color(Element::Link)),
        rule(QStringLiteral("a:visited"), color(Element::Vlink)),
        rule(QStringLiteral("a:hover"), hoverRule),
        rule(QStringLiteral("a:active"), color(Element::Alink)),
        rule(QStringLiteral("a:focus-visible"),
             {QStringLiteral("outline: 2px solid ") + var(pagePropertyName(Element::Hover))}),
    };
    // Every rule ends with a line end, so joining with another one leaves a blank line between
    // rules.
    QString text = rules.join(u'\n');
    if (options.dark)
        text += darkBlock(*options.dark, QStringLiteral("--"), options.notation);
    return text;
}

QString tailwindTheme(const PageScheme &scheme, const HoverRule &hover, const ExportOptions &options)
{
    const QString prefix = QStringLiteral("--color-");
    QString text = QStringLiteral("@theme {\n") +
                   propertyLines(scheme, &hover, prefix, options.notation, QStringLiteral("  ")) +
                   QStringLiteral("}\n");
    if (options.dark)
        text += darkBlock(*options.dark, prefix, options.notation);
    return text;
}

QString designTokens(const PageScheme &scheme, const HoverRule &hover, const ExportOptions &options)
{
    // The token's name is the property's without its "page-".
    const auto group = [](const PageScheme &colors, const HoverRule *hoverRule) {
        QJsonObject tokens{{QStringLiteral("$type"), QStringLiteral("color")}};
        for (Element element : PagePropertyOrder) {
            if (element == Element::Hover && !hoverRule)
                continue;
            // Dropping the first five characters removes "page-": "page-hover-bg" becomes
            // "hover-bg".
            tokens.insert(pagePropertyName(element).sliced(5),
                          QJsonObject{{QStringLiteral("$value"), designTokenColor(colors[element].color)}});
        }
        if (hoverRule && hoverRule->background)
            tokens.insert(hoverBackgroundPropertyName().sliced(5),
                          QJsonObject{{QStringLiteral("$value"), designTokenColor(*hoverRule->background)}});
        return tokens;
    };
    // QJsonObject keeps its keys sorted, so both the groups and the tokens inside them come out in
    // key order, not in PagePropertyOrder.
    QJsonObject document{{QStringLiteral("page"), group(scheme, &hover)}};
    if (options.dark)
        document.insert(QStringLiteral("page-dark"), group(*options.dark, nullptr));
    return QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Indented));
}

} // namespace

QString exportScheme(const PageScheme &scheme, const HoverRule &hover, const QString &picturePath,
                     const ExportOptions &options)
{
    // TailwindTheme breaks out of the switch to the return below it, so every path returns text,
    // and an out-of-range value also gives the Tailwind theme.
    switch (options.format) {
    case ExportFormat::StyleBlock:
        return styleBlock(scheme, hover);
    case ExportFormat::CustomProperties:
        return customProperties(scheme, hover, picturePath, options);
    case ExportFormat::DesignTokens:
        return designTokens(scheme, hover, options);
    case ExportFormat::TailwindTheme:
        break;
    }
    return tailwindTheme(scheme, hover, options);
}
