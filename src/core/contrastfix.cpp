#include "core/contrastfix.h"

#include "core/oklab.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace {

// Coarse steps find where the level starts to pass, bisection pins it down, and fine steps carry
// on past it when rounding to 8 bits lands on the failing side. A fine step is well under one
// 8-bit step of lightness, so no 8-bit colour along the way is skipped.
constexpr double kCoarseStep = 0.01;
constexpr int kBisections = 40;
constexpr double kFineStep = 0.0005;

double linearLuminance(const LinearRgb &color)
{
    return 0.2126 * color.r + 0.7152 * color.g + 0.0722 * color.b;
}

// The colour of the text's hue at lightness L (0..1), with the text's chroma or, where that falls
// outside sRGB, the most chroma that fits.
LinearRgb atLightness(double lightness, const Oklch &text)
{
    if (lightness <= 0.0)
        return {0.0, 0.0, 0.0};
    if (lightness >= 1.0)
        return {1.0, 1.0, 1.0};
    // A grey stays a grey: its three channels are one, not three values apart by rounding noise.
    if (text.c < 1e-6) {
        const double linear = lightness * lightness * lightness;
        return {linear, linear, linear};
    }
    const LinearRgb full = toLinearRgb(toOklab(Oklch{lightness, text.c, text.h}));
    if (inSrgbGamut(full))
        return full;
    double inside = 0.0;
    double outside = text.c;
    for (int i = 0; i < kBisections; ++i) {
        const double chroma = (inside + outside) / 2;
        if (inSrgbGamut(toLinearRgb(toOklab(Oklch{lightness, chroma, text.h}))))
            inside = chroma;
        else
            outside = chroma;
    }
    return toLinearRgb(toOklab(Oklch{lightness, inside, text.h}));
}

Rgb toRgb(const LinearRgb &color)
{
    return {linearToChannel(color.r), linearToChannel(color.g), linearToChannel(color.b)};
}

struct Found
{
    Rgb color;
    double change = 0; // how far the 8-bit colour's OKLab lightness is from the text's
};

// Whether a relative luminance 0..1 reaches the level against what lies under the text.
using PassTest = std::function<bool(double luminance)>;

