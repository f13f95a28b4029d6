#include "htmltags.h"

#include "core/csscolor.h"
#include "core/namedcolors.h"

#include <QSet>

#include <algorithm>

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
                attribute.valueStart = valueStart;
                if (i < size)
                    ++i;
            } else {
                const qsizetype valueStart = i;
                while (i < size && !isSpace(text[i]) && text[i] != u'>')
                    ++i;
                attribute.value = text.sliced(valueStart, i - valueStart).toString();
                attribute.valueStart = valueStart;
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

// Elements whose contents are text, not markup, up to their end tag: raw text and escapable raw
// text as HTML's parser has them (noscript too, as a browser that runs scripts reads it).
bool holdsText(const QString &name)
{
    static const QSet<QString> names = {QStringLiteral("script"),   QStringLiteral("style"),
                                        QStringLiteral("textarea"), QStringLiteral("title"),
                                        QStringLiteral("xmp"),      QStringLiteral("iframe"),
                                        QStringLiteral("noembed"),  QStringLiteral("noframes"),
                                        QStringLiteral("noscript")};
    return names.contains(name);
}

// Where the end tag of a text-holding element starts: "</name" followed by a space, "/" or ">";
// the end of the text when there is none.
qsizetype endTagOf(QStringView html, const QString &name, qsizetype from)
{
    const QString opening = QStringLiteral("</") + name;
    for (qsizetype at = html.indexOf(opening, from, Qt::CaseInsensitive); at >= 0;
         at = html.indexOf(opening, at + 1, Qt::CaseInsensitive)) {
        const qsizetype after = at + opening.size();
        if (after >= html.size() || isSpace(html[after]) || html[after] == u'/' || html[after] == u'>')
            return at;
    }
    return html.size();
}

// The page's tags as HTML's parser meets them: none inside a comment, none inside the contents of
// an element that holds text (a "<style>" in a script or a textarea is text). tag(const Tag &) is
// called for each; contents(const Tag &, from, to) for the text a text-holding element holds.
// Elements inside a <template> are inert: they are passed with inTemplate set.
template <typename OnTag, typename OnContents>
void walkTags(QStringView html, OnTag &&tag, OnContents &&contents)
{
    int templates = 0;
    qsizetype position = 0;
    for (qsizetype lessThan; (lessThan = html.indexOf(u'<', position)) >= 0;) {
        if (html.sliced(lessThan).startsWith(u"<!--")) {
            // "<!-->" and "<!--->" end at once, as HTML has them.
            qsizetype close = html.indexOf(u"-->", lessThan + 2);
            position = close < 0 ? html.size() : close + 3;
            continue;
        }
        const std::optional<Tag> found = readTag(html, lessThan);
        if (!found) {
            position = lessThan + 1;
            continue;
        }
        if (found->name == u"template")
            templates = std::max(0, templates + (found->closing ? -1 : 1));
        tag(*found, templates > 0);
        position = found->end;
        if (found->closing)
            continue;
        if (found->name == u"plaintext") {
            return; // the rest of the page is text
        }
        if (holdsText(found->name)) {
            const qsizetype close = endTagOf(html, found->name, position);
            contents(*found, position, close, templates > 0);
            position = close;
        }
    }
}

// Calls styles(from, to) with the contents of each <style> element that the page applies.
template <typename Styles>
void forEachStyleElement(QStringView html, Styles &&styles)
{
    walkTags(
        html, [](const Tag &, bool) {},
        [&](const Tag &tag, qsizetype from, qsizetype to, bool inTemplate) {
            if (tag.name == u"style" && !inTemplate)
                styles(from, to);
        });
}

} // namespace

std::optional<QList<HtmlAttribute>> bodyTagAttributes(QStringView text)
{
    std::optional<QList<HtmlAttribute>> body;
    walkTags(
        text,
        [&](const Tag &tag, bool inTemplate) {
            if (!body && !tag.closing && tag.name == u"body" && !inTemplate)
                body = tag.attributes;
        },
        [](const Tag &, qsizetype, qsizetype, bool) {});
    return body;
}

QString styleSheetOfPage(QStringView text)
{
    QString sheets;
    bool anySheet = false;
    forEachStyleElement(text, [&](qsizetype from, qsizetype to) {
        sheets += text.sliced(from, to - from);
        sheets += u'\n';
        anySheet = true;
    });
    if (anySheet)
        return sheets;
    QString blanked = text.toString();
    for (std::optional<Tag> tag = nextTag(text, 0); tag; tag = nextTag(text, tag->end)) {
        for (qsizetype i = tag->start; i < tag->end; ++i)
            blanked[i] = u' ';
    }
    return blanked;
}

QString styleElementsInPlace(QStringView html)
{
    QString sheet(html.size(), u' ');
    forEachStyleElement(html, [&](qsizetype from, qsizetype to) {
        for (qsizetype i = from; i < to; ++i)
            sheet[i] = html[i];
    });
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
