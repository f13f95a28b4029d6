#pragma once

#include <QString>
#include <cstdint>

// One RGB colour, written in one notation and read back in another.
// Red, Green and Blue are signed 16-bit values; every use of the program keeps them 0 to 255,
// and the readers that format them keep only the low eight bits of anything outside.
// longRgb is red + 256 * green + 65536 * blue (red in the low byte), 0 to 16777215.
class ColorValue
{
public:
    ColorValue();

    int16_t red() const { return m_red; }
    void setRed(int16_t value) { m_red = value; }
    int16_t green() const { return m_green; }
    void setGreen(int16_t value) { m_green = value; }
    int16_t blue() const { return m_blue; }
    void setBlue(int16_t value) { m_blue = value; }

    // Subtractive components, 255 minus the additive ones.
    int16_t cyanCmy() const { return int16_t(255 - m_red); }
    void setCyanCmy(int16_t value) { m_red = int16_t(255 - value); }
    int16_t magentaCmy() const { return int16_t(255 - m_green); }
    void setMagentaCmy(int16_t value) { m_green = int16_t(255 - value); }
    int16_t yellowCmy() const { return int16_t(255 - m_blue); }
    void setYellowCmy(int16_t value) { m_blue = int16_t(255 - value); }

    // CMYK on the same 0 to 255 scale: K is the smallest CMY component, and each colour
    // component is what is left of its CMY value once K is taken out, stretched back to 0..255
    // and rounded to nearest. Writing them has no effect.
    int16_t cyanCmyk() const { return cmykComponent(cyanCmy()); }
    void setCyanCmyk(int16_t) {}
    int16_t magentaCmyk() const { return cmykComponent(magentaCmy()); }
    void setMagentaCmyk(int16_t) {}
    int16_t yellowCmyk() const { return cmykComponent(yellowCmy()); }
    void setYellowCmyk(int16_t) {}
    int16_t blackCmyk() const;
    void setBlackCmyk(int16_t) {}

    int32_t longRgb() const;
    void setLongRgb(int32_t value); // clamped to 0..16777215

    // Six upper-case hexadecimal digits RRGGBB, without "#".
    QString htmlColor() const;
    // Keeps the last six characters (a short text is padded with zeros on the left, so "#ff8000"
    // and "FF8000" read alike); each pair reads the hexadecimal digits at its start.
    void setHtmlColor(const QString &text);

    // longRgb in upper-case hexadecimal without leading zeros, behind "&H", "0x" or "$00".
    QString vbColor() const;
    void setVbColor(const QString &text);
    QString cColor() const;
    void setCColor(const QString &text);
    QString delphiColor() const;
    void setDelphiColor(const QString &text);

private:
    void splitLongRgb(int32_t value);
    int16_t cmykComponent(int16_t cmy) const;
    void setLongFromHex(const QString &text, int prefixLength);

    int16_t m_red = 0;
    int16_t m_green = 0;
    int16_t m_blue = 0;
};

// Reads six hexadecimal digits (as htmlColor takes them) into three components.
void hexToRgb(const QString &hex, int16_t &red, int16_t &green, int16_t &blue);
// A colour number (red in the low byte) as six hexadecimal digits; clamped like longRgb.
QString longToHex(int32_t color);
