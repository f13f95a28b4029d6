#pragma once

#include <cstdint>

// An 8-bit sRGB colour: red, green and blue each 0 to 255. The plain value that the colour maths
// and the text formats of the core pass around (widgets use QColor).
struct Rgb
{
    int red = 0;
    int green = 0;
    int blue = 0;

    // From and to 0xRRGGBB (red in the high byte, as a CSS hex colour reads).
    static constexpr Rgb fromHex(uint32_t rrggbb)
    {
        return {int((rrggbb >> 16) & 0xFF), int((rrggbb >> 8) & 0xFF), int(rrggbb & 0xFF)};
    }
    constexpr uint32_t hex() const { return uint32_t(red) << 16 | uint32_t(green) << 8 | uint32_t(blue); }

    bool operator==(const Rgb &) const = default;
};
