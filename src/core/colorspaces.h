#pragma once

#include "core/rgb.h"

#include <QStringView>
#include <array>
#include <optional>

// The colour spaces of CSS Color 4 beyond sRGB and OKLab, converted through CIE XYZ as its
// sample code does: each RGB space's matrix is worked out from its primaries and
// white point, and D50 and D65 are joined by the Bradford transform.

using ColorTriple = std::array<double, 3>;

// The predefined spaces of color(): "srgb", "srgb-linear", "display-p3", "a98-rgb",
// "prophoto-rgb", "rec2020", "xyz-d50", and "xyz-d65" (also written "xyz").
enum class CssColorSpace { Srgb, SrgbLinear, DisplayP3, A98Rgb, ProphotoRgb, Rec2020, XyzD50, XyzD65 };

// The space a color() function names, in any case.
std::optional<CssColorSpace> cssColorSpaceNamed(QStringView name);

// A space's three components (RGB spaces 0..1 in their own encoding) to CIE XYZ with the D65
// white, and back.
ColorTriple toXyzD65(CssColorSpace space, const ColorTriple &components);
ColorTriple fromXyzD65(CssColorSpace space, const ColorTriple &xyz);

// CIE Lab with the D50 white (L 0..100) to XYZ D65, and back.
ColorTriple labToXyzD65(const ColorTriple &lab);
ColorTriple xyzD65ToLab(const ColorTriple &xyz);

// Lab or OKLab to its polar form (chroma, hue in degrees 0 to under 360; 0 for a grey) and back.
ColorTriple toPolar(const ColorTriple &lab);
ColorTriple fromPolar(const ColorTriple &lch);

// Linear-light sRGB and XYZ D65.
ColorTriple linearSrgbToXyzD65(const ColorTriple &rgb);
ColorTriple xyzD65ToLinearSrgb(const ColorTriple &xyz);

// The 8-bit sRGB colour a browser shows for an XYZ D65 colour: the colour itself inside sRGB,
// else mapped into it as CSS Color 4 maps (gamutmap.h).
Rgb xyzD65ToRgb(const ColorTriple &xyz);
// The unrounded sRGB channels 0..255 of an XYZ D65 colour, out of range where it lies outside.
ColorTriple xyzD65ToChannels(const ColorTriple &xyz);
// An 8-bit colour in XYZ D65.
ColorTriple rgbToXyzD65(const Rgb &color);
