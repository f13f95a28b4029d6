#pragma once

#include "core/rgb.h"

#include <QList>
#include <QString>
#include <optional>

// A scale of colours made to target contrast ratios: one colour of the key's hue per target, found
// along OKLCH lightness (the key's chroma, lowered only where sRGB holds less at that lightness and
// hue), measured as WCAG 2.2 measures contrast after rounding to 8 bits. Of the 8-bit colours that
// meet a target with at most 0.05 to spare, the step is the nearest to that colour of the hue
// (deltaE OK), so that its hue stays the key's within what 8 bits can hold.

struct ScaleStep
{
    QString name;  // "50", "1", ...
    double target; // the contrast ratio asked for against the background
};

// The named sets of steps: "12" (twelve steps, as common design systems have them, from subtle
// backgrounds to body text) and "tailwind" (50 to 950). Empty for an unknown name.
QList<ScaleStep> scalePreset(const QString &name);
QStringList scalePresetNames();

struct ScaleColor
{
    std::optional<Rgb> color; // none when no colour of the hue reaches the target
    double ratio = 0;         // against the background it was made for
};

// For each step, in order of its target: the 8-bit colour of the key's hue whose ratio against
// background reaches the step's target with the least overshoot, its lightness moving one way
// along the scale, away from the background (darker as the targets rise on a light background,
// lighter on a dark one).
// Targets must rise along steps (1 to 21).
QList<ScaleColor> makeScale(const Rgb &key, const Rgb &background, const QList<ScaleStep> &steps);

// Targets typed by the user, "1.5, 3, 4.5": each 1 to 21, rising, at most MaxScaleSteps of them;
// none with a reason otherwise.
inline constexpr qsizetype MaxScaleSteps = 100;
struct ScaleTargets
{
    QList<ScaleStep> steps;
    QString error;
};
ScaleTargets readScaleTargets(const QString &text);
