#pragma once

#include <QColor>
#include <cstdint>

// Colours as the program stores them: red + 256 * green + 65536 * blue. A number with the high
// bit set names a system colour by its index in the low byte (0x80000005 is the window
// background); such numbers are kept as they are and only turned into a colour for showing.
namespace ColorNumber {

constexpr int32_t WindowBackground = int32_t(0x80000005u);

constexpr int32_t fromRGB(int red, int green, int blue)
{
    return red + 256 * green + 65536 * blue;
}

inline int32_t fromColor(const QColor &color)
{
    return fromRGB(color.red(), color.green(), color.blue());
}

QColor toColor(int32_t number);

} // namespace ColorNumber
