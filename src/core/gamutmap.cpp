#include "gamutmap.h"

#include <algorithm>

namespace {

constexpr double kJustNoticeable = 0.02;
constexpr double kChromaPrecision = 0.0001;

// Each channel held to 0..1 in the sRGB encoding, the clip the mapping compares against.
LinearRgb clip(const LinearRgb &rgb)
{
    const auto channel = [](double linear) { return SrgbToLinear(std::clamp(LinearToSrgb(linear), 0.0, 1.0)); };
    return {channel(rgb.r), channel(rgb.g), channel(rgb.b)};
}

Rgb toRgb(const LinearRgb &rgb)
{
    return {LinearToChannel(rgb.r), LinearToChannel(rgb.g), LinearToChannel(rgb.b)};
}

} // namespace

Rgb OklchToRgb(const Oklch &color)
{
    if (color.L >= 1)
        return {255, 255, 255};
    if (color.L <= 0)
        return {0, 0, 0};
    const LinearRgb origin = ToLinearRgb(ToOklab(color));
    if (InSrgbGamut(origin))
        return toRgb(origin);

    // Colours just outside the gamut (every 8-bit colour written with a few decimals is one) are
    // clipped at once: the clip is closer than anyone could tell.
    LinearRgb clipped = clip(origin);
    if (OklabDistance(ToOklab(clipped), ToOklab(color)) < kJustNoticeable)
        return toRgb(clipped);

    Oklch current = color;
    double low = 0;
    double high = color.C;
    bool lowInGamut = true;
    while (high - low > kChromaPrecision) {
        current.C = (low + high) / 2;
        const LinearRgb rgb = ToLinearRgb(ToOklab(current));
        if (lowInGamut && InSrgbGamut(rgb)) {
            low = current.C;
            continue;
        }
        clipped = clip(rgb);
        const double distance = OklabDistance(ToOklab(clipped), ToOklab(current));
        if (distance < kJustNoticeable) {
            if (kJustNoticeable - distance < kChromaPrecision)
                return toRgb(clipped);
            lowInGamut = false;
            low = current.C;
        } else {
            high = current.C;
        }
    }
    return toRgb(clip(ToLinearRgb(ToOklab(current))));
}
