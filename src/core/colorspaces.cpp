/*
 * Converts colour components between the CSS colour spaces, with XYZ relative to D65 as the hub
 * that every conversion passes through. Each RGB space gets a linear-RGB-to-XYZ matrix built from
 * its primaries' chromaticities and a white, together with a transfer curve that is applied
 * mirrored around zero. D50 spaces reach D65 through Bradford adaptation. The matrices and their
 * inverses are built once, on the first call to matrices(). The Lab and polar helpers and the
 * conversions to 8-bit sRGB all work on the same XYZ D65 values.
 */
#include "colorspaces.h"

#include "core/gamutmap.h"
#include "core/oklab.h"

#include <cmath>
#include <numbers>

namespace {

using Matrix = std::array<ColorTriple, 3>;

// A matrix times a column vector, row by row.
ColorTriple multiply(const Matrix &m, const ColorTriple &v)
{
    return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2], m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
            m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

Matrix multiply(const Matrix &a, const Matrix &b)
{
    // Zero-initialised, so the loop below can add into each element.
    Matrix product{};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            for (int k = 0; k < 3; ++k)
                product[row][column] += a[row][k] * b[k][column];
        }
    }
    return product;
}

Matrix inverse(const Matrix &m)
{
    // Expansion along the first row; the inverse is the adjugate divided by it.
    const double determinant = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                               m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                               m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    Matrix result{};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // The cofactor of the transposed element, by cyclic indices.
            const int r1 = (column + 1) % 3, r2 = (column + 2) % 3, c1 = (row + 1) % 3, c2 = (row + 2) % 3;
            // The transposed cofactor: result[row][column] is built from m's rows other than
            // column and its columns other than row, and the cyclic order (i+1, i+2) gives each
            // minor its sign, so result[0][0] = (m[1][1]*m[2][2] - m[1][2]*m[2][1]) / determinant.
            result[row][column] = (m[r1][c1] * m[r2][c2] - m[r1][c2] * m[r2][c1]) / determinant;
        }
    }
    return result;
}

// A white point's or primary's XYZ with Y = 1, from its chromaticity.
ColorTriple fromChromaticity(double x, double y)
{
    // For D65 (0.3127, 0.3290) this is X = 0.9505, Y = 1, Z = 1.0891.
    return {x / y, 1.0, (1.0 - x - y) / y};
}

const ColorTriple D50 = fromChromaticity(0.3457, 0.3585);
const ColorTriple D65 = fromChromaticity(0.3127, 0.3290);

// Linear RGB to XYZ for three primaries and a white: the primaries' XYZ as columns, each scaled so
// that equal channels of 1 give the white.
Matrix rgbToXyz(const std::array<std::array<double, 2>, 3> &primaries, const ColorTriple &white)
{
    Matrix columns{};
    for (int i = 0; i < 3; ++i) {
        const ColorTriple p = fromChromaticity(primaries[i][0], primaries[i][1]);
        for (int row = 0; row < 3; ++row)
            columns[row][i] = p[row];
    }
    // Solving columns × scale = white gives each primary's weight, so that channels of (1, 1, 1)
    // map exactly onto the white.
    const ColorTriple scale = multiply(inverse(columns), white);
    for (int row = 0; row < 3; ++row) {
        for (int i = 0; i < 3; ++i)
            columns[row][i] *= scale[i];
    }
    return columns;
}

// The Bradford chromatic adaptation from one white to another.
Matrix bradford(const ColorTriple &from, const ColorTriple &to)
{
    const Matrix cone = {{{0.8951, 0.2664, -0.1614}, {-0.7502, 1.7135, 0.0367}, {0.0389, -0.0685, 1.0296}}};
    // Both whites are taken into cone space, each cone is scaled by destination over source, and
    // the result is taken back: inverse(cone) · scale · cone.
    const ColorTriple source = multiply(cone, from);
    const ColorTriple destination = multiply(cone, to);
    Matrix scale{};
    for (int i = 0; i < 3; ++i)
        scale[i][i] = destination[i] / source[i];
    return multiply(inverse(cone), multiply(scale, cone));
}

struct Matrices
{
    Matrix d50ToD65 = bradford(D50, D65);
    Matrix d65ToD50 = bradford(D65, D50);
    Matrix p3 = rgbToXyz({{{0.680, 0.320}, {0.265, 0.690}, {0.150, 0.060}}}, D65);
    Matrix a98 = rgbToXyz({{{0.64, 0.33}, {0.21, 0.71}, {0.15, 0.06}}}, D65);
    Matrix rec2020 = rgbToXyz({{{0.708, 0.292}, {0.170, 0.797}, {0.131, 0.046}}}, D65);
    // ProPhoto is defined on D50 and adapted to D65 afterwards.
    Matrix prophoto = rgbToXyz({{{0.734699, 0.265301}, {0.159597, 0.840403}, {0.036598, 0.000105}}}, D50);
    Matrix p3Inverse = inverse(p3);
    Matrix a98Inverse = inverse(a98);
    Matrix rec2020Inverse = inverse(rec2020);
    Matrix prophotoInverse = inverse(prophoto);
};

