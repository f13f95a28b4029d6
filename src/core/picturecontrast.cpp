#include "core/picturecontrast.h"

#include "core/contrast.h"
#include "core/oklab.h"

#include <algorithm>
#include <array>
#include <bit>

namespace {

// One bit per 24-bit colour (2 MiB): marking is one memory write per pixel, and a photograph of
// 12 million pixels seldom has more than a million colours, so the luminances are computed and
// sorted once per distinct colour rather than once per pixel.
constexpr size_t kColorCount = size_t(1) << 24;
constexpr size_t kWordBits = 64;

} // namespace

PictureLuminances preparePictureLuminances(const uint32_t *pixels, size_t count)
{
    PictureLuminances picture;
    if (count == 0)
        return picture;

    std::vector<uint64_t> seen(kColorCount / kWordBits, 0);
    for (size_t i = 0; i < count; ++i) {
        const uint32_t rgb = pixels[i] & 0xFFFFFF;
        seen[rgb / kWordBits] |= uint64_t(1) << (rgb % kWordBits);
    }

    // The same products as relativeLuminance(), in the same order, so that a colour's luminance
    // here is bit for bit the one the rest of the program computes for it.
    std::array<double, 256> red, green, blue;
    for (int v = 0; v < 256; ++v) {
        red[v] = 0.2126 * channelToLinear(v);
        green[v] = 0.7152 * channelToLinear(v);
        blue[v] = 0.0722 * channelToLinear(v);
    }

    std::vector<double> &levels = picture.levels;
    for (size_t word = 0; word < seen.size(); ++word) {
        for (uint64_t bits = seen[word]; bits != 0; bits &= bits - 1) {
            const uint32_t rgb = uint32_t(word * kWordBits + size_t(std::countr_zero(bits)));
            levels.push_back(red[rgb >> 16] + green[(rgb >> 8) & 0xFF] + blue[rgb & 0xFF]);
        }
    }
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    return picture;
}

std::optional<RatioRange> contrastRange(double luminance, const PictureLuminances &picture)
{
    const std::vector<double> &levels = picture.levels;
    if (levels.empty())
        return std::nullopt;

    // The ratio grows with the distance between the luminances on either side, so the nearest
    // picture luminance above or below gives the lowest ratio and the farther end the highest.
    const auto above = std::lower_bound(levels.begin(), levels.end(), luminance);
    double lowest = 21.0;
    if (above != levels.end())
        lowest = contrastRatio(luminance, *above);
    if (above != levels.begin())
        lowest = std::min(lowest, contrastRatio(luminance, *std::prev(above)));
    const double highest = std::max(contrastRatio(luminance, levels.front()), contrastRatio(luminance, levels.back()));
    return RatioRange{lowest, highest};
}

std::optional<RatioRange> contrastRange(const Rgb &color, const PictureLuminances &picture)
{
    return contrastRange(relativeLuminance(color), picture);
}
