#pragma once

#include "core/colorscale.h"

#include <QByteArray>
#include <QString>

// Whether name can name a scale's variables and tokens: a letter, then letters, digits, "-" or "_".
bool isScaleName(const QString &name);

// A colour scale made for a light background and, where one is given, a dark one, and the texts
// it goes out as.

struct ColorScale
{
    Rgb key;
    Rgb background;
    std::optional<Rgb> darkBackground;
    QList<ScaleStep> steps;
    QList<ScaleColor> light; // by step, against background
    QList<ScaleColor> dark;  // by step, against the dark background; empty without one
};
ColorScale buildColorScale(const Rgb &key, const Rgb &background, const std::optional<Rgb> &darkBackground,
                           const QList<ScaleStep> &steps);

// {"key", "background", "darkBackground" (with one), "steps": [{"name", "target", "hex", "ratio",
// and with a dark background "dark": {"hex", "ratio"}}]}; colours "#RRGGBB" in capitals, the ratio
// unrounded; a step no colour of the hue reaches has null for both.
QByteArray scaleJson(const ColorScale &scale);

// Custom properties "--NAME-STEP" on :root, the dark variant in an
// "@media (prefers-color-scheme: dark)" group; six-digit hex. A step no colour reaches is a comment.
QString scaleCss(const ColorScale &scale, const QString &name);
// The same as a Tailwind v4 theme: "--color-NAME-STEP" in @theme, the dark variant on :root in the
// dark group.
QString scaleTailwind(const ColorScale &scale, const QString &name);
// Design tokens in the format of the W3C Design Tokens Community Group (2025.10): a group NAME of
// type color, a token per step whose $value has colorSpace "srgb", components 0 to 1, alpha 1 and
// hex; the dark variant in a group "NAME-dark".
QByteArray scaleTokens(const ColorScale &scale, const QString &name);
