/*
 * Reads the texts typed into decimal and hexadecimal colour fields.
 */
#include "decimalfield.h"

#include <cmath>

double leadingNumber(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    const qsizetype start = i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    bool point = false;
    // A second point ends the number: "1.2.3" reads 1.2.
    while (i < text.size() && ((text[i] >= u'0' && text[i] <= u'9') || (text[i] == u'.' && !point))) {
        point = point || text[i] == u'.';
        ++i;
    }
    bool ok = false;
    const double value = QStringView(text).mid(start, i - start).toDouble(&ok);
    return ok ? value : 0.0;
}

int roundHalfEven(double value)
{
    // std::nearbyint rounds by the current rounding mode, which by default sends ties to the even
    // neighbour.
    return int(std::nearbyint(value));
}

DecimalEntry readDecimalEntry(int channel, const QString &text)
{
    const double value = leadingNumber(text);
    // 255.4 is replaced by "255", although it would round to 255.
    if (value > 255)
        return {true, QStringLiteral("255"), 0};
    if (value < 0)
        return {true, channel == 2 ? QString() : QStringLiteral("0"), 0};
    return {false, {}, roundHalfEven(value)};
}

QString completeHexEntry(const QString &text)
{
    return (text + QStringLiteral("000000")).left(6);
}
