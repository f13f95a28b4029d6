/*
 * Computes the relative luminance and contrast ratio that WCAG defines, and compares a ratio with
 * the threshold of each conformance level.
 */
#include "core/contrast.h"

#include "core/oklab.h"

#include <algorithm>

double relativeLuminance(const Rgb &color)
{
    return 0.2126 * channelToLinear(color.red) + 0.7152 * channelToLinear(color.green) +
           0.0722 * channelToLinear(color.blue);
}

double contrastRatio(double firstLuminance, double secondLuminance)
{
    // The order of the arguments does not matter. The 0.05 offsets keep a luminance of 0 from
    // dividing by zero, and luminances 1 and 0 give 1.05 / 0.05 = 21.
    const auto [darker, lighter] = std::minmax(firstLuminance, secondLuminance);
    return (lighter + 0.05) / (darker + 0.05);
}

double contrastRatio(const Rgb &first, const Rgb &second)
{
    return contrastRatio(relativeLuminance(first), relativeLuminance(second));
}

double requiredRatio(ContrastLevel level)
{
    switch (level) {
    case ContrastLevel::AA:
        return 4.5;
    case ContrastLevel::AALarge:
        return 3.0;
    case ContrastLevel::AAA:
        return 7.0;
    case ContrastLevel::AAALarge:
        return 4.5;
    }
    // A level outside the switch requires 21, so only luminances 1 and 0 pass it.
    return 21.0;
}

bool passes(double ratio, ContrastLevel level)
{
    return ratio >= requiredRatio(level);
}

QString levelName(ContrastLevel level)
{
    switch (level) {
    case ContrastLevel::AA:
        return QStringLiteral("AA");
    case ContrastLevel::AALarge:
        return QStringLiteral("AA-large");
    case ContrastLevel::AAA:
        return QStringLiteral("AAA");
    case ContrastLevel::AAALarge:
        return QStringLiteral("AAA-large");
    }
    return {};
}

QString ratioText(double ratio)
{
    // Two decimals can round a failing ratio up: 4.4999 prints "4.50" yet does not pass AA.
    return QString::number(ratio, 'f', 2);
}
