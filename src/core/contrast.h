#pragma once

#include "core/rgb.h"

#include <QString>

// Contrast between two colours as WCAG 2.2 measures it: the relative luminance of each and the
// ratio of the lighter to the darker. Every decision uses the unrounded ratio; only the text
// shown to the author is rounded.

// The WCAG conformance thresholds a text colour can be checked against.
enum class ContrastLevel { AA, AALarge, AAA, AAALarge };

// All four, in the order the report lists them.
constexpr ContrastLevel AllContrastLevels[] = {ContrastLevel::AA, ContrastLevel::AALarge, ContrastLevel::AAA,
                                               ContrastLevel::AAALarge};

// A link needs this ratio against the surrounding text when colour alone distinguishes it.
constexpr double LinkAgainstTextRatio = 3.0;

// Relative luminance of an 8-bit sRGB colour: 0 (black) to 1 (white), from the linearised
// channels weighted 0.2126, 0.7152 and 0.0722.
double relativeLuminance(const Rgb &color);

// (lighter + 0.05) / (darker + 0.05) for two luminances 0..1, in either order: 1 to 21, unrounded.
double contrastRatio(double firstLuminance, double secondLuminance);
double contrastRatio(const Rgb &first, const Rgb &second);

// The ratio a level asks for: 4.5 (AA), 3 (AA large), 7 (AAA) or 4.5 (AAA large).
double requiredRatio(ContrastLevel level);

// Whether an unrounded ratio reaches the level.
bool passes(double ratio, ContrastLevel level);

// "AA", "AA-large", "AAA" or "AAA-large".
QString levelName(ContrastLevel level);

// A ratio as shown: two decimals, rounded to nearest ("4.48" for 4.478).
QString ratioText(double ratio);
