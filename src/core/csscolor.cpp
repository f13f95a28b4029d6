#include "csscolor.h"

#include "core/colorspaces.h"
#include "core/gamutmap.h"
#include "core/namedcolors.h"
#include "core/oklab.h"

#include <QList>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

int channel(double value255)
{
    return int(std::lround(std::clamp(value255, 0.0, 255.0)));
}

} // namespace

QString formatCssNumber(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text == u"-0" ? QStringLiteral("0") : text;
}

namespace {

QString decimal(double value, int decimals)
{
    return formatCssNumber(value, decimals);
}

// The three channels 0..255 before rounding, for a hue in degrees (any), saturation and lightness
// 0..1.
std::array<double, 3> hslChannels(double hue, double saturation, double lightness)
{
    hue = std::fmod(hue, 360.0);
    if (hue < 0)
        hue += 360.0;
    const double amount = saturation * std::min(lightness, 1 - lightness);
    const auto component = [&](double n) {
        const double k = std::fmod(n + hue / 30, 12.0);
        return (lightness - amount * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}))) * 255;
    };
    return {component(0), component(8), component(4)};
}

// A colour as a text writes it, and the channels 0..255 that its figures stand for before any
// rounding or gamut mapping, worked out from the figures as written.
struct Written
{
    QString text;
    std::array<double, 3> channels;
};

Written hslWritten(const Rgb &color, int decimals)
{
    const HslFigures hsl = toHsl(color);
    const QString hue = decimal(hsl.hue, decimals);
    const QString saturation = decimal(hsl.saturation, decimals);
    const QString lightness = decimal(hsl.lightness, decimals);
    return {QStringLiteral("hsl(%1 %2% %3%)").arg(hue, saturation, lightness),
            hslChannels(hue.toDouble(), saturation.toDouble() / 100, lightness.toDouble() / 100)};
}

Written oklchWritten(const Rgb &color, int decimals)
{
    const Oklch lch = toOklch(toOklab(color));
    const QString lightness = decimal(lch.l, decimals);
    const QString chroma = decimal(lch.c, decimals);
    const QString hue = decimal(lch.h, decimals - 1);
    const LinearRgb linear = toLinearRgb(toOklab(Oklch{lightness.toDouble(), chroma.toDouble(), hue.toDouble()}));
    return {QStringLiteral("oklch(%1 %2 %3)").arg(lightness, chroma, hue),
            {linearToSrgb(linear.r) * 255, linearToSrgb(linear.g) * 255, linearToSrgb(linear.b) * 255}};
}

// How far inside its 8-bit step a written colour must land, in units of one step of 255, so that
// every reader paints the same colour. A text whose exact value lies on a rounding tie (hsl(5 72%
// 25%) is green 25.5 exactly) reads back either way, and readers that compute in single
// precision or with other matrices are off by a few thousandths; oklch() has the wider margin for
// the latter. Nor may a written colour lie outside sRGB by more than noise: readers differ in how
// they bring such a colour back (clipping or CSS gamut mapping), and at the edges of the gamut
// they paint different colours for it.
struct Margins
{
    double step;
    double gamut;
};
constexpr Margins HslMargins{SrgbStepMargin, SrgbGamutMargin};
constexpr Margins OklchMargins{WideStepMargin, WideGamutMargin};

bool landsSafely(const Written &written, const Rgb &color, const Margins &margins)
{
    return landsSafely(written.channels, color, margins.step, margins.gamut);
}

// The text with the fewest decimals, from `fewest` up, whose figures land safely inside the
// colour's own 8-bit step and which this program reads back as the colour. Eight more decimals
// than the fewest bring any sRGB colour within a millionth of its exact figures.
template <typename Writer> QString shortestExact(const Rgb &color, int fewest, const Margins &margins, Writer writer)
{
    for (int decimals = fewest; decimals < fewest + 8; ++decimals) {
        const Written written = writer(color, decimals);
        if (!landsSafely(written, color, margins))
            continue;
        const std::optional<CssColorValue> back = parseCssColor(written.text);
        if (back && back->color == color)
            return written.text;
    }
    return writer(color, fewest + 8).text;
}

bool isHexText(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    });
}

