/*
 * Reads and writes the comma-separated items of the program's text files. Reader decodes the whole
 * file once through CodePage, then walks it with a position and a line count. next() skips blanks
 * and empty lines, takes one quoted or bare item, and steps over what follows it, so the line
 * count moves as items are taken. toBool and toNumber turn a bare item into a value. Writer
 * appends items to a byte array, puts a comma before each item but the first on a line, and
 * endLine closes the line with CR LF.
 */
#include "textitems.h"
#include "core/codepage.h"

namespace TextItems {

namespace {

bool isLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

} // namespace

Reader::Reader(QByteArrayView bytes) : m_text(CodePage::toUnicode(bytes)) {}

// Each CR, LF or CR LF adds one to m_line; "\r\n\n" moves three characters and adds two lines.
void Reader::skipLineEnds()
{
    while (m_position < m_text.size() && isLineEnd(m_text[m_position])) {
        // CR LF counts as one line end.
        if (m_text[m_position] == u'\r' && m_position + 1 < m_text.size() && m_text[m_position + 1] == u'\n')
            ++m_position;
        ++m_position;
        ++m_line;
    }
}

std::optional<Item> Reader::next()
{
    // Leading spaces and empty lines come before an item.
    for (;;) {
        while (m_position < m_text.size() && (m_text[m_position] == u' ' || m_text[m_position] == u'\t'))
            ++m_position;
        if (m_position < m_text.size() && isLineEnd(m_text[m_position])) {
            skipLineEnds();
            continue;
        }
        break;
    }
    if (m_position >= m_text.size())
        return std::nullopt;

    Item item;
    item.line = m_line;
    qsizetype end = m_position;
    if (m_text[m_position] == u'"') {
        item.quoted = true;
        const qsizetype closing = m_text.indexOf(u'"', m_position + 1);
        // A text whose closing quote is missing runs to the end of its line.
        qsizetype stop = closing;
        const qsizetype lineEnd = [this] {
            qsizetype at = m_position;
            while (at < m_text.size() && !isLineEnd(m_text[at]))
                ++at;
            return at;
        }();
        // A closing quote on a later line is not used: for `"ab` then a line end, the text is "ab"
        // and the item stops at that line end.
        if (closing < 0 || closing > lineEnd)
            stop = lineEnd;
        item.text = m_text.mid(m_position + 1, stop - m_position - 1);
        // Characters between the closing quote and the next comma or line end are passed over and
        // dropped.
        end = stop < lineEnd ? stop + 1 : lineEnd;
        while (end < m_text.size() && m_text[end] != u',' && !isLineEnd(m_text[end]))
            ++end;
    } else {
        while (end < m_text.size() && m_text[end] != u',' && !isLineEnd(m_text[end]))
            ++end;
        item.text = m_text.mid(m_position, end - m_position).trimmed();
    }
    m_position = end;
    // A comma is taken alone, so the next item keeps this line number; otherwise the line ends are
    // skipped and m_line moves on.
    if (m_position < m_text.size() && m_text[m_position] == u',')
        ++m_position;
    else
        skipLineEnds();
    return item;
}

std::optional<bool> toBool(const Item &item)
{
    if (item.quoted)
        return std::nullopt;
    if (item.text.compare(QLatin1String("#TRUE#"), Qt::CaseInsensitive) == 0)
        return true;
    if (item.text.compare(QLatin1String("#FALSE#"), Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

std::optional<int64_t> toNumber(const Item &item, int64_t minimum, int64_t maximum)
{
    if (item.quoted)
        return std::nullopt;
    bool ok = false;
    // An empty or non-numeric text fails here, so it gives nothing rather than zero.
    const qlonglong value = item.text.toLongLong(&ok, 10);
    if (!ok || value < minimum || value > maximum)
        return std::nullopt;
    return value;
}

void Writer::separate()
{
    // m_lineStarted is false at the start and after endLine, so the first item of a line gets no
    // comma.
    if (m_lineStarted)
        m_bytes += ',';
    m_lineStarted = true;
}

void Writer::text(const QString &value)
{
    separate();
    m_bytes += '"' + CodePage::fromUnicode(value) + '"';
}

void Writer::boolean(bool value)
{
    separate();
    m_bytes += value ? "#TRUE#" : "#FALSE#";
}

void Writer::number(int64_t value)
{
    separate();
    m_bytes += QByteArray::number(qlonglong(value));
}

void Writer::endLine()
{
    m_bytes += "\r\n";
    m_lineStarted = false;
}

} // namespace TextItems
