#pragma once

#include <QString>

#include <algorithm>
#include <cmath>

// WCAG 2.2's relative luminance and contrast ratio, worked out here from the definition, to hold
// the program's figures against.

// The relative luminance of "#RRGGBB" and the ratio of two such colours.
inline double wcagLuminance(const QString &hex)
{
    const uint rgb = hex.mid(1).toUInt(nullptr, 16);
    const double weights[] = {0.2126, 0.7152, 0.0722};
    double sum = 0;
    for (int i = 0; i < 3; ++i) {
        const double c = double((rgb >> (16 - 8 * i)) & 0xFF) / 255.0;
        sum += weights[i] * (c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
    }
    return sum;
}

inline double wcagRatio(const QString &first, const QString &second)
{
    const double a = wcagLuminance(first), b = wcagLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}