std::optional<CssColorValue> fromHash(const QString &digits)
{
    if (!isHexText(digits))
        return std::nullopt;
    const auto pair = [&](int at) { return digits.sliced(at, 2).toInt(nullptr, 16); };
    const auto single = [&](int at) { return digits.sliced(at, 1).toInt(nullptr, 16) * 17; };
    switch (digits.size()) {
    case 3:
        return CssColorValue{{single(0), single(1), single(2)}};
    case 4:
        return CssColorValue{{single(0), single(1), single(2)}, single(3) / 255.0};
    case 6:
        return CssColorValue{{pair(0), pair(2), pair(4)}};
    case 8:
        return CssColorValue{{pair(0), pair(2), pair(4)}, pair(6) / 255.0};
    default:
        return std::nullopt;
    }
}

// The values of a colour function: three, and an alpha when given; legacy when commas separate them.
struct Arguments
{
    QList<const CssToken *> values;
    const CssToken *alpha = nullptr;
    bool legacy = false;
};

bool isValueToken(const CssToken *token)
{
    switch (token->type) {
    case CssTokenType::Number:
    case CssTokenType::Percentage:
    case CssTokenType::Dimension:
    case CssTokenType::Ident:
        return std::isfinite(token->number);
    default:
        return false;
    }
}

bool isDelim(const CssToken *token, QChar c)
{
    return token->type == CssTokenType::Delim && token->text == c;
}

std::optional<Arguments> readArguments(std::span<const CssToken> inside)
{
    QList<const CssToken *> items;
    for (const CssToken &token : inside) {
        if (token.type != CssTokenType::Whitespace)
            items.append(&token);
    }
    Arguments arguments;
    arguments.legacy = std::any_of(items.begin(), items.end(),
                                   [](const CssToken *token) { return token->type == CssTokenType::Comma; });
    if (arguments.legacy) {
        // v, v, v or v, v, v, alpha
        if (items.size() != 5 && items.size() != 7)
            return std::nullopt;
        for (qsizetype i = 1; i < items.size(); i += 2) {
            if (items[i]->type != CssTokenType::Comma)
                return std::nullopt;
        }
        for (qsizetype i = 0; i < items.size(); i += 2)
            arguments.values.append(items[i]);
    } else {
        // v v v or v v v / alpha
        if (items.size() == 5 && isDelim(items[3], u'/'))
            arguments.values = {items[0], items[1], items[2], items[4]};
        else if (items.size() == 3)
            arguments.values = items;
        else
            return std::nullopt;
    }
    if (!std::all_of(arguments.values.begin(), arguments.values.end(), isValueToken))
        return std::nullopt;
    if (arguments.values.size() == 4)
        arguments.alpha = arguments.values.takeLast();
    return arguments;
}

bool isNone(const CssToken *token)
{
    return token->type == CssTokenType::Ident && token->text.compare(u"none", Qt::CaseInsensitive) == 0;
}

// What one argument may be: a number, a percentage (scaled so that 100% gives percentScale), an
// angle, or "none" (the space syntax only; it counts as 0).
struct Accepts
{
    bool number = true;
    bool percentage = true;
    bool angle = false;
    double percentScale = 1;
};

std::optional<double> value(const CssToken *token, const Accepts &accepts, bool legacy)
{
    switch (token->type) {
    case CssTokenType::Number:
        if (accepts.number)
            return token->number;
        break;
    case CssTokenType::Percentage:
        if (accepts.percentage)
            return token->number * accepts.percentScale / 100;
        break;
    case CssTokenType::Dimension: {
        if (!accepts.angle)
            break;
        const QString unit = token->text.toLower();
        if (unit == u"deg")
            return token->number;
        if (unit == u"grad")
            return token->number * 0.9;
        if (unit == u"rad")
            return token->number * 180 / std::numbers::pi;
        if (unit == u"turn")
            return token->number * 360;
        break;
    }
    case CssTokenType::Ident:
        if (!legacy && isNone(token))
            return 0.0;
        break;
    default:
        break;
    }
    return std::nullopt;
}

std::optional<double> alphaOf(const Arguments &arguments)
{
    if (!arguments.alpha)
        return 1.0;
    const std::optional<double> alpha = value(arguments.alpha, {}, arguments.legacy);
    if (!alpha)
        return std::nullopt;
    return std::clamp(*alpha, 0.0, 1.0);
}

