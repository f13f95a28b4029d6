/*
 * Builds the JSON value of one colour token: each 8-bit channel becomes a fraction, so 255 gives
 * 1.0 and 128 about 0.502.
 */
#include "designtokens.h"

#include "core/csscolor.h"

#include <QJsonArray>

QJsonObject designTokenColor(const Rgb &color)
{
    return {
        {QStringLiteral("colorSpace"), QStringLiteral("srgb")},
        {QStringLiteral("components"), QJsonArray{color.red / 255.0, color.green / 255.0, color.blue / 255.0}},
        {QStringLiteral("alpha"), 1},
        {QStringLiteral("hex"), u'#' + hexDigits(color).toLower()},
    };
}
