/*
 * Checks a sheet's page colours for contrast without a window, for the light scheme and for the
 * dark one when the light reading says the sheet has one. auditSheet reads the roles with
 * readStyleSheetScheme, and auditScheme builds a PageScheme from them. auditScheme fills roles the
 * sheet does not give with browser colours, composites translucent ones and runs contrastAudit. It
 * then turns each kept row into an AuditResult holding the text places of its two colours. Both
 * schemes share one TextLines, so places are lines and columns of the text given.
 */
#include "stylesheetaudit.h"

#include "core/contrastaudit.h"
#include "core/htmltags.h"

#include <algorithm>
#include <cmath>

namespace {

// color at alpha over what is under it, in sRGB as browsers composite, rounded to 8 bits.
Rgb composite(const Rgb &color, double alpha, const Rgb &under)
{
    // An alpha of 1 or more returns the colour unchanged. For example, black at 0.5 over white
    // gives 255 × 0.5 = 127.5 per channel, rounded to 128.
    if (alpha >= 1)
        return color;
    const auto channel = [alpha](int top, int bottom) { return int(std::lround(top * alpha + bottom * (1 - alpha))); };
    return {channel(color.red, under.red), channel(color.green, under.green), channel(color.blue, under.blue)};
}

// Declared here because auditStyleSheet and auditWebPage call it before its definition below.
StyleSheetAudit auditSheet(QStringView css, StyleSheetSyntax syntax, ContrastLevel level,
                           const QList<HtmlAttribute> &bodyAttributes);

// The browser's colours for a page that says nothing, by Element.
constexpr Rgb BrowserColors[] = {Rgb{0, 0, 0},    Rgb{0, 0, 0xEE}, Rgb{0x55, 0x1A, 0x8B},
                                 Rgb{0xFF, 0, 0}, Rgb{0, 0, 0xEE}, Rgb{0xFF, 0xFF, 0xFF}};

// Chooses the reported pair by element and by check; Text and BG both fall through to
// AuditPair::Text.
AuditPair pairOf(const ContrastRow &row)
{
    const bool againstText = row.check == ContrastCheck::AgainstText;
    switch (row.element) {
    case Element::Link:
        return againstText ? AuditPair::LinkText : AuditPair::Link;
    case Element::Vlink:
        return againstText ? AuditPair::VisitedText : AuditPair::Visited;
    case Element::Alink:
        return againstText ? AuditPair::ActiveText : AuditPair::Active;
    case Element::Hover:
        return againstText ? AuditPair::HoverText : AuditPair::Hover;
    case Element::Text:
    case Element::BG:
        break;
    }
    return AuditPair::Text;
}

void auditScheme(const SchemeReading &reading, ColorScheme scheme, ContrastLevel level, const TextLines &lines,
                 QList<AuditResult> &results)
{
    // BrowserColors is indexed by size_t(role), so a role the sheet does not give takes the entry
    // at its enum position.
    PageScheme page;
    for (Element role : AllElements)
        page[role].color = reading.color(role).value_or(BrowserColors[size_t(role)]);
    // A hovered link keeps the link's colour where nothing says otherwise.
    if (!reading.color(Element::Hover) && reading.color(Element::Link))
        page.hover.color = *reading.color(Element::Link);
    // Runs after the defaults and the hover fallback, so a role that inherits the text takes the
    // text's final colour over both.
    for (Element role : AllElements) {
        if (reading.inheritsText[size_t(role)])
            page[role].color = page.text.color;
    }
    const HoverRule hover = reading.hover.value_or(HoverRule{});
    // A translucent colour shows what is under it, as a browser composites it: the background
    // over the white canvas, the text and links over the background (the hover over its own). A
    // colour taken from another role is written with that role's alpha.
    const auto alphaOf = [&](Element role) {
        // A hover that took the link's colour takes the link's alpha too, and a role that inherits
        // the text takes the text's alpha.
        if (role == Element::Hover && !reading.color(Element::Hover) && reading.color(Element::Link))
            role = Element::Link;
        return reading.alpha[size_t(reading.inheritsText[size_t(role)] ? Element::Text : role)];
    };
    // The background is composited first, over white, because the text and links are composited
    // over its result. For example, a background at alpha 0 becomes 255 per channel, and the text
    // is then measured over white.
    page.bg.color = composite(page.bg.color, reading.alpha[size_t(Element::BG)], Rgb{255, 255, 255});
    for (Element role : {Element::Text, Element::Link, Element::Vlink, Element::Alink})
        page[role].color = composite(page[role].color, alphaOf(role), page.bg.color);
    // The hover goes over its rule's own background when it has one, else over the composited page
    // background.
    page.hover.color =
        composite(page.hover.color, alphaOf(Element::Hover), hover.background.value_or(page.bg.color));

    // Gives where a role's colour is written. That is the first token of its value, or the value's
    // start when the value is empty. Failing that, it is the role's body attribute, or an empty
    // TextPlace when the colour is known without a place. It is nullopt when the colour is the
    // browser's.
    const auto placeOf = [&](Element role) -> std::optional<TextPlace> {
        const std::optional<RoleSource> &source = reading.givenBy(role);
        // Where the colour itself is written: through var() and SCSS variables, their definition.
        if (source)
            return lines.placeOf(source->value.isEmpty() ? source->valueStart : source->value.constFirst().start);
        if (reading.attributeStart[size_t(role)] >= 0)
            return lines.placeOf(reading.attributeStart[size_t(role)]);
        if (reading.color(role))
            return TextPlace{};
        return std::nullopt; // the browser's colour
    };

    for (const ContrastRow &row : contrastAudit(page, hover)) {
        const bool againstText = row.check == ContrastCheck::AgainstText;
        // A link against the text is checked only where the sheet turns its underline off; an
        // unknown underline counts as on.
        if (againstText && reading.underline[size_t(row.element)].value_or(true))
            continue;
        // Only the hover row measured on its background uses the hover rule's own background
        // instead of the page's.
        const bool ownBackground = !againstText && row.element == Element::Hover && hover.background;
        std::optional<TextPlace> foregroundPlace = placeOf(row.element);
        // A link the sheet un-underlines is told from the text by colour alone: the sheet made
        // that pair, in its browser's colours too.
        if (againstText && !foregroundPlace && reading.underlineStart[size_t(row.element)] >= 0)
            foregroundPlace = lines.placeOf(reading.underlineStart[size_t(row.element)]);
        std::optional<TextPlace> backgroundPlace;
        if (againstText)
            backgroundPlace = placeOf(Element::Text);
        else if (ownBackground)
            backgroundPlace = reading.hoverBackgroundStart >= 0
                                  ? std::optional(lines.placeOf(reading.hoverBackgroundStart))
                                  : std::optional(TextPlace{});
        else
            backgroundPlace = placeOf(Element::BG);
        // With neither place, both colours are the browser's, a pair the sheet does not make, so
        // the row is left out.
        if (!foregroundPlace && !backgroundPlace)
            continue;

        AuditResult result;
        result.scheme = scheme;
        result.pair = pairOf(row);
        result.foreground = page[row.element].color;
        // The reported background is the one the row was measured against: the text for a link
        // against the text, the hover rule's background, or the page's.
        result.background = againstText ? page.text.color : ownBackground ? *hover.background : page.bg.color;
        result.ratio = row.lowest;
        result.required = againstText ? LinkAgainstTextRatio : requiredRatio(level);
        result.pass = againstText ? row.passesAgainstText() : row.passes(level);
        result.backgroundPlace = backgroundPlace.value_or(TextPlace{});
        // The foreground's place is reported only where its inText() holds; otherwise the
        // background's place stands in, as for a browser link colour on the sheet's background.
        result.place = foregroundPlace && foregroundPlace->inText() ? *foregroundPlace : result.backgroundPlace;
        results.append(result);
    }
}

} // namespace

