/*
 * Builds the pieces of the font window's HTML tag: a label and a sample point size for each size
 * index 0 to 7, the Size attribute from a size's text, and the one-line tag that joins faces, size
 * attribute and colour.
 */
#include "fonttag.h"

#include <array>

namespace {

constexpr std::array<int, FontSizeCount> SamplePoints = {12, 8, 10, 12, 14, 18, 24, 36};

} // namespace

QString fontSizeText(int index)
{
    return index == 0 ? QStringLiteral("Normal") : QString::number(index);
}

int fontSizePoints(int index)
{
    // An index outside 0 to 7 falls back to index 0's 12 points, so -1 or 8 both give 12.
    return index >= 0 && index < FontSizeCount ? SamplePoints[index] : SamplePoints[0];
}

QString fontSizeAttribute(const QString &sizeText)
{
    if (sizeText.compare(QLatin1String("NORMAL"), Qt::CaseInsensitive) == 0)
        return {};
    return QStringLiteral(" Size=\"") + sizeText + u'"';
}

QString fontTag(const QStringList &faces, const QString &sizeAttribute, const QString &textTag)
{
    return QStringLiteral("<Font Face=\"") + faces.join(u',') + u'"' + sizeAttribute + QStringLiteral(" Color=\"") +
           textTag + QStringLiteral("\">Place Your Text Here</font>");
}
