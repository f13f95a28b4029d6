#include "csscolorrewrite.h"

#include "core/colorspaces.h"
#include "core/csscolor.h"
#include "core/namedcolors.h"
#include "core/oklab.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

bool hasLetters(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

bool allUpper(QStringView text)
{
    return hasLetters(text) && std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLower(); });
}

// The hex digits for a colour in the length and case of the digits written, keeping their alpha.
QString hexDigits(QStringView written, const Rgb &color)
{
    const bool shortForm = color.red % 17 == 0 && color.green % 17 == 0 && color.blue % 17 == 0;
    QString digits = QStringLiteral("%1").arg(color.hex(), 6, 16, QLatin1Char('0'));
    const QString shortDigits = QString(digits[0]) + digits[2] + digits[4];
    if (written.size() == 3 && shortForm)
        digits = shortDigits;
    else if (written.size() == 4)
        digits = shortForm ? shortDigits + written[3] : digits + written[3] + written[3];
    else if (written.size() == 8)
        digits += written.right(2);
    return allUpper(written) ? digits.toUpper() : digits.toLower();
}

// A name of the colour, preferring the one written and then the spelling of "grey" it used; else
// six-digit hex in lower case.
QString nameOrHex(QStringView written, const Rgb &color)
{
    const bool grey = written.contains(u"grey", Qt::CaseInsensitive);
    QString chosen;
    for (const NamedColor &named : namedCssColors()) {
        if (named.rgb != color.hex())
            continue;
        const QString name = QString::fromLatin1(named.name);
        if (name.compare(written, Qt::CaseInsensitive) == 0)
            return written.toString();
        if (chosen.isEmpty() || (grey && name.contains(u"grey") && !chosen.contains(u"grey")))
            chosen = name;
    }
    if (chosen.isEmpty())
        return QStringLiteral("#%1").arg(color.hex(), 6, 16, QLatin1Char('0'));
    return allUpper(written) ? chosen.toUpper() : chosen;
}

// How a function's three components are measured: the figure 100% stands for (0 for an angle),
// and whether the colour lies in a wide space, written with the wider margins.
struct Notation
{
    std::array<double, 3> percentOf{};
    std::array<bool, 3> hue{};
    bool wide = false;
};

struct Hwb
{
    double hue, whiteness, blackness;
};

// The colour's figures in the function's own terms (percentages as figures of percent), or
// nullopt for a function this program does not write.
std::optional<std::pair<Notation, ColorTriple>> figuresOf(const QString &function, QStringView space, const Rgb &color)
{
    const double r = color.red, g = color.green, b = color.blue;
    if (function == u"rgb" || function == u"rgba")
        return std::pair{Notation{{255, 255, 255}}, ColorTriple{r, g, b}};
    const HslFigures hsl = toHsl(color);
    if (function == u"hsl" || function == u"hsla")
        return std::pair{Notation{{0, 100, 100}, {true, false, false}},
                         ColorTriple{hsl.hue, hsl.saturation, hsl.lightness}};
    if (function == u"hwb") {
        const double high = std::max({r, g, b}) / 255, low = std::min({r, g, b}) / 255;
        return std::pair{Notation{{0, 100, 100}, {true, false, false}},
                         ColorTriple{hsl.hue, low * 100, (1 - high) * 100}};
    }
    const ColorTriple xyz = rgbToXyzD65(color);
    if (function == u"lab")
        return std::pair{Notation{{100, 125, 125}, {}, true}, xyzD65ToLab(xyz)};
    if (function == u"lch")
        return std::pair{Notation{{100, 150, 0}, {false, false, true}, true}, toPolar(xyzD65ToLab(xyz))};
    const Oklab oklab = toOklab(color);
    if (function == u"oklab")
        return std::pair{Notation{{1, 0.4, 0.4}, {}, true}, ColorTriple{oklab.l, oklab.a, oklab.b}};
    if (function == u"oklch")
        return std::pair{Notation{{1, 0.4, 0}, {false, false, true}, true}, toPolar({oklab.l, oklab.a, oklab.b})};
    if (function == u"color") {
        const std::optional<CssColorSpace> named = cssColorSpaceNamed(space);
        if (!named)
            return std::nullopt;
        return std::pair{Notation{{1, 1, 1}, {}, true}, fromXyzD65(*named, xyz)};
    }
    return std::nullopt;
}

// Degrees in a hue token's unit.
double inUnit(double degrees, const QString &unit)
{
    const QString lower = unit.toLower();
    if (lower == u"grad")
        return degrees / 0.9;
    if (lower == u"rad")
        return degrees * std::numbers::pi / 180;
    if (lower == u"turn")
        return degrees / 360;
    return degrees;
}

// A component token with the figure written in its form at the given decimals.
CssToken written(const CssToken &token, double figure, double percentOf, int decimals)
{
    CssToken result = token;
    double shown = figure;
    if (token.type == CssTokenType::Percentage) {
        shown = figure / percentOf * 100;
    } else if (token.type == CssTokenType::Dimension) {
        shown = inUnit(figure, token.text);
    } else {
        result.type = CssTokenType::Number; // "none" gets a figure
        result.text.clear();
    }
    result.number = formatCssNumber(shown, decimals).toDouble();
    return result;
}

