#include "codepage.h"

#include <QList>
#include <QSysInfo>

#include <cerrno>
#include <cstring>
#include <iconv.h>

namespace {

constexpr bool LittleEndian = QSysInfo::ByteOrder == QSysInfo::LittleEndian;
const char *const Windows1252 = "WINDOWS-1252";
const char *const Utf16 = LittleEndian ? "UTF-16LE" : "UTF-16BE";
const char *const Utf32 = LittleEndian ? "UTF-32LE" : "UTF-32BE";

bool isUndefinedByte(uint code)
{
    return code == 0x81 || code == 0x8D || code == 0x8F || code == 0x90 || code == 0x9D;
}

class Converter
{
public:
    Converter(const char *to, const char *from) : m_cd(iconv_open(to, from)) {}
    ~Converter()
    {
        if (isOpen())
            iconv_close(m_cd);
    }
    Converter(const Converter &) = delete;
    Converter &operator=(const Converter &) = delete;

    bool isOpen() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    // Converts all of the input. Where iconv finds a unit it cannot convert (inUnit bytes long),
    // onInvalid writes its stand-in and the conversion goes on after it.
    template <class OnInvalid>
    void convert(const char *in, size_t inLeft, char *&out, size_t outLeft, size_t inUnit, OnInvalid onInvalid)
    {
        char *input = const_cast<char *>(in); // iconv's signature; it does not write the input
        while (inLeft > 0) {
            if (iconv(m_cd, &input, &inLeft, &out, &outLeft) != static_cast<size_t>(-1))
                break;
            // EILSEQ, or EINVAL for a unit cut short at the end: either way one unit is replaced.
            // E2BIG cannot happen, the output has room for every unit.
            if (errno == E2BIG || inLeft < inUnit)
                break;
            const size_t written = onInvalid(input, out);
            out += written;
            outLeft -= written;
            input += inUnit;
            inLeft -= inUnit;
        }
    }

private:
    iconv_t m_cd;
};

} // namespace

QByteArray CodePage::fromUnicode(const QString &text)
{
    const QList<uint> codes = text.toUcs4();
    QByteArray bytes(codes.size(), '\0');
    Converter converter(Windows1252, Utf32);
    if (!converter.isOpen()) {
        // Without the system's conversion tables Latin-1 is the nearest safe subset.
        for (qsizetype i = 0; i < codes.size(); ++i)
            bytes[i] = codes[i] <= 0xFF ? char(codes[i]) : '?';
        return bytes;
    }
    char *out = bytes.data();
    converter.convert(reinterpret_cast<const char *>(codes.constData()), codes.size() * sizeof(uint), out, bytes.size(),
                      sizeof(uint), [](const char *in, char *to) {
                          uint code;
                          memcpy(&code, in, sizeof code);
                          *to = isUndefinedByte(code) ? char(code) : '?';
                          return size_t(1);
                      });
    bytes.truncate(out - bytes.data());
    return bytes;
}

QString CodePage::toUnicode(QByteArrayView bytes)
{
    Converter converter(Utf16, Windows1252);
    if (!converter.isOpen())
        return QString::fromLatin1(bytes);
    // Every Windows-1252 character lies in the Basic Multilingual Plane: one UTF-16 unit a byte.
    QString text(bytes.size(), Qt::Uninitialized);
    char *out = reinterpret_cast<char *>(text.data());
    converter.convert(bytes.data(), bytes.size(), out, bytes.size() * sizeof(char16_t), 1,
                      [](const char *in, char *to) {
                          const char16_t code = static_cast<unsigned char>(*in);
                          memcpy(to, &code, sizeof code);
                          return sizeof code;
                      });
    text.truncate((out - reinterpret_cast<char *>(text.data())) / qsizetype(sizeof(char16_t)));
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
