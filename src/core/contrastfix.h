#pragma once

#include "core/contrast.h"
#include "core/picturecontrast.h"
#include "core/rgb.h"

#include <QList>
#include <optional>

// Suggestions for a text colour that fails a contrast level against its background.

// The 8-bit colour nearest to text that reaches level against background, found along OKLCH
// lightness alone: the hue is kept, and as much of the chroma as the sRGB gamut allows at the new
// lightness. Both directions (lighter, darker) are tried and the smaller change wins. The result
// is checked after rounding to 8 bits. text itself when it passes already; none when no lightness
// passes (as against mid-grey at AAA).
std::optional<Rgb> fixContrast(const Rgb &text, const Rgb &background, ContrastLevel level);

// Among the 216 web-safe colours, the one nearest to text in OKLab (deltaE OK) that reaches level
// against background; the first in order of red, then green, then blue on a tie. None when no
// web-safe colour passes.
std::optional<Rgb> fixContrastWebSafe(const Rgb &text, const Rgb &background, ContrastLevel level);

// The same over a background picture: the colour's lowest ratio over the picture's luminances must
// reach level. The search runs along the same lightnesses and takes the first that passes, so a
// colour between the picture's own may be offered. None for an empty picture or when nothing
// passes.
std::optional<Rgb> fixContrast(const Rgb &text, const PictureLuminances &picture, ContrastLevel level);
std::optional<Rgb> fixContrastWebSafe(const Rgb &text, const PictureLuminances &picture, ContrastLevel level);

// One check a colour must pass: a ratio against a colour, or (with no colour) the lowest ratio
// over a picture.
struct ContrastRequirement
{
    enum class Kind { OnBackground, OnHoverBackground, OverPicture, AgainstText, AgainstLink };
    Kind kind = Kind::OnBackground;
    std::optional<Rgb> against;
    const PictureLuminances *picture = nullptr; // for OverPicture; must outlive the search
    double ratio = 4.5;

    bool passes(const Rgb &color) const;
};

// The 8-bit colour nearest to color, found as fixContrast finds it (along OKLCH lightness at its
// hue), that passes every requirement at once: color itself when it does already; none when no
// lightness of the hue passes them all. The steps are fine enough to find a narrow band that
// passes between two requirements. The web-safe variant takes the nearest web-safe colour that
// passes them all.
std::optional<Rgb> fixContrastJointly(const Rgb &color, const QList<ContrastRequirement> &requirements);
std::optional<Rgb> fixContrastJointlyWebSafe(const Rgb &color, const QList<ContrastRequirement> &requirements);
