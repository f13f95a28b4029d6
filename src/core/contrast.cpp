#include "core/contrast.h"

#include "core/oklab.h"

#include <algorithm>

double RelativeLuminance(const Rgb &color)
{
    return 0.2126 * ChannelToLinear(color.red) + 0.7152 * ChannelToLinear(color.green) +
           0.0722 * ChannelToLinear(color.blue);
}

double ContrastRatio(double firstLuminance, double secondLuminance)
{
    const auto [darker, lighter] = std::minmax(firstLuminance, secondLuminance);
    return (lighter + 0.05) / (darker + 0.05);
}

double ContrastRatio(const Rgb &first, const Rgb &second)
{
    return ContrastRatio(RelativeLuminance(first), RelativeLuminance(second));
}

double RequiredRatio(ContrastLevel level)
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
    return 21.0;
}

bool Passes(double ratio, ContrastLevel level)
{
    return ratio >= RequiredRatio(level);
}

QString LevelName(ContrastLevel level)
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

QString RatioText(double ratio)
{
    return QString::number(ratio, 'f', 2);
}