QString tokenText(const CssToken &token, int decimals)
{
    const QString number = formatCssNumber(token.number, decimals);
    if (token.type == CssTokenType::Percentage)
        return number + u'%';
    if (token.type == CssTokenType::Dimension)
        return number + token.text;
    return number;
}

// The new text of tokens[index], with a space before it where its figures would otherwise run on
// from the component written against it: "lab(30 40-20)" rewritten as -33.9 and 35.8 must not
// read "-33.935.8". (The components before it are rewritten too, as figures.)
QString separated(const QString &text, std::span<const CssToken> tokens, size_t index)
{
    const CssToken &token = tokens[index];
    const auto isFigure = [](QChar c) { return c.isDigit() || c == u'.'; };
    QString result = text;
    if (index > 0 && tokens[index - 1].end == token.start) {
        // A number runs on into figures; a dimension's unit into figures and a minus sign.
        const CssTokenType before = tokens[index - 1].type;
        if ((before == CssTokenType::Number && isFigure(text.front())) ||
            (before == CssTokenType::Dimension && (isFigure(text.front()) || text.front() == u'-')))
            result.prepend(u' ');
    }
    return result;
}

std::optional<QList<TextEdit>> rewriteFunction(std::span<const CssToken> tokens, const Rgb &color)
{
    const QString function = tokens.front().text.toLower();
    // The component tokens: the first three values, after color()'s space.
    QList<qsizetype> components;
    QStringView space;
    bool spaceSeen = function != u"color";
    for (qsizetype i = 1; i + 1 < qsizetype(tokens.size()) && components.size() < 3; ++i) {
        const CssToken &token = tokens[size_t(i)];
        if (token.type == CssTokenType::Whitespace || token.type == CssTokenType::Comma)
            continue;
        if (!spaceSeen) {
            space = token.text;
            spaceSeen = true;
            continue;
        }
        components.append(i);
    }
    const auto figures = figuresOf(function, space, color);
    if (!figures || components.size() != 3)
        return std::nullopt;
    const auto &[notation, target] = *figures;
    const double stepMargin = notation.wide ? WideStepMargin : SrgbStepMargin;
    const double gamutMargin = notation.wide ? WideGamutMargin : SrgbGamutMargin;

    QList<CssToken> trial(tokens.begin(), tokens.end());
    for (int decimals = 0; decimals <= 12; ++decimals) {
        for (size_t c = 0; c < 3; ++c) {
            const CssToken &original = tokens[size_t(components[qsizetype(c)])];
            trial[components[qsizetype(c)]] = written(original, target[c], notation.percentOf[c], decimals);
        }
        const std::span<const CssToken> candidate(trial.constData(), size_t(trial.size()));
        const std::optional<CssColorValue> back = parseCssColor(candidate);
        const std::optional<ColorTriple> channels = cssColorChannels(candidate);
        if (!back || back->color != color || !channels || !landsSafely(*channels, color, stepMargin, gamutMargin))
            continue;
        QList<TextEdit> edits;
        for (qsizetype index : components) {
            const CssToken &original = tokens[size_t(index)];
            edits.append({original.start, original.end,
                          separated(tokenText(trial[index], decimals), tokens, size_t(index))});
        }
        return edits;
    }
    return std::nullopt;
}

} // namespace

std::optional<QList<TextEdit>> rewriteCssColor(std::span<const CssToken> value, const Rgb &color)
{
    while (!value.empty() && value.front().type == CssTokenType::Whitespace)
        value = value.subspan(1);
    while (!value.empty() && value.back().type == CssTokenType::Whitespace)
        value = value.first(value.size() - 1);
    const std::optional<CssColorValue> current = parseCssColor(value);
    if (!current)
        return std::nullopt;
    if (current->color == color)
        return QList<TextEdit>{};
    const CssToken &first = value.front();
    if (value.size() == 1 && first.type == CssTokenType::Hash)
        return QList<TextEdit>{{first.start, first.end, u'#' + hexDigits(first.text, color)}};
    if (value.size() == 1 && first.type == CssTokenType::Ident)
        return QList<TextEdit>{{first.start, first.end, nameOrHex(first.text, color)}};
    return rewriteFunction(value, color);
}

QString applyTextEdits(QStringView text, QList<TextEdit> edits)
{
    std::sort(edits.begin(), edits.end(), [](const TextEdit &a, const TextEdit &b) { return a.start > b.start; });
    QString result = text.toString();
    for (const TextEdit &edit : edits)
        result.replace(edit.start, edit.end - edit.start, edit.text);
    return result;
}

std::optional<QString> rewriteCssColorText(QStringView text, const Rgb &color)
{
    const QList<CssToken> tokens = cssTokens(text);
    const std::optional<QList<TextEdit>> edits = rewriteCssColor(tokenSpan(tokens), color);
    if (!edits)
        return std::nullopt;
    return applyTextEdits(text, *edits);
}
