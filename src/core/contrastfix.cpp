#include "core/contrastfix.h"

#include "core/oklab.h"

#include <cmath>
#include <limits>

namespace {

// Coarse steps find where the level starts to pass, bisection pins it down, and fine steps carry
// on past it when rounding to 8 bits lands on the failing side. A fine step is well under one
// 8-bit step of lightness, so no 8-bit colour along the way is skipped.
constexpr double kCoarseStep = 0.01;
constexpr int kBisections = 40;
constexpr double kFineStep = 0.0005;

double LinearLuminance(const LinearRgb &color)
{
    return 0.2126 * color.r + 0.7152 * color.g + 0.0722 * color.b;
}

// The colour of the text's hue at lightness L (0..1), with the text's chroma or, where that falls
// outside sRGB, the most chroma that fits.
LinearRgb AtLightness(double lightness, const Oklch &text)
{
    if (lightness <= 0.0)
        return {0.0, 0.0, 0.0};
    if (lightness >= 1.0)
        return {1.0, 1.0, 1.0};
    const LinearRgb full = ToLinearRgb(ToOklab(Oklch{lightness, text.C, text.h}));
    if (InSrgbGamut(full))
        return full;
    double inside = 0.0;
    double outside = text.C;
    for (int i = 0; i < kBisections; ++i) {
        const double chroma = (inside + outside) / 2;
        if (InSrgbGamut(ToLinearRgb(ToOklab(Oklch{lightness, chroma, text.h}))))
            inside = chroma;
        else
            outside = chroma;
    }
    return ToLinearRgb(ToOklab(Oklch{lightness, inside, text.h}));
}

Rgb ToRgb(const LinearRgb &color)
{
    return {LinearToChannel(color.r), LinearToChannel(color.g), LinearToChannel(color.b)};
}

struct Found
{
    Rgb color;
    double change = 0; // how far the 8-bit colour's OKLab lightness is from the text's
};

// The first 8-bit colour that passes when the lightness moves from the text's towards end (0 or
// 1); none when not even end passes.
std::optional<Found> SearchTowards(double end, const Oklch &text, double backgroundLuminance, double required)
{
    const double direction = end > text.L ? 1.0 : -1.0;
    const auto beyond = [&](double lightness) { return (lightness - end) * direction >= 0.0; };
    const auto passesUnrounded = [&](double lightness) {
        return ContrastRatio(LinearLuminance(AtLightness(lightness, text)), backgroundLuminance) >= required;
    };

    double failing = text.L;
    double passing = end;
    for (double lightness = text.L + direction * kCoarseStep;; lightness += direction * kCoarseStep) {
        if (beyond(lightness))
            lightness = end;
        if (passesUnrounded(lightness)) {
            passing = lightness;
            break;
        }
        if (lightness == end)
            return std::nullopt;
        failing = lightness;
    }
    for (int i = 0; i < kBisections; ++i) {
        const double middle = (failing + passing) / 2;
        if (passesUnrounded(middle))
            passing = middle;
        else
            failing = middle;
    }

    for (double lightness = passing;; lightness += direction * kFineStep) {
        if (beyond(lightness))
            lightness = end;
        const Rgb color = ToRgb(AtLightness(lightness, text));
        if (ContrastRatio(RelativeLuminance(color), backgroundLuminance) >= required)
            return Found{color, std::abs(ToOklab(color).L - text.L)};
        if (lightness == end)
            return std::nullopt;
    }
}

} // namespace

std::optional<Rgb> FixContrast(const Rgb &text, const Rgb &background, ContrastLevel level)
{
    const double required = RequiredRatio(level);
    const double backgroundLuminance = RelativeLuminance(background);
    if (ContrastRatio(RelativeLuminance(text), backgroundLuminance) >= required)
        return text;

    const Oklch lch = ToOklch(ToOklab(text));
    const std::optional<Found> lighter = SearchTowards(1.0, lch, backgroundLuminance, required);
    const std::optional<Found> darker = SearchTowards(0.0, lch, backgroundLuminance, required);
    if (lighter && (!darker || lighter->change < darker->change))
        return lighter->color;
    if (darker)
        return darker->color;
    return std::nullopt;
}

std::optional<Rgb> FixContrastWebSafe(const Rgb &text, const Rgb &background, ContrastLevel level)
{
    const Oklab target = ToOklab(text);
    const double backgroundLuminance = RelativeLuminance(background);
    std::optional<Rgb> nearest;
    double nearestDistance = std::numeric_limits<double>::infinity();
    for (int red = 0; red <= 255; red += 51) {
        for (int green = 0; green <= 255; green += 51) {
            for (int blue = 0; blue <= 255; blue += 51) {
                const Rgb candidate{red, green, blue};
                if (!Passes(ContrastRatio(RelativeLuminance(candidate), backgroundLuminance), level))
                    continue;
                const double distance = OklabDistance(ToOklab(candidate), target);
                if (distance < nearestDistance) {
                    nearest = candidate;
                    nearestDistance = distance;
                }
            }
        }
    }
    return nearest;
}
