#include "codepage.h"

#include <QList>

#include <algorithm>
#include <array>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80-0x9F. The five bytes it leaves undefined (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) stand for the control characters of the same number. A table rather
// than the system's converter: names are read by the tens of thousands, and opening a converter
// costs more than the name.
constexpr std::array<char16_t, 32> HighControls = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                   0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t unicodeOf(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? HighControls[byte - 0x80] : char16_t(byte);
}

char byteOf(uint code)
{
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return char(code);
    const auto found = std::find(HighControls.begin(), HighControls.end(), code);
    return found == HighControls.end() ? '?' : char(0x80 + (found - HighControls.begin()));
}

} // namespace

QByteArray CodePage::fromUnicode(const QString &text)
{
    const QList<uint> codes = text.toUcs4();
    QByteArray bytes(codes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < codes.size(); ++i)
        bytes[i] = byteOf(codes[i]);
    return bytes;
}

QString CodePage::toUnicode(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (const char byte : bytes)
        *out++ = unicodeOf(static_cast<unsigned char>(byte));
    return text;
}

QByteArray CodePage::fixedField(const QString &text, qsizetype width)
{
    // Cut after encoding: a character that becomes "?" still takes its one byte, so the fields
    // that follow never move.
    QByteArray field = fromUnicode(text).left(width);
    field.append(width - field.size(), ' ');
    return field;
}

QString CodePage::fieldText(QByteArrayView field)
{
    qsizetype end = field.size();
    while (end > 0 && field[end - 1] == ' ')
        --end;
    return toUnicode(field.first(end));
}