// A function-local static, built on first use, with its initialisation guarded by the language
// across threads.
const Matrices &matrices()
{
    static const Matrices built;
    return built;
}

// Transfer curves, odd-extended below 0 as CSS extends them.
template <typename Curve> ColorTriple each(const ColorTriple &v, Curve curve)
{
    // A negative component takes the curve of its magnitude with its sign restored: -0.5 under
    // gamma 2.4 gives -(0.5^2.4).
    return {std::copysign(curve(std::abs(v[0])), v[0]), std::copysign(curve(std::abs(v[1])), v[1]),
            std::copysign(curve(std::abs(v[2])), v[2])};
}

ColorTriple srgbToLinear(const ColorTriple &v)
{
    return {::srgbToLinear(v[0]), ::srgbToLinear(v[1]), ::srgbToLinear(v[2])};
}

ColorTriple srgbFromLinear(const ColorTriple &v)
{
    return {linearToSrgb(v[0]), linearToSrgb(v[1]), linearToSrgb(v[2])};
}

constexpr double A98Gamma = 563.0 / 256.0;
constexpr double ProphotoGamma = 1.8;
// rec2020 is display-referred with a pure 2.4 gamma (BT.1886 with no black lift), as the CSS
// working group resolved in 2025 in place of the camera curve of BT.2020.
constexpr double Rec2020Gamma = 2.4;

double prophotoToLinear(double encoded)
{
    // The two pieces meet at encoded 1/32 = 16/512, where linear is 1/512; the inverse below
    // switches at that same point.
    return encoded <= 16.0 / 512.0 ? encoded / 16.0 : std::pow(encoded, ProphotoGamma);
}

double prophotoFromLinear(double linear)
{
    return linear >= 1.0 / 512.0 ? std::pow(linear, 1 / ProphotoGamma) : 16.0 * linear;
}

// CIE Lab's constants: 216/24389 and 24389/27.
constexpr double LabEpsilon = 216.0 / 24389.0;
constexpr double LabKappa = 24389.0 / 27.0;

} // namespace

std::optional<CssColorSpace> cssColorSpaceNamed(QStringView name)
{
    // "xyz" is another name for xyz-d65; names match without regard to case.
    const std::pair<QStringView, CssColorSpace> spaces[] = {
        {u"srgb", CssColorSpace::Srgb},
        {u"srgb-linear", CssColorSpace::SrgbLinear},
        {u"display-p3", CssColorSpace::DisplayP3},
        {u"a98-rgb", CssColorSpace::A98Rgb},
        {u"prophoto-rgb", CssColorSpace::ProphotoRgb},
        {u"rec2020", CssColorSpace::Rec2020},
        {u"xyz-d50", CssColorSpace::XyzD50},
        {u"xyz-d65", CssColorSpace::XyzD65},
        {u"xyz", CssColorSpace::XyzD65},
    };
    for (const auto &[spaceName, space] : spaces) {
        if (name.compare(spaceName, Qt::CaseInsensitive) == 0)
            return space;
    }
    return std::nullopt;
}

ColorTriple linearSrgbToXyzD65(const ColorTriple &rgb)
{
    return linearRgbToXyz({rgb[0], rgb[1], rgb[2]});
}

ColorTriple xyzD65ToLinearSrgb(const ColorTriple &xyz)
{
    const LinearRgb rgb = xyzToLinearRgb(xyz);
    return {rgb.r, rgb.g, rgb.b};
}

// display-p3 shares sRGB's transfer curve, and ProPhoto is linearised, taken to XYZ D50 and then
// adapted to D65.
ColorTriple toXyzD65(CssColorSpace space, const ColorTriple &components)
{
    const Matrices &m = matrices();
    switch (space) {
    case CssColorSpace::Srgb:
        return linearSrgbToXyzD65(srgbToLinear(components));
    case CssColorSpace::SrgbLinear:
        return linearSrgbToXyzD65(components);
    case CssColorSpace::DisplayP3:
        return multiply(m.p3, srgbToLinear(components));
    case CssColorSpace::A98Rgb:
        return multiply(m.a98, each(components, [](double e) { return std::pow(e, A98Gamma); }));
    case CssColorSpace::ProphotoRgb:
        return multiply(m.d50ToD65, multiply(m.prophoto, each(components, prophotoToLinear)));
    case CssColorSpace::Rec2020:
        return multiply(m.rec2020, each(components, [](double e) { return std::pow(e, Rec2020Gamma); }));
    case CssColorSpace::XyzD50:
        return multiply(m.d50ToD65, components);
    case CssColorSpace::XyzD65:
        break;
    }
    return components;
}

