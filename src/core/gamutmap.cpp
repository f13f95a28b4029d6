#include "gamutmap.h"

#include <algorithm>

namespace {

constexpr double kJustNoticeable = 0.02;
constexpr double kChromaPrecision = 0.0001;

// Each channel held to 0..1 in the sRGB encoding, the clip the mapping compares against.
LinearRgb clip(const LinearRgb &rgb)
{
    const auto channel = [](double linear) { return srgbToLinear(std::clamp(linearToSrgb(linear), 0.0, 1.0)); };
    return {channel(rgb.r), channel(rgb.g), channel(rgb.b)};
}

Rgb toRgb(const LinearRgb &rgb)
{
    return {linearToChannel(rgb.r), linearToChannel(rgb.g), linearToChannel(rgb.b)};
}

} // namespace

Rgb oklchToRgb(const Oklch &color)
{
    if (color.l >= 1)
        return {255, 255, 255};
    if (color.l <= 0)
        return {0, 0, 0};
    const LinearRgb origin = toLinearRgb(toOklab(color));
    if (inSrgbGamut(origin))
        return toRgb(origin);

    // Colours just outside the gamut (every 8-bit colour written with a few decimals is one) are
    // clipped at once: the clip is closer than anyone could tell.
    LinearRgb clipped = clip(origin);
    if (oklabDistance(toOklab(clipped), toOklab(color)) < kJustNoticeable)
        return toRgb(clipped);

    Oklch current = color;
    double low = 0;
    double high = color.c;
    bool lowInGamut = true;
    while (high - low > kChromaPrecision) {
        current.c = (low + high) / 2;
        const LinearRgb rgb = toLinearRgb(toOklab(current));
        if (lowInGamut && inSrgbGamut(rgb)) {
            low = current.c;
            continue;
        }
        clipped = clip(rgb);
        const double distance = oklabDistance(toOklab(clipped), toOklab(current));
        if (distance < kJustNoticeable) {
            if (kJustNoticeable - distance < kChromaPrecision)
                return toRgb(clipped);
            lowInGamut = false;
            low = current.c;
        } else {
            high = current.c;
        }
    }
    return toRgb(clip(toLinearRgb(toOklab(current))));
}
