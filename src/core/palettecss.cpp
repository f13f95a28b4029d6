#include "palettecss.h"

#include "core/csscolor.h"
#include "core/palettetext.h"

#include <QRegularExpression>
#include <QSet>

#include <QCoreApplication>
#include <algorithm>
#include <optional>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(PaletteFile)
};

// The text of a rule between "{", "}" and ";", trimmed, and the line (from 1) it starts on.
struct Declaration
{
    QString text;
    int line = 0;
};

bool isHexDigit(QChar ch)
{
    return (ch >= u'0' && ch <= u'9') || (ch >= u'a' && ch <= u'f') || (ch >= u'A' && ch <= u'F');
}

// A custom property's name with its CSS escapes resolved: a backslash and one to six hexadecimal
// digits (and one white space after them) give that code point, U+FFFD when it cannot be one; a
// backslash and another character give that character.
QString unescape(QStringView name)
{
    QString text;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (name[i] != u'\\' || i + 1 == name.size()) {
            text += name[i];
            continue;
        }
        qsizetype end = i + 1;
        while (end < name.size() && end - i <= 6 && isHexDigit(name[end]))
            ++end;
        if (end == i + 1) {
            text += name[++i];
            continue;
        }
        char32_t code = name.sliced(i + 1, end - i - 1).toUInt(nullptr, 16);
        if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            code = 0xFFFD;
        text += QString::fromUcs4(&code, 1);
        i = end < name.size() && name[end].isSpace() ? end : end - 1;
    }
    return text;
}

// Where the name of "--name: value" ends: the first colon that no backslash escapes; -1 if none.
qsizetype colonOf(QStringView declaration)
{
    for (qsizetype i = 0; i < declaration.size(); ++i) {
        if (declaration[i] == u'\\')
            ++i;
        else if (declaration[i] == u':')
            return i;
    }
    return -1;
}

// Splits the style sheet into declarations, passing over comments and quoted strings (which may
// hold ";" or "{"). Empty on success, else the message for a comment left open.
QString splitDeclarations(const QString &css, QList<Declaration> &declarations)
{
    int line = 1;
    Declaration current;
    bool started = false;
    const auto append = [&](QChar ch) {
        if (!started && !ch.isSpace()) {
            started = true;
            current.line = line;
        }
        current.text += ch;
        if (ch == u'\n')
            ++line;
    };
    for (qsizetype i = 0; i < css.size(); ++i) {
        const QChar ch = css[i];
        if (ch == u'/' && i + 1 < css.size() && css[i + 1] == u'*') {
            const qsizetype end = css.indexOf(QLatin1String("*/"), i + 2);
            if (end < 0)
                return PaletteText::lineError(line, Text::tr("comment not closed"));
            line += int(QStringView(css).sliced(i, end - i).count(u'\n'));
            current.text += u' '; // a comment separates what stands on either side of it
            i = end + 1;
        } else if (ch == u'{' || ch == u'}' || ch == u';') {
            current.text = current.text.trimmed();
            if (!current.text.isEmpty())
                declarations.append(current);
            current = {};
            started = false;
        } else if (ch == u'\\' && i + 1 < css.size()) {
            append(ch);
            append(css[++i]);
        } else if (ch == u'"' || ch == u'\'') {
            // A string ends at its closing quote, or broken at a line end that no backslash escapes.
            append(ch);
            while (++i < css.size()) {
                append(css[i]);
                if (css[i] == u'\\' && i + 1 < css.size())
                    append(css[++i]);
                else if (css[i] == ch || css[i] == u'\n')
                    break;
            }
        } else {
            append(ch);
        }
    }
    current.text = current.text.trimmed();
    if (!current.text.isEmpty())
        declarations.append(current);
    return {};
}

} // namespace

PaletteRead readCssPalette(QByteArrayView bytes)
{
    QList<Declaration> declarations;
    const QString error = splitDeclarations(PaletteText::decode(bytes), declarations);
    if (!error.isEmpty())
        return PaletteRead::failure(PaletteFormat::Css, error);

    static const QRegularExpression important(QStringLiteral("\\s*!\\s*important$"),
                                              QRegularExpression::CaseInsensitiveOption);
    PaletteRead read;
    read.format = PaletteFormat::Css;
    for (const Declaration &declaration : std::as_const(declarations)) {
        const qsizetype colon = colonOf(declaration.text);
        if (!declaration.text.startsWith(QLatin1String("--")) || colon < 0)
            continue;
        QString value = declaration.text.sliced(colon + 1).trimmed();
        value.remove(important);
        // Any colour notation a style sheet may hold; alpha is dropped, as the colour list has none.
        if (const std::optional<CssColorValue> color = parseCssColor(value))
            read.colors.append({unescape(QStringView(declaration.text).sliced(2, colon - 2).trimmed()), color->color});
    }
    return read;
}

bool hasCssCustomProperty(const QString &text)
{
    static const QRegularExpression declaration(QStringLiteral("(?:^|[\\s{;])--[^\\s:;{}]*\\s*:"));
    return declaration.match(text).hasMatch();
}

QString cssPropertyName(const QString &name)
{
    QString property;
    bool gap = false;
    for (const char32_t code : name.toLower().toUcs4()) {
        if (code == U'-' || QChar::isSpace(code)) {
            gap = true;
        } else if (code == U'_' || QChar::isLetterOrNumber(code)) {
            if (gap && !property.isEmpty())
                property += u'-';
            gap = false;
            property += QString::fromUcs4(&code, 1);
        }
    }
    return property;
}

QByteArray writeCssPalette(const QList<NamedColor> &colors, const QString &paletteName)
{
    QString text;
    QString title = PaletteText::oneLine(paletteName);
    title.replace(QLatin1String("*/"), QLatin1String("* /")); // it would end the comment
    if (!title.isEmpty())
        text += QStringLiteral("/* ") + title + QStringLiteral(" */\n");
    text += QStringLiteral(":root {\n");
    QSet<QString> taken;
    for (qsizetype i = 0; i < colors.size(); ++i) {
        QString base = cssPropertyName(colors[i].name);
        if (base.isEmpty())
            base = QStringLiteral("color-%1").arg(i + 1);
        QString property = base;
        for (int n = 2; taken.contains(property); ++n)
            property = base + u'-' + QString::number(n);
        taken.insert(property);
        text += QStringLiteral("  --%1: #%2;\n").arg(property).arg(colors[i].color.hex(), 6, 16, QLatin1Char('0'));
    }
    text += QStringLiteral("}\n");
    return text.toUtf8();
}
