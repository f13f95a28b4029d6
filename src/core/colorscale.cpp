#include "colorscale.h"

#include "core/contrast.h"
#include "core/gamutmap.h"
#include "core/oklab.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <optional>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ColorScale)
};

// The colours of the key's hue: its OKLCH chroma and hue at a lightness, as a browser shows them.
class HuePath
{
public:
    HuePath(const Rgb &key, const Rgb &background)
        : m_lch(toOklch(toOklab(key))), m_background(relativeLuminance(background))
    {
    }

    Rgb at(double lightness) const { return oklchToRgb({lightness, m_lch.c, m_lch.h}); }
    double ratio(double lightness) const { return contrastRatio(relativeLuminance(at(lightness)), m_background); }

private:
    Oklch m_lch;
    double m_background;
};

// Bisection pins the lightness where the ratio crosses the target; the 8-bit colours around it are
// then looked at in steps far finer than any of them lasts, as rounding may put the nearest a few
// steps either side of the crossing.
constexpr int Bisections = 50;
constexpr double Around = 0.02;
constexpr double FineStep = 0.00001;

} // namespace

QList<ScaleStep> scalePreset(const QString &name)
{
    if (name == u"12") {
        const double targets[] = {1.05, 1.12, 1.22, 1.35, 1.5, 1.75, 2.1, 2.8, 3.5, 4.5, 7, 12};
        QList<ScaleStep> steps;
        for (int i = 0; i < 12; ++i)
            steps.append({QString::number(i + 1), targets[i]});
        return steps;
    }
    if (name == u"tailwind") {
        const double targets[] = {1.05, 1.15, 1.3, 1.6, 2.2, 3, 4.5, 6, 8, 11, 15};
        const char *const names[] = {"50", "100", "200", "300", "400", "500", "600", "700", "800", "900", "950"};
        QList<ScaleStep> steps;
        for (int i = 0; i < 11; ++i)
            steps.append({QString::fromLatin1(names[i]), targets[i]});
        return steps;
    }
    return {};
}

QStringList scalePresetNames()
{
    return {QStringLiteral("12"), QStringLiteral("tailwind")};
}

QList<ScaleColor> makeScale(const Rgb &key, const Rgb &background, const QList<ScaleStep> &steps)
{
    const HuePath path(key, background);
    // On a light background the ratio rises as the colour darkens, on a dark one as it lightens.
    const bool light = relativeLuminance(background) > 0.18;
    QList<ScaleColor> scale;
    // Where the next step may lie: on the far side of the background from white or black, and past
    // the step before.
    const double backgroundLightness = toOklab(background).l;
    double lower = light ? 0 : backgroundLightness, upper = light ? backgroundLightness : 1;
    for (const ScaleStep &step : steps) {
        const double far = light ? lower : upper; // where the ratio is highest
        if (path.ratio(far) < step.target) {
            scale.append(ScaleColor{});
            continue;
        }
        // The passing side reaches from far to the crossing.
        double passing = far, failing = light ? upper : lower;
        for (int i = 0; i < Bisections; ++i) {
            const double middle = (passing + failing) / 2;
            (path.ratio(middle) >= step.target ? passing : failing) = middle;
        }
        std::optional<Rgb> best;
        double bestRatio = 0, bestLightness = passing;
        const double from = std::max(lower, passing - Around), to = std::min(upper, passing + Around);
        for (double lightness = from; lightness <= to; lightness += FineStep) {
            const Rgb color = path.at(lightness);
            if (best && color == *best)
                continue;
            const double ratio = contrastRatio(color, background);
            if (ratio >= step.target && (!best || ratio < bestRatio)) {
                best = color;
                bestRatio = ratio;
                bestLightness = lightness;
            }
        }
        if (!best) {
            best = path.at(passing);
            bestRatio = contrastRatio(*best, background);
        }
        (light ? upper : lower) = bestLightness;
        scale.append({best, bestRatio});
    }
    return scale;
}

ScaleTargets readScaleTargets(const QString &text)
{
    ScaleTargets read;
    QStringList parts = text.split(u',');
    for (QString &part : parts)
        part = part.trimmed();
    parts.removeAll(QString());
    double before = 0;
    for (const QString &part : parts) {
        bool number = false;
        const double target = part.trimmed().toDouble(&number);
        if (!number || !(target >= 1 && target <= 21)) {
            read.error = Text::tr("\"%1\" is no contrast ratio from 1 to 21.").arg(part.trimmed());
            return read;
        }
        if (target <= before) {
            read.error = Text::tr("The ratios must rise: %1 comes after %2.").arg(part.trimmed()).arg(before);
            return read;
        }
        before = target;
        read.steps.append({QString::number(read.steps.size() + 1), target});
    }
    if (read.steps.isEmpty())
        read.error = Text::tr("No contrast ratio was given.");
    return read;
}
