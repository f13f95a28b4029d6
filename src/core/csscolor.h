#pragma once

#include "core/colorspaces.h"
#include "core/csstokenizer.h"
#include "core/enumtable.h"
#include "core/rgb.h"

#include <QString>
#include <QtGlobal>

#include <optional>
#include <span>

// Colours as style sheets write them.
//
// Written: "#rrggbb" in lower case; "rgb(r g b)" with whole numbers 0..255; "hsl(h s% l%)" and
// "oklch(L C h)" (L 0..1 as a number, C as a number, h in degrees), each number with as few
// decimals as bring back the very same 8-bit colour in any reader: the exact value of the figures
// as written lies inside the colour's 8-bit step by a margin (a thousandth of a step for hsl, so
// never on a rounding tie; a twentieth for oklch, whose readers compute with differing matrices
// and precision), and an oklch colour lies inside sRGB, so that no reader's gamut mapping comes
// into it. hsl tries no decimals first, oklch three (the hue two), and both add one at a time.
// Greys have saturation or chroma 0 and hue 0. The space syntax throughout, no commas.
//
// Read: #rgb, #rgba, #rrggbb, #rrggbbaa; rgb() and rgba() with numbers or percentages, in the
// comma syntax or the space syntax with "/ alpha"; hsl() and hsla() with the hue as a number or an
// angle (deg, grad, rad, turn); the space syntax of hwb() (whiteness and blackness as percentages
// or numbers of percent), oklch() and oklab() (L as a number or a percentage, 100% being 1; C, a
// and b with 100% being 0.4), lab() and lch() (L 0..100, 100% being 100; a and b with 100% being
// 125, C with 100% being 150) and color() with the predefined spaces of colorspaces.h (components
// as numbers or percentages, 100% being 1); "none" in the space syntax; the named colours. Names,
// units and hex digits in any case. A number out of range inside an otherwise valid colour is
// clamped as CSS clamps it: channels to 0..255, saturation, lightness, whiteness and blackness to
// 0..100%, L to 0..1 (0..100 for lab), chroma to 0 and above, alpha to 0..1; hues wrap around; a
// colour beyond sRGB is gamut-mapped (see gamutmap.h). Channels are rounded to nearest. Anything
// else is no colour: a wrong number of digits or arguments, commas mixed with spaces (and commas in
// the newer functions), numbers mixed with percentages in the comma syntax of rgb(), unknown units
// or colour spaces, infinite numbers, nested functions such as calc(), "transparent",
// "currentcolor", color-mix() and relative colours.

enum class ColorNotation { Hex, Rgb, Hsl, Oklch };

// One row for every notation, in the order of the enumeration and of the style-tag window's list.
struct ColorNotationRow
{
    ColorNotation notation;
    const char *settingsName; // as chromaset.ini keeps the choice
    const char *label;        // as the window lists it; translated in the "ColorNotation" context
};
inline constexpr ColorNotationRow ColorNotations[] = {
    {ColorNotation::Hex, "hex", QT_TRANSLATE_NOOP("ColorNotation", "Hex")},
    {ColorNotation::Rgb, "rgb", "rgb()"},
    {ColorNotation::Hsl, "hsl", "hsl()"},
    {ColorNotation::Oklch, "oklch", "oklch()"},
};
static_assert(rowsFollowEnum(ColorNotations, &ColorNotationRow::notation),
              "one row for every notation, in the order of the enumeration");

struct CssColorValue
{
    Rgb color;
    double alpha = 1; // 0..1; 1 when the text gives no alpha

    bool operator==(const CssColorValue &) const = default;
};

QString formatCssColor(const Rgb &color, ColorNotation notation);

// A figure with at most `decimals` decimals and no trailing zeros ("0.5", "30", never "-0").
QString formatCssNumber(double value, int decimals);

// Whether figures whose exact channels (0..255, unrounded) are these land inside the colour's own
// 8-bit step by stepMargin of a step, and inside sRGB but for gamutMargin: then every reader,
// whatever its precision, paints the colour.
bool landsSafely(const ColorTriple &channels, const Rgb &color, double stepMargin, double gamutMargin);
inline constexpr double SrgbStepMargin = 0.001;
inline constexpr double SrgbGamutMargin = 1e-9;
inline constexpr double WideStepMargin = 0.05;
inline constexpr double WideGamutMargin = 0.01;

// A colour's hue (degrees, 0 to under 360; 0 for a grey), saturation and lightness (percent).
struct HslFigures
{
    double hue = 0;
    double saturation = 0;
    double lightness = 0;
};
HslFigures toHsl(const Rgb &color);

// "RRGGBB" in capitals, as the program's tags and record files write a colour.
QString hexDigits(const Rgb &color);

// One colour, with whitespace and comments around it allowed; nullopt for anything else.
std::optional<CssColorValue> parseCssColor(QStringView text);
std::optional<CssColorValue> parseCssColor(std::span<const CssToken> tokens);

// The sRGB channels 0..255 that a colour's figures stand for, before rounding and gamut mapping
// (out of 0..255 for a colour beyond sRGB): what a writer checks its figures against.
std::optional<ColorTriple> cssColorChannels(std::span<const CssToken> tokens);
