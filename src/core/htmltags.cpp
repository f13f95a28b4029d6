#include "htmltags.h"

#include "core/csscolor.h"
#include "core/namedcolors.h"

#include <QSet>

namespace {

bool isSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

struct Tag
{
    QString name; // lower case; "!" for <!DOCTYPE ...> and other declarations
    bool closing = false;
    QList<HtmlAttribute> attributes;
    qsizetype start = 0; // its "<"
    qsizetype end = 0;   // one past its ">", or the end of the text
};

void readAttributes(QStringView text, qsizetype &i, Tag &tag)
{
    const qsizetype size = text.size();
    QSet<QString> names;
    for (;;) {
        while (i < size && (isSpace(text[i]) || text[i] == u'/'))
            ++i;
        if (i >= size)
            return;
        if (text[i] == u'>') {
            ++i;
            return;
        }
        // The first character belongs to the name whatever it is, even "=".
        const qsizetype nameStart = i++;
        while (i < size && !isSpace(text[i]) && text[i] != u'/' && text[i] != u'>' && text[i] != u'=')
            ++i;
        HtmlAttribute attribute{text.sliced(nameStart, i - nameStart).toString().toLower(), QString()};
        while (i < size && isSpace(text[i]))
            ++i;
        if (i < size && text[i] == u'=') {
            ++i;
            while (i < size && isSpace(text[i]))
                ++i;
            if (i < size && (text[i] == u'"' || text[i] == u'\'')) {
                const QChar quote = text[i++];
                const qsizetype valueStart = i;
                while (i < size && text[i] != quote)
                    ++i;
                attribute.value = text.sliced(valueStart, i - valueStart).toString();
                if (i < size)
                    ++i;
            } else {
                const qsizetype valueStart = i;
                while (i < size && !isSpace(text[i]) && text[i] != u'>')
                    ++i;
                attribute.value = text.sliced(valueStart, i - valueStart).toString();
            }
        }
        if (!names.contains(attribute.name)) {
            names.insert(attribute.name);
            tag.attributes.append(attribute);
        }
    }
}

// The tag that starts with the "<" at lessThan; nullopt when that "<" starts none (a "<" before a
// space or digit, or "<!--", which style sheets read for themselves).
std::optional<Tag> readTag(QStringView text, qsizetype lessThan)
{
    const qsizetype size = text.size();
    qsizetype i = lessThan + 1;
    Tag tag;
    tag.start = lessThan;
    if (i < size && text[i] == u'!' && !text.sliced(i).startsWith(u"!--")) {
        const qsizetype close = text.indexOf(u'>', i);
        tag.name = QStringLiteral("!");
        tag.end = close < 0 ? size : close + 1;
        return tag;
    }
    if (i < size && text[i] == u'/') {
        tag.closing = true;
        ++i;
    }
    if (i >= size || !isAsciiLetter(text[i]))
        return std::nullopt;
    const qsizetype nameStart = i;
    while (i < size && !isSpace(text[i]) && text[i] != u'/' && text[i] != u'>')
        ++i;
    tag.name = text.sliced(nameStart, i - nameStart).toString().toLower();
    readAttributes(text, i, tag);
    tag.end = i;
    return tag;
}

// The first tag at or after position; a "<" that starts none is text.
std::optional<Tag> nextTag(QStringView text, qsizetype position)
{
    for (qsizetype lessThan; (lessThan = text.indexOf(u'<', position)) >= 0; position = lessThan + 1) {
        if (std::optional<Tag> tag = readTag(text, lessThan))
            return tag;
    }
    return std::nullopt;
}

} // namespace

std::optional<QList<HtmlAttribute>> bodyTagAttributes(QStringView text)
{
    for (std::optional<Tag> tag = nextTag(text, 0); tag; tag = nextTag(text, tag->end)) {
        if (!tag->closing && tag->name == u"body")
            return tag->attributes;
    }
    return std::nullopt;
}

QString styleSheetOfPage(QStringView text)
{
    QString sheets;
    bool anySheet = false;
    QString blanked = text.toString();
    qsizetype position = 0;
    while (const std::optional<Tag> tag = nextTag(text, position)) {
        for (qsizetype i = tag->start; i < tag->end; ++i)
            blanked[i] = u' ';
        position = tag->end;
        if (tag->closing || tag->name != u"style")
            continue;
        // The contents are not HTML: they run to the first "</style", whatever comes before it.
        qsizetype close = text.indexOf(u"</style", position, Qt::CaseInsensitive);
        if (close < 0)
            close = text.size();
        sheets += text.sliced(position, close - position);
        sheets += u'\n';
        anySheet = true;
        position = close;
    }
    return anySheet ? sheets : blanked;
}

QString styleElementsInPlace(QStringView html)
{
    QString sheet(html.size(), u' ');
    qsizetype position = 0;
    while (const std::optional<Tag> tag = nextTag(html, position)) {
        position = tag->end;
        if (tag->closing || tag->name != u"style")
            continue;
        qsizetype close = html.indexOf(u"</style", position, Qt::CaseInsensitive);
        if (close < 0)
            close = html.size();
        for (qsizetype i = position; i < close; ++i)
            sheet[i] = html[i];
        position = close;
    }
    for (qsizetype i = 0; i < html.size(); ++i) {
        if (html[i] == u'\n' || html[i] == u'\r')
            sheet[i] = html[i];
    }
    return sheet;
}

std::optional<Rgb> htmlAttributeColor(const QString &text)
{
    const QString value = text.trimmed();
    if (const std::optional<Rgb> named = namedCssColor(value))
        return named;
    const bool hashed = value.startsWith(u'#');
    const QString digits = hashed ? value.sliced(1) : value;
    if (digits.size() != 6 && !(hashed && digits.size() == 3))
        return std::nullopt;
    const std::optional<CssColorValue> color = parseCssColor(u'#' + digits);
    if (!color)
        return std::nullopt;
    return color->color;
}