// Each case undoes toXyzD65's steps in reverse order, so ProPhoto adapts to D50 before its inverse
// matrix and encodes last.
ColorTriple fromXyzD65(CssColorSpace space, const ColorTriple &xyz)
{
    const Matrices &m = matrices();
    switch (space) {
    case CssColorSpace::Srgb:
        return srgbFromLinear(xyzD65ToLinearSrgb(xyz));
    case CssColorSpace::SrgbLinear:
        return xyzD65ToLinearSrgb(xyz);
    case CssColorSpace::DisplayP3:
        return srgbFromLinear(multiply(m.p3Inverse, xyz));
    case CssColorSpace::A98Rgb:
        return each(multiply(m.a98Inverse, xyz), [](double l) { return std::pow(l, 1 / A98Gamma); });
    case CssColorSpace::ProphotoRgb:
        return each(multiply(m.prophotoInverse, multiply(m.d65ToD50, xyz)), prophotoFromLinear);
    case CssColorSpace::Rec2020:
        return each(multiply(m.rec2020Inverse, xyz), [](double l) { return std::pow(l, 1 / Rec2020Gamma); });
    case CssColorSpace::XyzD50:
        return multiply(m.d65ToD50, xyz);
    case CssColorSpace::XyzD65:
        break;
    }
    return xyz;
}

ColorTriple labToXyzD65(const ColorTriple &lab)
{
    // For L = 50: fy = 66/116 ≈ 0.569, and since 50 is above LabKappa × LabEpsilon = 8, y = fy³ ≈
    // 0.184. The result is scaled by the D50 white and then adapted to D65.
    const double fy = (lab[0] + 16) / 116;
    const double fx = lab[1] / 500 + fy;
    const double fz = fy - lab[2] / 200;
    const auto cube = [](double f) { return f * f * f > LabEpsilon ? f * f * f : (116 * f - 16) / LabKappa; };
    const double y = lab[0] > LabKappa * LabEpsilon ? fy * fy * fy : lab[0] / LabKappa;
    const ColorTriple xyzD50 = {cube(fx) * D50[0], y * D50[1], cube(fz) * D50[2]};
    return multiply(matrices().d50ToD65, xyzD50);
}

ColorTriple xyzD65ToLab(const ColorTriple &xyz)
{
    // Lab is relative to D50, so XYZ is adapted back to D50 first and divided by D50's white.
    const ColorTriple d50 = multiply(matrices().d65ToD50, xyz);
    const auto f = [](double t) { return t > LabEpsilon ? std::cbrt(t) : (LabKappa * t + 16) / 116; };
    const double fx = f(d50[0] / D50[0]), fy = f(d50[1] / D50[1]), fz = f(d50[2] / D50[2]);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

ColorTriple toPolar(const ColorTriple &lab)
{
    const double chroma = std::hypot(lab[1], lab[2]);
    // Below this the hue is only the matrices' rounding noise.
    if (chroma < 1e-7)
        return {lab[0], 0, 0};
    // Degrees in [0, 360): a = 0, b = -1 gives atan2 = -90 and so 270. Adding 360 to a tiny
    // negative angle can round to 360, which the return turns into 0.
    double hue = std::atan2(lab[2], lab[1]) * 180 / std::numbers::pi;
    if (hue < 0)
        hue += 360;
    return {lab[0], chroma, hue >= 360 ? 0 : hue};
}

ColorTriple fromPolar(const ColorTriple &lch)
{
    const double radians = lch[2] * std::numbers::pi / 180;
    return {lch[0], lch[1] * std::cos(radians), lch[1] * std::sin(radians)};
}

Rgb xyzD65ToRgb(const ColorTriple &xyz)
{
    const ColorTriple linear = xyzD65ToLinearSrgb(xyz);
    // The 8-bit colour comes from oklchToRgb on the colour's OKLCH, so an out-of-range colour is
    // handled however that function handles it.
    return oklchToRgb(toOklch(toOklab(LinearRgb{linear[0], linear[1], linear[2]})));
}

ColorTriple xyzD65ToChannels(const ColorTriple &xyz)
{
    // Encoded sRGB scaled to 0-255 but not rounded to whole numbers.
    const ColorTriple encoded = srgbFromLinear(xyzD65ToLinearSrgb(xyz));
    return {encoded[0] * 255, encoded[1] * 255, encoded[2] * 255};
}

ColorTriple rgbToXyzD65(const Rgb &color)
{
    // 8-bit channels are taken to linear light by channelToLinear, then to XYZ D65.
    return linearSrgbToXyzD65({channelToLinear(color.red), channelToLinear(color.green), channelToLinear(color.blue)});
}
