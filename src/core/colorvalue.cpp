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
        value = std::min<int64_t>(value * 16 + digit, int64_t(White) + 1);
    }
    return value;
}

QString twoHexDigits(int16_t component)
{
    return QString::number(uint8_t(component), 16).rightJustified(2, u'0').toUpper();
}

} // namespace

clsColors::clsColors()
{
    setRed(0);
    setGreen(0);
    setBlue(0);
}

int16_t clsColors::BlackCMYK() const
{
    return std::min({CyanCMY(), MagentaCMY(), YellowCMY()});
}

int16_t clsColors::cmykComponent(int16_t cmy) const
{
    const int black = BlackCMYK();
    if (black >= 255)
        return 0;
    return int16_t(((cmy - black) * 255 * 2 + (255 - black)) / (2 * (255 - black)));
}

int32_t clsColors::LongRGB() const
{
    return int32_t(m_red) + 256 * int32_t(m_green) + 65536 * int32_t(m_blue);
}

void clsColors::setLongRGB(int32_t value)
{
    SplitLongRGB(std::clamp(value, 0, White));
}

void clsColors::SplitLongRGB(int32_t value)
{
    m_blue = int16_t(value / 65536);
    value %= 65536;
    m_green = int16_t(value / 256);
    m_red = int16_t(value % 256);
}

QString clsColors::HTMLColor() const
{
    return twoHexDigits(m_red) + twoHexDigits(m_green) + twoHexDigits(m_blue);
}

void clsColors::setHTMLColor(const QString &text)
{
    const QString six = (QStringLiteral("000000") + text).right(6);
    auto pair = [&six](int at) {
        const int high = hexDigitValue(six[at]);
        if (high < 0)
            return 0;
        const int low = hexDigitValue(six[at + 1]);
        return low < 0 ? high : high * 16 + low;
    };
    m_red = int16_t(pair(0));
    m_green = int16_t(pair(2));
    m_blue = int16_t(pair(4));
}

QString clsColors::VBColor() const
{
    return QStringLiteral("&H") + QString::number(LongRGB(), 16).toUpper();
}

QString clsColors::CColor() const
{
    return QStringLiteral("0x") + QString::number(LongRGB(), 16).toUpper();
}

QString clsColors::DelphiColor() const
{
    return QStringLiteral("$00") + QString::number(LongRGB(), 16).toUpper();
}

void clsColors::setLongFromHex(const QString &text, int prefixLength)
{
    setLongRGB(int32_t(leadingHex(QStringView(text).mid(std::min<qsizetype>(prefixLength, text.size())))));
}

void clsColors::setVBColor(const QString &text)
{
    setLongFromHex(text, 2);
}

void clsColors::setCColor(const QString &text)
{
    setLongFromHex(text, 2);
}

void clsColors::setDelphiColor(const QString &text)
{
    setLongFromHex(text, 3);
}

void HexToRGB(const QString &hex, int16_t &red, int16_t &green, int16_t &blue)
{
    clsColors colors;
    colors.setHTMLColor(hex);
    red = colors.Red();
    green = colors.Green();
    blue = colors.Blue();
}

QString LongToHex(int32_t color)
{
    clsColors colors;
    colors.setLongRGB(color);
    return colors.HTMLColor();
}
