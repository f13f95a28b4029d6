#pragma once

#include "core/oklab.h"
#include "core/rgb.h"

#include <cstddef>
#include <cstdint>

// How the page looks to a reader with a colour-vision deficiency, simulated in linear-light sRGB:
// protanopia and deuteranopia after Viénot, Brettel and Mollon (1999), tritanopia after Brettel,
// Viénot and Mollon (1997), and achromatopsia as the Rec. 709 luminance on all three channels.
// White and black stay white and black under every mode.

enum class VisionMode { Normal, Protanopia, Deuteranopia, Tritanopia, Achromatopsia };

// A linear colour as the mode shows it; may leave 0..1 slightly (clamped when encoded).
LinearRgb simulateVision(const LinearRgb &color, VisionMode mode);

// An 8-bit colour as the mode shows it, rounded to nearest; Normal returns it unchanged.
Rgb simulateVision(const Rgb &color, VisionMode mode);

// The same on count pixels 0xAARRGGBB in place, alpha kept; each pixel gets exactly what the
// per-colour function gives. Table-driven with a cache by colour, for a whole picture at once.
void simulateVision(uint32_t *pixels, size_t count, VisionMode mode);
