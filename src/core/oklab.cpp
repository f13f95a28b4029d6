/*
 * Converts colours between 8-bit sRGB, linear sRGB, XYZ, OKLab and OKLCH. Each conversion is a
 * chain of 3×3 matrix products. Linear sRGB goes to XYZ, then LMS, is cube-rooted and mapped to
 * OKLab. The way back cubes the LMS values and runs the reverse matrices. The transfer functions
 * keep the sign of their input, so linear values outside 0 to 1 pass through in both directions.
 * The functions share no state.
 */
#include "core/oklab.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using Matrix = double[3][3];

// CSS Color 4: linear sRGB to XYZ (D65) and back, as exact ratios.
constexpr Matrix kLinearToXyz = {
    {506752.0 / 1228815.0, 87881.0 / 245763.0, 12673.0 / 70218.0},
    {87098.0 / 409605.0, 175762.0 / 245763.0, 12673.0 / 175545.0},
    {7918.0 / 409605.0, 87881.0 / 737289.0, 1001167.0 / 1053270.0},
};
// Takes XYZ back to linear sRGB in xyzToLinearRgb and in toLinearRgb(const Oklab &).
constexpr Matrix kXyzToLinear = {
    {12831.0 / 3959.0, -329.0 / 214.0, -1974.0 / 3959.0},
    {-851781.0 / 878810.0, 1648619.0 / 878810.0, 36519.0 / 878810.0},
    {705.0 / 12673.0, -2585.0 / 12673.0, 705.0 / 667.0},
};
// CSS Color 4: XYZ to the cone-like LMS response, and the cube-rooted LMS to OKLab; with inverses.
constexpr Matrix kXyzToLms = {
    {0.8190224379967030, 0.3619062600528904, -0.1288737815209879},
    {0.0329836539323885, 0.9292868615863434, 0.0361446663506424},
    {0.0481771893596242, 0.2642395317527308, 0.6335478284694309},
};
constexpr Matrix kLmsToOklab = {
    {0.2104542683093140, 0.7936177747023054, -0.0040720430116193},
    {1.9779985324311684, -2.4285922420485799, 0.4505937096174110},
    {0.0259040424655478, 0.7827717124575296, -0.8086757549230774},
};
// The first column of ones makes a colour with a and b at zero give equal LMS roots, each equal to
// L.
constexpr Matrix kOklabToLms = {
    {1.0, 0.3963377773761749, 0.2158037573099136},
    {1.0, -0.1055613458156586, -0.0638541728258133},
    {1.0, -0.0894841775298119, -1.2914855480194092},
};
constexpr Matrix kLmsToXyz = {
    {1.2268798758459243, -0.5578149944602171, 0.2813910456659647},
    {-0.0405757452148008, 1.1122868032803170, -0.0717110580655164},
    {-0.0763729366746601, -0.4214933324022432, 1.5869240198367816},
};

struct Vector
{
    double x, y, z;
};

Vector multiply(const Matrix &m, const Vector &v)
{
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

// Hues of colours with less chroma than this are noise from the matrices' rounding.
constexpr double kAchromatic = 1e-7;

} // namespace

double srgbToLinear(double encoded)
{
    // The curve is applied to the magnitude and the sign is restored, so -0.5 gives the negative
    // of 0.5's linear value.
    const double magnitude = std::abs(encoded);
    // Up to 0.04045 the curve is a straight line, e.g. 0.04 gives 0.04 / 12.92 ≈ 0.0031; above it
    // the power applies, e.g. 0.5 gives (0.555 / 1.055)^2.4 ≈ 0.214.
    const double linear = magnitude <= 0.04045 ? magnitude / 12.92 : std::pow((magnitude + 0.055) / 1.055, 2.4);
    return std::copysign(linear, encoded);
}

double linearToSrgb(double linear)
{
    const double magnitude = std::abs(linear);
    const double encoded = magnitude <= 0.0031308 ? magnitude * 12.92 : 1.055 * std::pow(magnitude, 1 / 2.4) - 0.055;
    return std::copysign(encoded, linear);
}