// What a colour's figures stand for before any rounding or gamut mapping: sRGB channels 0..255
// (rgb(), hsl(), hwb()), an OKLCH colour (oklch(), oklab()) or CIE XYZ with the D65 white (lab(),
// lch(), color()).
struct Exact
{
    enum class Kind { Channels, Oklch, Xyz };
    Kind kind = Kind::Channels;
    ColorTriple value{};
};

Rgb rounded(const Exact &exact)
{
    switch (exact.kind) {
    case Exact::Kind::Channels:
        return {channel(exact.value[0]), channel(exact.value[1]), channel(exact.value[2])};
    case Exact::Kind::Oklch:
        return oklchToRgb({exact.value[0], exact.value[1], exact.value[2]});
    case Exact::Kind::Xyz:
        break;
    }
    return xyzD65ToRgb(exact.value);
}

ColorTriple unroundedChannels(const Exact &exact)
{
    switch (exact.kind) {
    case Exact::Kind::Channels:
        return exact.value;
    case Exact::Kind::Oklch: {
        const LinearRgb linear = toLinearRgb(toOklab(Oklch{exact.value[0], exact.value[1], exact.value[2]}));
        return xyzD65ToChannels(linearRgbToXyz(linear));
    }
    case Exact::Kind::Xyz:
        break;
    }
    return xyzD65ToChannels(exact.value);
}

// The three arguments read with what each accepts; nullopt when one does not fit.
std::optional<ColorTriple> values(const Arguments &arguments, const std::array<Accepts, 3> &accepts)
{
    ColorTriple result{};
    for (size_t i = 0; i < 3; ++i) {
        const std::optional<double> v = value(arguments.values[qsizetype(i)], accepts[i], arguments.legacy);
        if (!v)
            return std::nullopt;
        result[i] = *v;
    }
    return result;
}

constexpr Accepts HueValue{true, false, true, 1};

std::optional<Exact> rgbFunction(const Arguments &arguments)
{
    const Accepts channelValue{true, true, false, 255};
    const std::optional<ColorTriple> channels = values(arguments, {channelValue, channelValue, channelValue});
    if (!channels)
        return std::nullopt;
    // The comma syntax takes three numbers or three percentages, never a mix.
    if (arguments.legacy && !std::all_of(arguments.values.begin(), arguments.values.end(), [&](const CssToken *token) {
            return token->type == arguments.values[0]->type;
        }))
        return std::nullopt;
    return Exact{Exact::Kind::Channels,
                 {std::clamp((*channels)[0], 0.0, 255.0), std::clamp((*channels)[1], 0.0, 255.0),
                  std::clamp((*channels)[2], 0.0, 255.0)}};
}

std::optional<Exact> hslFunction(const Arguments &arguments)
{
    // Saturation and lightness are percentages; the space syntax also takes plain numbers for them.
    const Accepts percentValue{!arguments.legacy, true, false, 100};
    const std::optional<ColorTriple> hsl = values(arguments, {HueValue, percentValue, percentValue});
    if (!hsl)
        return std::nullopt;
    return Exact{Exact::Kind::Channels, hslChannels((*hsl)[0], std::clamp((*hsl)[1], 0.0, 100.0) / 100,
                                                    std::clamp((*hsl)[2], 0.0, 100.0) / 100)};
}

// hwb(): the hue's pure colour mixed with white and black; whiteness and blackness that add up to
// 100% or more give the grey of their ratio.
std::optional<Exact> hwbFunction(const Arguments &arguments)
{
    const Accepts percentValue{true, true, false, 100};
    const std::optional<ColorTriple> hwb =
        arguments.legacy ? std::nullopt : values(arguments, {HueValue, percentValue, percentValue});
    if (!hwb)
        return std::nullopt;
    const double white = std::clamp((*hwb)[1], 0.0, 100.0) / 100;
    const double black = std::clamp((*hwb)[2], 0.0, 100.0) / 100;
    if (white + black >= 1) {
        const double grey = white / (white + black) * 255;
        return Exact{Exact::Kind::Channels, {grey, grey, grey}};
    }
    ColorTriple channels = hslChannels((*hwb)[0], 1, 0.5);
    for (double &c : channels)
        c = c * (1 - white - black) + white * 255;
    return Exact{Exact::Kind::Channels, channels};
}

