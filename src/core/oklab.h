#pragma once

#include "core/rgb.h"

#include <array>

// sRGB, linear-light sRGB and the OKLab / OKLCH spaces, with the matrices of CSS Color 4 (through
// CIE XYZ, D65 white), so figures agree with what browsers compute for oklch().

// Linear-light sRGB, each channel 0 to 1 inside the gamut (may fall outside it on the way back).
struct LinearRgb
{
    double r = 0;
    double g = 0;
    double b = 0;
};

// L 0 (black) to 1 (white); a and b about -0.4 to 0.4 for sRGB colours.
struct Oklab
{
    double l = 0;
    double a = 0;
    double b = 0;
};

// L as in Oklab; C the chroma, 0 for greys; h the hue in degrees, 0 to under 360, and 0 when
// the chroma is too small to carry a hue.
struct Oklch
{
    double l = 0;
    double c = 0;
    double h = 0;
};

// One sRGB-encoded channel 0..1 to linear light and back (the piecewise sRGB transfer curve,
// odd-extended below 0 so out-of-gamut values survive a round trip).
double srgbToLinear(double encoded);
double linearToSrgb(double linear);

// An 8-bit channel 0..255 to linear light.
double channelToLinear(int channel);

LinearRgb toLinearRgb(int red, int green, int blue);
// Linear-light sRGB to CIE XYZ with the D65 white, and back.
std::array<double, 3> linearRgbToXyz(const LinearRgb &rgb);
LinearRgb xyzToLinearRgb(const std::array<double, 3> &xyz);
Oklab toOklab(const LinearRgb &rgb);
Oklab toOklab(int red, int green, int blue);
Oklab toOklab(const Rgb &color);
LinearRgb toLinearRgb(const Oklab &lab);

Oklch toOklch(const Oklab &lab);
Oklab toOklab(const Oklch &lch);

// Whether linear channels lie within 0..1, allowing for rounding noise of about 1e-9.
bool inSrgbGamut(const LinearRgb &rgb);

// Linear light back to an 8-bit channel, clamped to 0..255 and rounded to nearest.
int linearToChannel(double linear);

// Euclidean distance in Oklab (deltaE OK).
double oklabDistance(const Oklab &first, const Oklab &second);
