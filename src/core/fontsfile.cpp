/*
 * Reads and writes the file of selected fonts. Its first line holds a size index and an optional
 * #TRUE# or #FALSE# flag, followed by face names separated by commas or line ends. readFontsFile
 * checks the file and reads its bytes. parseFontsFile decodes them by the code page and walks the
 * items with ItemReader, and selectionFromContents fills in defaults. encodeFontsFile works the
 * other way, writing one quoted face per line, and writeFontsFile hands those bytes to
 * replaceFile.
 */
#include "fontsfile.h"
#include "boundedread.h"
#include "fonttag.h"

#include "core/codepage.h"
#include "core/savefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(FontsFile)
};

// Takes the items of a comma-separated text one after the other.
class ItemReader
{
public:
    enum class Result { Item, End, Damaged };

    // Holds a reference to text, which must outlive the reader.
    explicit ItemReader(const QString &text) : m_text(text) {}

    // The next item, whether it was quoted, and whether a line end or the end of the text
    // follows it.
    Result next(QString &item, bool &quoted, bool &lineEnded)
    {
        while (m_pos < m_text.size() && (m_text[m_pos] == u' ' || m_text[m_pos] == u'\t'))
            ++m_pos;
        if (m_pos >= m_text.size())
            return Result::End;

        item.clear();
        quoted = m_text[m_pos] == u'"';
        if (quoted) {
            ++m_pos;
            for (;;) {
                // A quoted item broken by a line end or by the end of the text is Damaged.
                if (m_pos >= m_text.size() || isLineEnd(m_text[m_pos]))
                    return Result::Damaged;
                const QChar c = m_text[m_pos++];
                if (c != u'"') {
                    item += c;
                } else if (m_pos < m_text.size() && m_text[m_pos] == u'"') {
                    item += c;
                    ++m_pos;
                } else {
                    break;
                }
            }
            // Whatever stands between the closing quote and the separator is not part of it.
            while (m_pos < m_text.size() && !isSeparator(m_text[m_pos]))
                ++m_pos;
        } else {
            // A blank line or ",," gives an empty item, which the face loop skips.
            const qsizetype start = m_pos;
            while (m_pos < m_text.size() && !isSeparator(m_text[m_pos]))
                ++m_pos;
            item = m_text.sliced(start, m_pos - start).trimmed();
        }

        if (m_pos >= m_text.size()) {
            lineEnded = true;
        } else if (m_text[m_pos] == u',') {
            ++m_pos;
            lineEnded = false;
        } else {
            // CR LF, LF or a lone CR.
            if (m_text[m_pos] == u'\r' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == u'\n')
                ++m_pos;
            ++m_pos;
            lineEnded = true;
        }
        return Result::Item;
    }

private:
    static bool isLineEnd(QChar c) { return c == u'\r' || c == u'\n'; }
    static bool isSeparator(QChar c) { return c == u',' || isLineEnd(c); }

    const QString &m_text;
    qsizetype m_pos = 0;
};

} // namespace

