/*
 * Text helpers shared by the GIMP and KDE formats: decoding with a Windows-1252 fallback,
 * splitting lines, parsing a colour line field by field, and making error messages and one-line
 * names.
 */
#include "palettetext.h"

#include "core/codepage.h"

#include <QCoreApplication>
#include <QStringDecoder>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(PaletteFile)
};

bool isBlank(QChar ch)
{
    return ch == u' ' || ch == u'\t';
}

} // namespace

QString PaletteText::decode(QByteArrayView bytes)
{
    // The byte order mark is dropped before either decoding, so it never reaches the code-page
    // fallback.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    // Any invalid sequence anywhere sends the whole input to the code page, never a mix of both
    // decodings.
    return utf8.hasError() ? CodePage::toUnicode(bytes) : text;
}

QStringList PaletteText::lines(const QString &text)
{
    QStringList lines = text.split(u'\n');
    for (QString &line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    return lines;
}

std::optional<NamedColor> PaletteText::colorLine(QStringView line)
{
    int channels[3] = {};
    qsizetype pos = 0;
    for (int &channel : channels) {
        while (pos < line.size() && isBlank(line[pos]))
            ++pos;
        const qsizetype start = pos;
        // Leading zeros are allowed ("007"); a number too long for an int fails like one over 255.
        while (pos < line.size() && line[pos] >= u'0' && line[pos] <= u'9')
            ++pos;
        // Each number must end at a space, tab or the line's end: "12a 0 0" and "12,0,0" fail, and
        // a line with two numbers fails at the third.
        if (pos == start || (pos < line.size() && !isBlank(line[pos])))
            return std::nullopt;
        bool ok = false;
        channel = line.sliced(start, pos - start).toInt(&ok);
        if (!ok || channel > 255)
            return std::nullopt;
    }
    // pos is just after the blue digits, so "255 128 0  Dark orange " gives the name "Dark
    // orange".
    return NamedColor{line.sliced(pos).trimmed().toString(), Rgb{channels[0], channels[1], channels[2]}};
}

QString PaletteText::lineError(int line, const QString &what)
{
    return Text::tr("line %1: %2").arg(line).arg(what);
}

QString PaletteText::oneLine(const QString &text)
{
    QString line = text;
    for (QChar &ch : line) {
        // Other_Control covers tab, CR and LF, so no name can add a line to the file.
        if (ch.category() == QChar::Other_Control)
            ch = u' ';
    }
    return line.trimmed();
}
