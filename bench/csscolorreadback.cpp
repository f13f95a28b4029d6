// Every one of the 2^24 colours written as hsl() and oklch() and read back by readers other than
// the program's own (tests/support/otherreaders.h): hsl() in exact arithmetic and in single
// precision, oklch() with the program's own converter in double, a half rounding up, and in single
// precision with the original OKLab matrices and clipping. Prints how many colours each reader
// paints as another colour (0 is the goal) and how many decimals the texts took. Run by hand:
//   build/bench/csscolorreadback [threads]
#include "core/csscolor.h"
#include "core/oklab.h"
#include "support/otherreaders.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

struct Tally
{
    std::atomic<long> firstOff{0};
    std::atomic<long> secondOff{0};
    std::atomic<long> decimals[12] = {};
};

int roundHalfUp(double value)
{
    return int(std::floor(std::clamp(value, 0.0, 255.0) + 0.5));
}

// hsl() in single precision, as a browser that computes in floats reads it.
Rgb singlePrecisionHsl(const QString &text)
{
    const QStringList written = OtherReaders::figures(text);
    const float hue = written[0].toFloat(), saturation = written[1].toFloat() / 100,
                lightness = written[2].toFloat() / 100;
    const float amount = saturation * std::min(lightness, 1 - lightness);
    const auto f = [&](float n) {
        const float k = std::fmod(n + hue / 30, 12.0f);
        return int(std::floor((lightness - amount * std::max(-1.0f, std::min({k - 3, 9 - k, 1.0f}))) * 255 + 0.5f));
    };
    return {f(0), f(8), f(4)};
}

// oklch() through the program's own converter, without its gamut mapping, a half rounding up.
Rgb ownOklch(const QString &text)
{
    const QStringList written = OtherReaders::figures(text);
    const LinearRgb linear =
        toLinearRgb(toOklab(Oklch{written[0].toDouble(), written[1].toDouble(), written[2].toDouble()}));
    return {roundHalfUp(linearToSrgb(linear.r) * 255), roundHalfUp(linearToSrgb(linear.g) * 255),
            roundHalfUp(linearToSrgb(linear.b) * 255)};
}

int decimalsOf(const QString &text)
{
    int most = 0;
    for (const QString &figure : OtherReaders::figures(text)) {
        const qsizetype point = figure.indexOf(u'.');
        if (point >= 0)
            most = std::max(most, int(figure.size() - point - 1));
    }
    return most;
}

void check(uint32_t from, uint32_t to, ColorNotation notation, Tally &tally)
{
    for (uint32_t hex = from; hex < to; ++hex) {
        const Rgb color = Rgb::fromHex(hex);
        const QString text = formatCssColor(color, notation);
        const bool hsl = notation == ColorNotation::Hsl;
        tally.firstOff += (hsl ? OtherReaders::exactHsl(text) : ownOklch(text)) != color;
        tally.secondOff += (hsl ? singlePrecisionHsl(text) : OtherReaders::singlePrecisionOklch(text)) != color;
        ++tally.decimals[std::min(decimalsOf(text), 11)];
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const int threads = argc > 1 ? std::max(1, atoi(argv[1])) : int(std::max(1u, std::thread::hardware_concurrency()));
    for (ColorNotation notation : {ColorNotation::Hsl, ColorNotation::Oklch}) {
        Tally tally;
        std::vector<std::thread> workers;
        const uint32_t share = (1u << 24) / threads + 1;
        for (int t = 0; t < threads; ++t) {
            const uint32_t from = std::min(1u << 24, t * share), to = std::min(1u << 24, (t + 1) * share);
            workers.emplace_back([=, &tally] { check(from, to, notation, tally); });
        }
        for (std::thread &worker : workers)
            worker.join();
        const bool hsl = notation == ColorNotation::Hsl;
        std::printf("%s painted otherwise: %s %ld, single precision %ld\n  colours by the most decimals of a figure:",
                    hsl ? "hsl()" : "oklch()", hsl ? "exact" : "own converter, half up", tally.firstOff.load(),
                    tally.secondOff.load());
        for (int d = 0; d < 12; ++d) {
            if (tally.decimals[d])
                std::printf(" %d: %ld", d, tally.decimals[d].load());
        }
        std::printf("\n");
    }
    return 0;
}