FontsFileContents parseFontsFile(QByteArrayView bytes)
{
    FontsFileContents contents;
    const QString text = CodePage::toUnicode(bytes);
    ItemReader reader(text);
    QString item;
    bool quoted = false;
    bool lineEnded = false;

    // Without a first item hasSize stays false, so selectionFromContents falls back to its
    // defaults.
    if (reader.next(item, quoted, lineEnded) != ItemReader::Result::Item)
        return contents;
    bool number = false;
    const int sizeIndex = item.toInt(&number);
    // Anything else, such as "x" or "-1", leaves the contents empty.
    if (!number || sizeIndex < 0 || sizeIndex >= FontSizeCount)
        return contents;
    // A line 1 with the size index alone (as older repairs wrote it) keeps the default flag.
    bool hasFlag = false;
    bool useFont = true;
    if (!lineEnded) {
        // Only an unquoted #TRUE# or #FALSE#, in any case, may follow the index: "3,#true#" reads
        // index 3 with the flag set.
        if (reader.next(item, quoted, lineEnded) != ItemReader::Result::Item || quoted)
            return contents;
        if (item.compare(QLatin1String("#TRUE#"), Qt::CaseInsensitive) == 0)
            useFont = true;
        else if (item.compare(QLatin1String("#FALSE#"), Qt::CaseInsensitive) == 0)
            useFont = false;
        else
            return contents;
        hasFlag = true;
    }
    contents.hasSize = true;
    contents.sizeIndex = sizeIndex;
    contents.hasFlag = hasFlag;
    contents.useFont = useFont;

    for (;;) {
        const ItemReader::Result result = reader.next(item, quoted, lineEnded);
        if (result == ItemReader::Result::End) {
            // complete is set only when every item was read; a Damaged item stops the loop and
            // keeps the faces read before it.
            contents.complete = true;
            break;
        }
        if (result == ItemReader::Result::Damaged)
            break;
        if (!item.isEmpty())
            contents.faces << item;
    }
    return contents;
}

FontSelection selectionFromContents(const FontsFileContents &contents)
{
    FontSelection selection;
    if (contents.hasSize) {
        selection.sizeIndex = contents.sizeIndex;
        // Without a flag, useFont keeps FontSelection's default.
        if (contents.hasFlag)
            selection.useFont = contents.useFont;
        selection.faces = contents.faces;
    }
    // Also reached when no first line was read, so every selection has at least one face.
    if (selection.faces.isEmpty())
        selection.faces << QStringLiteral("Times New Roman");
    return selection;
}

QString previewFace(const FontSelection &selection)
{
    if (selection.useFont && !selection.faces.isEmpty())
        return selection.faces.first();
    return QStringLiteral("MS Sans Serif");
}

QByteArray encodeFontsFile(const FontSelection &selection)
{
    // For index 3 and a face He"lvetica this gives 3,#TRUE# and then "He""lvetica", each line
    // ending in CR LF, which ItemReader reads back the same.
    QByteArray bytes = QByteArray::number(selection.sizeIndex) + ',' +
                       (selection.useFont ? QByteArrayLiteral("#TRUE#") : QByteArrayLiteral("#FALSE#")) + "\r\n";
    for (const QString &face : selection.faces) {
        QString quotedFace = face;
        quotedFace.replace(u'"', QLatin1String("\"\""));
        bytes += '"' + CodePage::fromUnicode(quotedFace) + "\"\r\n";
    }
    return bytes;
}

FontsFileRead readFontsFile(const QString &path)
{
    FontsFileRead read;
    QFile file(path);
    // A missing file is not an error: missing is set and error stays empty.
    if (!QFileInfo::exists(path)) {
        read.missing = true;
        return read;
    }
    const QString failure = Text::tr("The selected fonts could not be read from \"%1\": %2");
    // A directory or any other non-file is refused before it is opened.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        read.error = failure.arg(path, file.errorString().isEmpty() ? Text::tr("Not a file") : file.errorString());
        return read;
    }
    // The size is checked before any byte is read.
    if (file.size() > MaxFontsFileSize) {
        read.error = failure.arg(path, Text::tr("The file is too large"));
        return read;
    }
    const QByteArray bytes = readBounded(file, MaxFontsFileSize);
    // An error while reading is reported instead of parsing a partial file.
    if (file.error() != QFileDevice::NoError) {
        read.error = failure.arg(path, file.errorString());
        return read;
    }
    read.contents = parseFontsFile(bytes);
    return read;
}

QString writeFontsFile(const QString &path, const FontSelection &selection)
{
    // replaceFile gives an empty reason on success; any other reason is put into the message.
    const QString reason = replaceFile(path, encodeFontsFile(selection));
    if (reason.isEmpty())
        return {};
    return Text::tr("The selected fonts could not be saved to \"%1\": %2").arg(path, reason);
}
