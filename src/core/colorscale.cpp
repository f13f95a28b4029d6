#include "colorscale.h"

#include "core/contrast.h"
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

    Rgb at(double lightness) const
    {
        const LinearRgb exact = exactlyAt(lightness);
        return {linearToChannel(exact.r), linearToChannel(exact.g), linearToChannel(exact.b)};
    }
    // The colour of the hue at the lightness, exactly: the key's chroma, or the most that sRGB
    // holds there (a browser's gamut mapping ends in a clip that may turn the hue a few degrees).
    LinearRgb exactlyAt(double lightness) const
    {
        Oklch lch{std::clamp(lightness, 0.0, 1.0), m_lch.c, m_lch.h};
        if (inSrgbGamut(toLinearRgb(toOklab(lch))))
            return toLinearRgb(toOklab(lch));
        double low = 0, high = m_lch.c;
        for (int i = 0; i < 40; ++i) {
            lch.c = (low + high) / 2;
            (inSrgbGamut(toLinearRgb(toOklab(lch))) ? low : high) = lch.c;
        }
        lch.c = low;
        return toLinearRgb(toOklab(lch));
    }
    // Before rounding, so that the crossing of a target is the exact colour's.
    double ratio(double lightness) const
    {
        const LinearRgb exact = exactlyAt(lightness);
        return contrastRatio(0.2126 * exact.r + 0.7152 * exact.g + 0.0722 * exact.b, m_background);
    }

private:
    Oklch m_lch;
    double m_background;
};

// Bisection pins the lightness where the ratio crosses the target; the 8-bit colours around the
// colour of the hue there are then looked at, as rounding may put the nearest a few steps away in
// any channel.
constexpr int Bisections = 50;
constexpr int Around = 3;
// The overshoot of a target that a step may have where a colour this close exists.
constexpr double Overshoot = 0.05;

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
        // Of the 8-bit colours around the intended one that reach the target within the overshoot,
        // the nearest to it, so that the hue and chroma stay the key's; where none is that close,
        // the one that overshoots least.
        const Oklab intended = toOklab(path.exactlyAt(passing));
        const Rgb centre = path.at(passing);
        std::optional<Rgb> best;
        double bestRatio = 0, bestDistance = 0, bestLightness = passing;
        for (int dr = -Around; dr <= Around; ++dr) {
            for (int dg = -Around; dg <= Around; ++dg) {
                for (int db = -Around; db <= Around; ++db) {
                    const Rgb color{centre.red + dr, centre.green + dg, centre.blue + db};
                    if (color.red < 0 || color.red > 255 || color.green < 0 || color.green > 255 || color.blue < 0 ||
                        color.blue > 255)
                        continue;
                    const double ratio = contrastRatio(color, background);
                    if (ratio < step.target)
                        continue;
                    const Oklab lab = toOklab(color);
                    if (lab.l < lower || lab.l > upper)
                        continue;
                    const double distance = oklabDistance(lab, intended);
                    const bool close = ratio <= step.target + Overshoot;
                    const bool bestClose = best && bestRatio <= step.target + Overshoot;
                    const bool better = !best || (close && (!bestClose || distance < bestDistance)) ||
                                        (!close && !bestClose &&
                                         (ratio < bestRatio || (ratio == bestRatio && distance < bestDistance)));
                    if (better) {
                        best = color;
                        bestRatio = ratio;
                        bestDistance = distance;
                        bestLightness = lab.l;
                    }
                }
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
        if (read.steps.size() == MaxScaleSteps) {
            read.error = Text::tr("A scale has at most %n steps.", nullptr, int(MaxScaleSteps));
            return read;
        }
        read.steps.append({QString::number(read.steps.size() + 1), target});
    }
    if (read.steps.isEmpty())
        read.error = Text::tr("No contrast ratio was given.");
    return read;
}
