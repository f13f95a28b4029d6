/*
 * Stores one colour as three 16-bit components and turns it into other notations and back: CMY and
 * CMYK views worked out from the components, a packed number with red in the low byte, six HTML
 * hex digits, and the packed number behind the prefixes "&H", "0x" or "$00". Each setter that has
 * an effect writes the three components directly, and each getter derives its value from them, so
 * nothing is cached between notations. The two free functions at the end run a temporary
 * ColorValue through one setter and one getter.
 */
#include "colorvalue.h"

#include <algorithm>

namespace {

constexpr int32_t White = 0xFFFFFF;

int hexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

// The value of the hexadecimal digits at the start of text; saturates above White so that an
// over-long number clamps like any other large colour number.
int64_t leadingHex(QStringView text)
{
    int64_t value = 0;
    for (QChar c : text) {
        const int digit = hexDigitValue(c);
        if (digit < 0)
            break;
        // Capping at White + 1 keeps a long digit string from overflowing, and setLongRgb then
        // clamps it; e.g. "1000000" reads 16777216 and ends as 16777215.
        value = std::min<int64_t>(value * 16 + digit, int64_t(White) + 1);
    }
    return value;
}

QString twoHexDigits(int16_t component)
{
    // The uint8_t cast keeps only the low eight bits, so 256 prints as "00" and -1 as "FF"; 10
    // gives "a", padded and raised to "0A".
    return QString::number(uint8_t(component), 16).rightJustified(2, u'0').toUpper();
}

} // namespace

ColorValue::ColorValue()
{
    setRed(0);
    setGreen(0);
    setBlue(0);
}

int16_t ColorValue::blackCmyk() const
{
    return std::min({cyanCmy(), magentaCmy(), yellowCmy()});
}

int16_t ColorValue::cmykComponent(int16_t cmy) const
{
    const int black = blackCmyk();
    if (black >= 255)
        return 0;
    // Adds half the divisor before dividing, so (cmy - black) * 255 / (255 - black) is rounded to
    // nearest; e.g. cmy 200 and black 100 give 51155 / 310 = 165. A black of 255 or more would
    // divide by zero.
    return int16_t(((cmy - black) * 255 * 2 + (255 - black)) / (2 * (255 - black)));
}

int32_t ColorValue::longRgb() const
{
    return int32_t(m_red) + 256 * int32_t(m_green) + 65536 * int32_t(m_blue);
}

void ColorValue::setLongRgb(int32_t value)
{
    splitLongRgb(std::clamp(value, 0, White));
}

void ColorValue::splitLongRgb(int32_t value)
{
    // Blue is the high byte: 0x123456 gives blue 0x12, green 0x34 and red 0x56.
    m_blue = int16_t(value / 65536);
    value %= 65536;
    m_green = int16_t(value / 256);
    m_red = int16_t(value % 256);
}

QString ColorValue::htmlColor() const
{
    return twoHexDigits(m_red) + twoHexDigits(m_green) + twoHexDigits(m_blue);
}

void ColorValue::setHtmlColor(const QString &text)
{
    // Putting six zeros in front before taking the last six pads a short text; e.g. "F80" becomes
    // "000F80", so red 0, green 0x0F and blue 0x80.
    const QString six = (QStringLiteral("000000") + text).right(6);
    auto pair = [&six](int at) {
        const int high = hexDigitValue(six[at]);
        if (high < 0)
            return 0;
        const int low = hexDigitValue(six[at + 1]);
        // A first character that is not a hex digit makes the pair 0. A bad second one leaves the
        // first digit's value alone, so "Fz" reads 15.
        return low < 0 ? high : high * 16 + low;
    };
    m_red = int16_t(pair(0));
    m_green = int16_t(pair(2));
    m_blue = int16_t(pair(4));
}

QString ColorValue::vbColor() const
{
    // There are no leading zeros, so red 255 alone gives "&HFF".
    return QStringLiteral("&H") + QString::number(longRgb(), 16).toUpper();
}

QString ColorValue::cColor() const
{
    return QStringLiteral("0x") + QString::number(longRgb(), 16).toUpper();
}

QString ColorValue::delphiColor() const
{
    return QStringLiteral("$00") + QString::number(longRgb(), 16).toUpper();
}

void ColorValue::setLongFromHex(const QString &text, int prefixLength)
{
    // The prefix is skipped without being checked. Capping its length at the text's size makes a
    // text shorter than its prefix read as 0.
    setLongRgb(int32_t(leadingHex(QStringView(text).mid(std::min<qsizetype>(prefixLength, text.size())))));
}

void ColorValue::setVbColor(const QString &text)
{
    setLongFromHex(text, 2);
}

void ColorValue::setCColor(const QString &text)
{
    setLongFromHex(text, 2);
}

void ColorValue::setDelphiColor(const QString &text)
{
    // Three characters are skipped whatever they are, so "$00FF" and "$01FF" both read 0xFF.
    setLongFromHex(text, 3);
}

void hexToRgb(const QString &hex, int16_t &red, int16_t &green, int16_t &blue)
{
    ColorValue colors;
    colors.setHtmlColor(hex);
    red = colors.red();
    green = colors.green();
    blue = colors.blue();
}

QString longToHex(int32_t color)
{
    ColorValue colors;
    colors.setLongRgb(color);
    return colors.htmlColor();
}
