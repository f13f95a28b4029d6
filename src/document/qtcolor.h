#pragma once

#include "core/rgb.h"

#include <QColor>

// The core's colour as the widgets take it, and back.
inline QColor toQColor(const Rgb &color)
{
    return QColor(color.red, color.green, color.blue);
}

inline Rgb toRgb(const QColor &color)
{
    return {color.red(), color.green(), color.blue()};
}