std::optional<Exact> oklchFunction(const Arguments &arguments, bool polar)
{
    if (arguments.legacy)
        return std::nullopt;
    const Accepts lightness{true, true, false, 1};
    const Accepts second{true, true, false, 0.4};
    const std::optional<ColorTriple> figures = values(arguments, {lightness, second, polar ? HueValue : second});
    if (!figures)
        return std::nullopt;
    const double L = std::clamp((*figures)[0], 0.0, 1.0);
    if (polar)
        return Exact{Exact::Kind::Oklch, {L, std::max((*figures)[1], 0.0), (*figures)[2]}};
    const Oklch lch = toOklch(Oklab{L, (*figures)[1], (*figures)[2]});
    return Exact{Exact::Kind::Oklch, {lch.l, lch.c, lch.h}};
}

std::optional<Exact> labFunction(const Arguments &arguments, bool polar)
{
    if (arguments.legacy)
        return std::nullopt;
    const Accepts lightness{true, true, false, 100};
    const Accepts second{true, true, false, polar ? 150.0 : 125.0};
    const Accepts third{true, true, false, 125};
    const std::optional<ColorTriple> figures = values(arguments, {lightness, second, polar ? HueValue : third});
    if (!figures)
        return std::nullopt;
    ColorTriple lab = {std::clamp((*figures)[0], 0.0, 100.0), (*figures)[1], (*figures)[2]};
    if (polar)
        lab = fromPolar({lab[0], std::max(lab[1], 0.0), lab[2]});
    return Exact{Exact::Kind::Xyz, labToXyzD65(lab)};
}

struct ExactValue
{
    Exact exact;
    double alpha = 1;
};

std::optional<ExactValue> colorFunction(std::span<const CssToken> inside)
{
    while (!inside.empty() && inside.front().type == CssTokenType::Whitespace)
        inside = inside.subspan(1);
    if (inside.empty() || inside.front().type != CssTokenType::Ident)
        return std::nullopt;
    const std::optional<CssColorSpace> space = cssColorSpaceNamed(inside.front().text);
    const std::optional<Arguments> arguments = readArguments(inside.subspan(1));
    if (!space || !arguments || arguments->legacy)
        return std::nullopt;
    const Accepts component{true, true, false, 1};
    const std::optional<ColorTriple> components = values(*arguments, {component, component, component});
    const std::optional<double> alpha = alphaOf(*arguments);
    if (!components || !alpha)
        return std::nullopt;
    // sRGB's own figures inside its gamut need no trip through XYZ, whose rounding would move a
    // channel that lies on a half (0.5 is 127.5) off its tie.
    const ColorTriple &c = *components;
    const bool inGamut = std::all_of(c.begin(), c.end(), [](double v) { return v >= 0 && v <= 1; });
    if (inGamut && *space == CssColorSpace::Srgb)
        return ExactValue{{Exact::Kind::Channels, {c[0] * 255, c[1] * 255, c[2] * 255}}, *alpha};
    if (inGamut && *space == CssColorSpace::SrgbLinear)
        return ExactValue{
            {Exact::Kind::Channels, {linearToSrgb(c[0]) * 255, linearToSrgb(c[1]) * 255, linearToSrgb(c[2]) * 255}},
            *alpha};
    return ExactValue{{Exact::Kind::Xyz, toXyzD65(*space, c)}, *alpha};
}

std::optional<ExactValue> fromFunction(const QString &name, std::span<const CssToken> inside)
{
    const QString function = name.toLower();
    if (function == u"color")
        return colorFunction(inside);
    const std::optional<Arguments> arguments = readArguments(inside);
    if (!arguments)
        return std::nullopt;
    std::optional<Exact> exact;
    if (function == u"rgb" || function == u"rgba")
        exact = rgbFunction(*arguments);
    else if (function == u"hsl" || function == u"hsla")
        exact = hslFunction(*arguments);
    else if (function == u"hwb")
        exact = hwbFunction(*arguments);
    else if (function == u"oklch" || function == u"oklab")
        exact = oklchFunction(*arguments, function == u"oklch");
    else if (function == u"lab" || function == u"lch")
        exact = labFunction(*arguments, function == u"lch");
    const std::optional<double> alpha = alphaOf(*arguments);
    if (!exact || !alpha)
        return std::nullopt;
    return ExactValue{*exact, *alpha};
}

