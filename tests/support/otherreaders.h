#pragma once

// Readers of hsl() and oklch() that share nothing with the program's own, to check what it writes:
// hsl() in exact arithmetic (every figure a fraction, a half rounding up, as browsers round), and
// oklch() in single precision with the matrices of the original OKLab publication, clipped to
// 0..255 rather than gamut-mapped, as some browsers compute it.

#include "core/rgb.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>

namespace OtherReaders {

// The figures between the parentheses of "name(a b c)", without "%".
inline QStringList figures(const QString &text)
{
    const qsizetype open = text.indexOf(u'(');
    return text.mid(open + 1, text.size() - open - 2).remove(u'%').split(u' ');
}

// A decimal figure (no sign, no exponent) in units of 10^-decimals.
inline __int128 scaled(const QString &figure, int decimals)
{
    const qsizetype point = figure.indexOf(u'.');
    const QString digits = (point < 0 ? figure : figure.left(point)) +
                           (point < 0 ? QString() : figure.mid(point + 1)).leftJustified(decimals, u'0');
    __int128 value = 0;
    for (QChar c : digits)
        value = value * 10 + (c.unicode() - '0');
    return value;
}

// "hsl(h s% l%)" with a hue of 0 to 360.
inline Rgb exactHsl(const QString &text)
{
    const QStringList written = figures(text);
    int decimals = 0;
    for (const QString &figure : written) {
        if (figure.contains(u'.'))
            decimals = std::max(decimals, int(figure.size() - figure.indexOf(u'.') - 1));
    }
    __int128 unit = 1;
    for (int i = 0; i < decimals; ++i)
        unit *= 10;
    const __int128 hue = scaled(written[0], decimals), saturation = scaled(written[1], decimals),
                   lightness = scaled(written[2], decimals);
    // channel = 255 (l - s min(l, 1 - l) t) with l = lightness / p, s = saturation / p, t = t' / q.
    const __int128 p = 100 * unit, q = 30 * unit;
    const __int128 least = std::min(lightness, p - lightness);
    int channels[3] = {};
    const int n[3] = {0, 8, 4};
    for (int i = 0; i < 3; ++i) {
        const __int128 k = (n[i] * q + hue) % (12 * q);
        const __int128 t = std::max(-q, std::min({k - 3 * q, 9 * q - k, q}));
        const __int128 numerator = 255 * (lightness * p * q - saturation * least * t), denominator = p * p * q;
        channels[i] = int((2 * numerator + denominator) / (2 * denominator));
    }
    return {channels[0], channels[1], channels[2]};
}

inline int singleChannel(float linear)
{
    const float magnitude = std::abs(linear);
    const float encoded =
        magnitude <= 0.0031308f ? magnitude * 12.92f : 1.055f * std::pow(magnitude, 1 / 2.4f) - 0.055f;
    return int(std::floor(std::clamp(std::copysign(encoded, linear) * 255, 0.0f, 255.0f) + 0.5f));
}

// "oklch(L C h)" with L and C as numbers and h in degrees.
inline Rgb singlePrecisionOklch(const QString &text)
{
    const QStringList written = figures(text);
    const float lightness = written[0].toFloat(), chroma = written[1].toFloat();
    const float radians = written[2].toFloat() * 3.14159265f / 180;
    const float a = chroma * std::cos(radians), b = chroma * std::sin(radians);
    const float l = std::pow(lightness + 0.3963377774f * a + 0.2158037573f * b, 3.0f);
    const float m = std::pow(lightness - 0.1055613458f * a - 0.0638541728f * b, 3.0f);
    const float s = std::pow(lightness - 0.0894841775f * a - 1.2914855480f * b, 3.0f);
    return {singleChannel(+4.0767416621f * l - 3.3077115913f * m + 0.2309699292f * s),
            singleChannel(-1.2684380046f * l + 2.6097574011f * m - 0.3413193965f * s),
            singleChannel(-0.0041960863f * l - 0.7034186147f * m + 1.7076147010f * s)};
}

} // namespace OtherReaders
