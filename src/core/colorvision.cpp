#include "core/colorvision.h"

#include <array>
#include <vector>

namespace {

using Matrix = double[3][3];

// The dichromat matrices act on linear sRGB directly: each one is rgbFromLms * projection *
// lmsFromRgb, with LMS the Smith and Pokorny (1975) cone fundamentals, which are defined over the
// Judd-Vos corrected XYZ, so sRGB's primaries and white are taken in that XYZ too.
// Viénot, Brettel and Mollon (1999), "Digital video colourmaps for checking the legibility of
// displays by dichromats", project along the missing cone's axis onto the one plane through black,
// white, blue and yellow of the display. Brettel, Viénot and Mollon (1997), "Computerized
// simulation of color appearance for dichromats", use two half-planes through the neutral axis
// (here the display white) and the 485 nm and 660 nm stimuli for tritanopes; the side of the
// plane through the neutral axis and the S axis picks the half-plane, and its normal is given here
// in linear sRGB. The numbers are the sRGB-adapted ones N. Burrus publishes in libDaltonLens
// (public domain), derived in the DaltonLens write-up "Understanding LMS-based color blindness
// simulations" (2021); rederived for this program from the sources above, they agree to 2e-4.
constexpr Matrix kProtanopia = {
    {0.11238, 0.88762, 0.00000},
    {0.11238, 0.88762, 0.00000},
    {0.00401, -0.00401, 1.00000},
};
constexpr Matrix kDeuteranopia = {
    {0.29275, 0.70725, 0.00000},
    {0.29275, 0.70725, 0.00000},
    {-0.02234, 0.02234, 1.00000},
};
// Tritanopia: the 660 nm half-plane for colours on the positive side of the separating plane (the
// side of the reds), the 485 nm one for the others.
constexpr Matrix kTritanopia660 = {
    {1.01277, 0.13548, -0.14826},
    {-0.01243, 0.86812, 0.14431},
    {0.07589, 0.80500, 0.11911},
};
constexpr Matrix kTritanopia485 = {
    {0.93678, 0.18979, -0.12657},
    {0.06154, 0.81526, 0.12320},
    {-0.37562, 1.12767, 0.24796},
};
constexpr double kTritanopiaSeparation[3] = {0.03901, -0.02788, -0.01113};

LinearRgb multiply(const Matrix &m, const LinearRgb &c)
{
    return {m[0][0] * c.r + m[0][1] * c.g + m[0][2] * c.b, m[1][0] * c.r + m[1][1] * c.g + m[1][2] * c.b,
            m[2][0] * c.r + m[2][1] * c.g + m[2][2] * c.b};
}

// 8-bit channel to linear light, and back by the linear values where each 8-bit code starts:
// code k + 1 from srgbToLinear((k + 0.5) / 255) on, which is rounding to nearest. A table over
// kFineSteps equal slices of 0..1 gives the lowest code of each slice, and at most a step or two
// up the boundaries finishes the job, so no pow() is evaluated per pixel.
class ChannelCodec
{
public:
    static const ChannelCodec &instance()
    {
        static const ChannelCodec codec;
        return codec;
    }

    double decode(int channel) const { return m_linear[size_t(channel)]; }

    int encode(double linear) const
    {
        if (!(linear > 0.0)) // NaN too
            return 0;
        if (linear >= 1.0)
            return 255;
        int code = m_sliceStart[size_t(linear * kFineSteps)];
        while (code < 255 && linear >= m_codeStart[size_t(code)])
            ++code;
        return code;
    }

private:
    static constexpr int kFineSteps = 4096;

    ChannelCodec()
    {
        for (int v = 0; v < 256; ++v)
            m_linear[size_t(v)] = channelToLinear(v);
        for (int k = 0; k < 255; ++k)
            m_codeStart[size_t(k)] = srgbToLinear((k + 0.5) / 255.0);
        int code = 0;
        for (int slice = 0; slice < kFineSteps; ++slice) {
            const double low = double(slice) / kFineSteps;
            while (code < 255 && low >= m_codeStart[size_t(code)])
                ++code;
            m_sliceStart[size_t(slice)] = uint8_t(code);
        }
    }

    std::array<double, 256> m_linear{};
    std::array<double, 255> m_codeStart{};
    std::array<uint8_t, kFineSteps> m_sliceStart{};
};

uint32_t simulatePacked(uint32_t rgb, VisionMode mode, const ChannelCodec &codec)
{
    const LinearRgb linear{codec.decode(int(rgb >> 16) & 0xFF), codec.decode(int(rgb >> 8) & 0xFF),
                           codec.decode(int(rgb & 0xFF))};
    const LinearRgb seen = simulateVision(linear, mode);
    return uint32_t(codec.encode(seen.r)) << 16 | uint32_t(codec.encode(seen.g)) << 8 | uint32_t(codec.encode(seen.b));
}

// A direct-mapped cache of transformed colours, 2^16 slots of (colour | present bit, result):
// pictures repeat their colours, and a slot costs one multiply to find.
constexpr int kCacheBits = 16;
constexpr uint64_t kPresent = uint64_t(1) << 24;

size_t cacheSlot(uint32_t rgb)
{
    return size_t((rgb * 0x9E3779B1u) >> (32 - kCacheBits));
}

} // namespace

LinearRgb simulateVision(const LinearRgb &color, VisionMode mode)
{
    switch (mode) {
    case VisionMode::Normal:
        return color;
    case VisionMode::Protanopia:
        return multiply(kProtanopia, color);
    case VisionMode::Deuteranopia:
        return multiply(kDeuteranopia, color);
    case VisionMode::Tritanopia: {
        const double side = kTritanopiaSeparation[0] * color.r + kTritanopiaSeparation[1] * color.g +
                            kTritanopiaSeparation[2] * color.b;
        return multiply(side >= 0.0 ? kTritanopia660 : kTritanopia485, color);
    }
    case VisionMode::Achromatopsia: {
        const double luminance = 0.2126 * color.r + 0.7152 * color.g + 0.0722 * color.b;
        return {luminance, luminance, luminance};
    }
    }
    return color;
}

Rgb simulateVision(const Rgb &color, VisionMode mode)
{
    if (mode == VisionMode::Normal)
        return color;
    return Rgb::fromHex(simulatePacked(color.hex(), mode, ChannelCodec::instance()));
}

void simulateVision(uint32_t *pixels, size_t count, VisionMode mode)
{
    if (mode == VisionMode::Normal || count == 0)
        return;
    const ChannelCodec &codec = ChannelCodec::instance();
    std::vector<uint64_t> cache(size_t(1) << kCacheBits, 0);
    for (size_t i = 0; i < count; ++i) {
        const uint32_t rgb = pixels[i] & 0xFFFFFF;
        uint64_t &slot = cache[cacheSlot(rgb)];
        if ((slot >> 32) != (rgb | kPresent)) {
            slot = (uint64_t(rgb) | kPresent) << 32 | simulatePacked(rgb, mode, codec);
        }
        pixels[i] = (pixels[i] & 0xFF000000u) | uint32_t(slot);
    }
}