std::optional<ExactValue> exactColor(std::span<const CssToken> tokens)
{
    while (!tokens.empty() && tokens.front().type == CssTokenType::Whitespace)
        tokens = tokens.subspan(1);
    while (!tokens.empty() && tokens.back().type == CssTokenType::Whitespace)
        tokens = tokens.first(tokens.size() - 1);
    if (tokens.size() == 1) {
        const CssToken &only = tokens.front();
        std::optional<CssColorValue> color;
        if (only.type == CssTokenType::Hash)
            color = fromHash(only.text);
        else if (only.type == CssTokenType::Ident)
            if (const std::optional<Rgb> named = namedCssColor(only.text))
                color = CssColorValue{*named};
        if (!color)
            return std::nullopt;
        const Rgb &c = color->color;
        return ExactValue{{Exact::Kind::Channels, {double(c.red), double(c.green), double(c.blue)}}, color->alpha};
    }
    if (tokens.size() < 2 || tokens.front().type != CssTokenType::Function ||
        tokens.back().type != CssTokenType::CloseParen)
        return std::nullopt;
    return fromFunction(tokens.front().text, tokens.subspan(1, tokens.size() - 2));
}

} // namespace

bool landsSafely(const ColorTriple &channels, const Rgb &color, double stepMargin, double gamutMargin)
{
    const int target[3] = {color.red, color.green, color.blue};
    for (size_t i = 0; i < 3; ++i) {
        const double value = channels[i];
        if (std::abs(value - target[i]) > 0.5 - stepMargin)
            return false;
        if (value < -gamutMargin || value > 255 + gamutMargin)
            return false;
    }
    return true;
}

HslFigures toHsl(const Rgb &color)
{
    const double r = color.red / 255.0;
    const double g = color.green / 255.0;
    const double b = color.blue / 255.0;
    const double high = std::max({r, g, b});
    const double low = std::min({r, g, b});
    const double lightness = (high + low) / 2;
    const double spread = high - low;
    if (spread == 0)
        return {0, 0, lightness * 100};
    double hue = 0;
    if (high == r)
        hue = (g - b) / spread + (g < b ? 6 : 0);
    else if (high == g)
        hue = (b - r) / spread + 2;
    else
        hue = (r - g) / spread + 4;
    const double saturation = (high - lightness) / std::min(lightness, 1 - lightness);
    return {hue * 60, saturation * 100, lightness * 100};
}

QString hexDigits(const Rgb &color)
{
    return QStringLiteral("%1").arg(color.hex(), 6, 16, QLatin1Char('0')).toUpper();
}

QString formatCssColor(const Rgb &color, ColorNotation notation)
{
    switch (notation) {
    case ColorNotation::Hex:
        return QStringLiteral("#%1").arg(color.hex(), 6, 16, QChar(u'0'));
    case ColorNotation::Rgb:
        return QStringLiteral("rgb(%1 %2 %3)").arg(color.red).arg(color.green).arg(color.blue);
    case ColorNotation::Hsl:
        return shortestExact(color, 0, HslMargins, hslWritten);
    case ColorNotation::Oklch:
        break;
    }
    return shortestExact(color, 3, OklchMargins, oklchWritten);
}

std::optional<CssColorValue> parseCssColor(QStringView text)
{
    const QList<CssToken> tokens = cssTokens(text);
    return parseCssColor(tokenSpan(tokens));
}

std::optional<CssColorValue> parseCssColor(std::span<const CssToken> tokens)
{
    const std::optional<ExactValue> value = exactColor(tokens);
    if (!value)
        return std::nullopt;
    return CssColorValue{rounded(value->exact), value->alpha};
}

std::optional<ColorTriple> cssColorChannels(std::span<const CssToken> tokens)
{
    const std::optional<ExactValue> value = exactColor(tokens);
    if (!value)
        return std::nullopt;
    return unroundedChannels(value->exact);
}
