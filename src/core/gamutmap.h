#pragma once

#include "core/oklab.h"
#include "core/rgb.h"

// The 8-bit sRGB colour a browser shows for an OKLCH colour, by the gamut mapping of CSS Color 4:
// inside the sRGB gamut the colour itself; outside it the chroma is lowered at constant lightness
// and hue until clipping the channels moves the colour by less than a just noticeable difference
// (0.02 in deltaE OK). L at or above 1 is white, at or below 0 black. Channels rounded to nearest.
Rgb oklchToRgb(const Oklch &color);