// The first 8-bit colour that passes when the lightness moves from the text's towards end (0 or
// 1); none when not even end passes. A passing stretch narrower than coarseStep may be stepped over.
std::optional<Found> searchTowards(double end, const Oklch &text, const PassTest &passes, double coarseStep)
{
    const double direction = end > text.l ? 1.0 : -1.0;
    const auto beyond = [&](double lightness) { return (lightness - end) * direction >= 0.0; };
    const auto passesUnrounded = [&](double lightness) {
        return passes(linearLuminance(atLightness(lightness, text)));
    };

    double failing = text.l;
    double passing = end;
    for (double lightness = text.l + direction * coarseStep;; lightness += direction * coarseStep) {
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

    // Rounding to 8 bits moves each channel by up to half a step, so a colour a little short of
    // where the unrounded colours pass may round to one that passes, nearer to the text. Go back
    // while rounding every channel the helpful way could still pass.
    const auto couldPassRounded = [&](double lightness) {
        const LinearRgb color = atLightness(lightness, text);
        const auto bound = [&](double linear) {
            const double channel = std::clamp(linearToSrgb(linear), 0.0, 1.0) * 255;
            return channelToLinear(int(direction > 0 ? std::ceil(channel) : std::floor(channel)));
        };
        return passes(linearLuminance({bound(color.r), bound(color.g), bound(color.b)}));
    };
    double start = passing;
    for (double back = start - direction * kFineStep; (back - text.l) * direction > 0 && couldPassRounded(back);
         back -= direction * kFineStep)
        start = back;

    const auto roundedPasses = [&](double lightness) {
        return passes(relativeLuminance(toRgb(atLightness(lightness, text))));
    };
    // Where two channels round over at nearly the same lightness, an 8-bit colour may last for
    // less than a fine step: between the last failing step and the first passing one, bisection
    // finds the first colour that passes.
    double before = start - direction * kFineStep;
    for (double lightness = start;; lightness += direction * kFineStep) {
        if (beyond(lightness))
            lightness = end;
        if (roundedPasses(lightness)) {
            for (int i = 0; i < kBisections; ++i) {
                const double middle = (before + lightness) / 2;
                (roundedPasses(middle) ? lightness : before) = middle;
            }
            const Rgb color = toRgb(atLightness(lightness, text));
            return Found{color, std::abs(toOklab(color).l - text.l)};
        }
        if (lightness == end)
            return std::nullopt;
        before = lightness;
    }
}

// Lighter and darker, the smaller change wins.
std::optional<Rgb> nearestPassing(const Rgb &text, const PassTest &passes, double coarseStep = kCoarseStep)
{
    if (passes(relativeLuminance(text)))
        return text;
    const Oklch lch = toOklch(toOklab(text));
    const std::optional<Found> lighter = searchTowards(1.0, lch, passes, coarseStep);
    const std::optional<Found> darker = searchTowards(0.0, lch, passes, coarseStep);
    if (lighter && (!darker || lighter->change < darker->change))
        return lighter->color;
    if (darker)
        return darker->color;
    return std::nullopt;
}

std::optional<Rgb> nearestPassingWebSafe(const Rgb &text, const PassTest &passes)
{
    const Oklab target = toOklab(text);
    std::optional<Rgb> nearest;
    double nearestDistance = std::numeric_limits<double>::infinity();
    for (int red = 0; red <= 255; red += 51) {
        for (int green = 0; green <= 255; green += 51) {
            for (int blue = 0; blue <= 255; blue += 51) {
                const Rgb candidate{red, green, blue};
                if (!passes(relativeLuminance(candidate)))
                    continue;
                const double distance = oklabDistance(toOklab(candidate), target);
                if (distance < nearestDistance) {
                    nearest = candidate;
                    nearestDistance = distance;
                }
            }
        }
    }
    return nearest;
}

PassTest againstColor(const Rgb &background, ContrastLevel level)
{
    return [backgroundLuminance = relativeLuminance(background), level](double luminance) {
        return passes(contrastRatio(luminance, backgroundLuminance), level);
    };
}

// Over a picture the lowest ratio counts. Along the lightness it need not rise steadily: a colour
// may pass in a gap between the picture's colours, fail beyond it and pass again past all of them.
// The search takes the first pass it meets, in steps as fine as the last stage's, since such a gap
// can be narrower than a coarse step (#767676 passes AA between black and white pixels, in a
// stretch of OKLab lightness 0.008 wide).
constexpr double kPictureStep = kFineStep;

PassTest overPicture(const PictureLuminances &picture, ContrastLevel level)
{
    return [&picture, level](double luminance) {
        const std::optional<RatioRange> range = contrastRange(luminance, picture);
        return range && passes(range->lowest, level);
    };
}

// Every requirement at once.
PassTest allOf(const QList<ContrastRequirement> &requirements)
{
    return [&requirements](double luminance) {
        return std::all_of(requirements.cbegin(), requirements.cend(), [luminance](const ContrastRequirement &r) {
            if (r.against)
                return contrastRatio(luminance, relativeLuminance(*r.against)) >= r.ratio;
            const std::optional<RatioRange> range = r.picture ? contrastRange(luminance, *r.picture) : std::nullopt;
            return range && range->lowest >= r.ratio;
        });
    };
}

} // namespace

bool ContrastRequirement::passes(const Rgb &color) const
{
    return allOf({*this})(relativeLuminance(color));
}

std::optional<Rgb> fixContrastJointly(const Rgb &color, const QList<ContrastRequirement> &requirements)
{
    return nearestPassing(color, allOf(requirements), kPictureStep);
}

std::optional<Rgb> fixContrastJointlyWebSafe(const Rgb &color, const QList<ContrastRequirement> &requirements)
{
    return nearestPassingWebSafe(color, allOf(requirements));
}

std::optional<Rgb> fixContrast(const Rgb &text, const Rgb &background, ContrastLevel level)
{
    return nearestPassing(text, againstColor(background, level));
}

std::optional<Rgb> fixContrastWebSafe(const Rgb &text, const Rgb &background, ContrastLevel level)
{
    return nearestPassingWebSafe(text, againstColor(background, level));
}

std::optional<Rgb> fixContrast(const Rgb &text, const PictureLuminances &picture, ContrastLevel level)
{
    if (picture.isEmpty())
        return std::nullopt;
    return nearestPassing(text, overPicture(picture, level), kPictureStep);
}

std::optional<Rgb> fixContrastWebSafe(const Rgb &text, const PictureLuminances &picture, ContrastLevel level)
{
    if (picture.isEmpty())
        return std::nullopt;
    return nearestPassingWebSafe(text, overPicture(picture, level));
}