QString auditPairName(AuditPair pair)
{
    switch (pair) {
    case AuditPair::Text:
        return QStringLiteral("text");
    case AuditPair::Link:
        return QStringLiteral("link");
    case AuditPair::Visited:
        return QStringLiteral("visited");
    case AuditPair::Active:
        return QStringLiteral("active");
    case AuditPair::Hover:
        return QStringLiteral("hover");
    case AuditPair::LinkText:
        return QStringLiteral("link-text");
    case AuditPair::VisitedText:
        return QStringLiteral("visited-text");
    case AuditPair::ActiveText:
        return QStringLiteral("active-text");
    case AuditPair::HoverText:
        return QStringLiteral("hover-text");
    }
    // A value outside the enumerators gives an empty string.
    return {};
}

StyleSheetAudit auditStyleSheet(QStringView css, StyleSheetSyntax syntax, ContrastLevel level)
{
    // A bare sheet has no body tag, so no attributes are passed.
    return auditSheet(css, syntax, level, {});
}

StyleSheetAudit auditWebPage(QStringView html, ContrastLevel level)
{
    // A page without a body tag passes no attributes, so only its style elements give colours.
    return auditSheet(styleElementsInPlace(html), StyleSheetSyntax::Css, level,
                      bodyTagAttributes(html).value_or(QList<HtmlAttribute>{}));
}

namespace {

StyleSheetAudit auditSheet(QStringView css, StyleSheetSyntax syntax, ContrastLevel level,
                           const QList<HtmlAttribute> &bodyAttributes)
{
    StyleSheetAudit audit;
    // Built once and used for both schemes, so both report places in the same lines.
    const TextLines lines(css);
    const SchemeReading light = readStyleSheetScheme(css, syntax, ColorScheme::Light, bodyAttributes, true);
    auditScheme(light, ColorScheme::Light, level, lines, audit.results);
    bool anyColor =
        std::any_of(light.colors.cbegin(), light.colors.cend(), [](const auto &c) { return c.has_value(); });
    // The dark scheme is read and audited only where the light reading finds one, and its rows
    // follow the light ones in results.
    if (light.hasDarkScheme) {
        const SchemeReading dark = readStyleSheetScheme(css, syntax, ColorScheme::Dark, bodyAttributes, true);
        auditScheme(dark, ColorScheme::Dark, level, lines, audit.results);
        anyColor = anyColor ||
                   std::any_of(dark.colors.cbegin(), dark.colors.cend(), [](const auto &c) { return c.has_value(); });
    }
    // True only when neither scheme's reading has any role colour.
    audit.noPageColors = !anyColor;
    return audit;
}

} // namespace