double channelToLinear(int channel)
{
    return srgbToLinear(channel / 255.0);
}

int linearToChannel(double linear)
{
    // The value is clamped after encoding, so out-of-gamut values saturate: linear 1.2 gives 255
    // and -0.1 gives 0.
    return int(std::lround(std::clamp(linearToSrgb(linear), 0.0, 1.0) * 255.0));
}

LinearRgb toLinearRgb(int red, int green, int blue)
{
    return {channelToLinear(red), channelToLinear(green), channelToLinear(blue)};
}

std::array<double, 3> linearRgbToXyz(const LinearRgb &rgb)
{
    const Vector xyz = multiply(kLinearToXyz, {rgb.r, rgb.g, rgb.b});
    return {xyz.x, xyz.y, xyz.z};
}

LinearRgb xyzToLinearRgb(const std::array<double, 3> &xyz)
{
    const Vector rgb = multiply(kXyzToLinear, {xyz[0], xyz[1], xyz[2]});
    return {rgb.x, rgb.y, rgb.z};
}

Oklab toOklab(const LinearRgb &rgb)
{
    const Vector lms = multiply(kXyzToLms, multiply(kLinearToXyz, {rgb.r, rgb.g, rgb.b}));
    // std::cbrt keeps the sign, so a negative LMS value from an out-of-gamut colour still gives a
    // real root.
    const Vector lab = multiply(kLmsToOklab, {std::cbrt(lms.x), std::cbrt(lms.y), std::cbrt(lms.z)});
    return {lab.x, lab.y, lab.z};
}

Oklab toOklab(int red, int green, int blue)
{
    return toOklab(toLinearRgb(red, green, blue));
}

Oklab toOklab(const Rgb &color)
{
    return toOklab(color.red, color.green, color.blue);
}

LinearRgb toLinearRgb(const Oklab &lab)
{
    const Vector root = multiply(kOklabToLms, {lab.l, lab.a, lab.b});
    const Vector rgb =
        multiply(kXyzToLinear,
                 multiply(kLmsToXyz, {root.x * root.x * root.x, root.y * root.y * root.y, root.z * root.z * root.z}));
    return {rgb.x, rgb.y, rgb.z};
}

Oklch toOklch(const Oklab &lab)
{
    const double chroma = std::hypot(lab.a, lab.b);
    // Below kAchromatic the hue is set to 0, so greys get one stable hue instead of an angle made
    // of rounding noise.
    if (chroma < kAchromatic)
        return {lab.l, 0.0, 0.0};
    double hue = std::atan2(lab.b, lab.a) * 180.0 / std::numbers::pi;
    // atan2 gives -180 to 180 degrees, and negative hues are moved up by 360, e.g. -90 becomes
    // 270.
    if (hue < 0)
        hue += 360.0;
    // Adding 360 to a tiny negative angle can round to exactly 360, which is folded back to 0 so
    // that the hue stays below 360.
    return {lab.l, chroma, hue >= 360.0 ? 0.0 : hue};
}

Oklab toOklab(const Oklch &lch)
{
    const double radians = lch.h * std::numbers::pi / 180.0;
    return {lch.l, lch.c * std::cos(radians), lch.c * std::sin(radians)};
}

bool inSrgbGamut(const LinearRgb &rgb)
{
    // The slack admits values a rounding error beyond 0 or 1, e.g. 1 + 1e-12, which the matrix
    // products can give for a colour on the gamut's edge.
    constexpr double slack = 1e-9;
    return rgb.r >= -slack && rgb.r <= 1 + slack && rgb.g >= -slack && rgb.g <= 1 + slack && rgb.b >= -slack &&
           rgb.b <= 1 + slack;
}

double oklabDistance(const Oklab &first, const Oklab &second)
{
    // Euclidean distance in OKLab, the deltaE OK that the gamut mapping compares with 0.02.
    return std::sqrt((first.l - second.l) * (first.l - second.l) + (first.a - second.a) * (first.a - second.a) +
                     (first.b - second.b) * (first.b - second.b));
}
