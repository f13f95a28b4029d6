#pragma once

#include "core/rgb.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// Contrast of a text colour over a background picture. The picture is reduced once to the
// relative luminances of its distinct colours, sorted; each text colour is then two binary
// searches away from its lowest and highest ratio over the picture.

// The distinct relative luminances (0..1) of a picture's colours, ascending and without repeats.
struct PictureLuminances
{
    std::vector<double> levels;

    bool isEmpty() const { return levels.empty(); }
};

// The lowest and highest unrounded contrast ratio of one colour over a picture (1 to 21).
struct RatioRange
{
    double lowest = 1.0;
    double highest = 1.0;
};

// The luminances of count pixels 0xAARRGGBB (alpha ignored); empty when count is 0.
PictureLuminances preparePictureLuminances(const uint32_t *pixels, size_t count);

// The range of a luminance 0..1 over the picture: lowest against the picture luminance nearest to
// it, highest against the picture's darkest or lightest. None for an empty picture.
std::optional<RatioRange> contrastRange(double luminance, const PictureLuminances &picture);
std::optional<RatioRange> contrastRange(const Rgb &color, const PictureLuminances &picture);
