/*
 * Breaks CSS text into tokens in the manner of CSS Syntax 3, one token per call. nextCssToken
 * wraps the text in a Reader at the caller's position and skips comments. It then lets token()
 * choose a token by its first characters, stamps the token's start and end offsets, and hands back
 * the new position; cssTokens repeats this until the End token. The look-ahead tests
 * (startsNumber, startsIdentifier, isValidEscape) only peek, and the consume functions then take
 * the characters, decoding escapes into the token's text.
 */
#include "csstokenizer.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string_view>

namespace {

CssToken makeToken(CssTokenType type, const QString &text = QString())
{
    CssToken token;
    token.type = type;
    token.text = text;
    return token;
}

// Reads the text one UTF-16 unit at a time; past the end it reads 0, which no rule below takes for
// anything but the end.
class Reader
{
public:
    Reader(QStringView css, qsizetype position) : m_css(css), m_pos(position) {}

    char16_t peek(qsizetype ahead = 0) const
    {
        const qsizetype at = m_pos + ahead;
        return at < m_css.size() ? m_css[at].unicode() : u'\0';
    }
    bool atEnd(qsizetype ahead = 0) const { return m_pos + ahead >= m_css.size(); }
    char16_t take() { return atEnd() ? u'\0' : m_css[m_pos++].unicode(); }
    // skip clamps at the end of the text, so skipping two units at an unclosed comment's end
    // leaves the position at the text's length.
    void skip(qsizetype count = 1) { m_pos = std::min(m_pos + count, m_css.size()); }
    qsizetype position() const { return m_pos; }
    QStringView slice(qsizetype from) const { return m_css.sliced(from, m_pos - from); }

private:
    QStringView m_css;
    qsizetype m_pos;
};

bool isNewline(char16_t c)
{
    return c == u'\n' || c == u'\r' || c == u'\f';
}

bool isWhitespace(char16_t c)
{
    return c == u' ' || c == u'\t' || isNewline(c);
}

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

bool isHexDigit(char16_t c)
{
    return isDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

int hexValue(char16_t c)
{
    if (isDigit(c))
        return c - u'0';
    // OR-ing 0x20 folds an ASCII upper-case letter to lower case, so 'F' becomes 'f' and gives 15.
    return (c | 0x20) - u'a' + 10;
}

bool isNameStart(char16_t c)
{
    // Every UTF-16 unit from 0x80 up counts, surrogate halves included, so any non-ASCII character
    // can be part of a name.
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || c >= 0x80;
}

bool isName(char16_t c)
{
    return isNameStart(c) || isDigit(c) || c == u'-';
}

// A backslash that escapes the character after it (a backslash before a line end does not). At
// the end of the text the escape stands for U+FFFD.
bool isValidEscape(char16_t first, char16_t second, bool secondAtEnd)
{
    return first == u'\\' && (secondAtEnd || !isNewline(second));
}

bool startsIdentifier(const Reader &in, qsizetype at = 0)
{
    const char16_t first = in.peek(at);
    // A leading "-" starts an identifier when followed by a name character, a second "-" (as in
    // "--page-bg") or an escape. "-5" does not start one and is left to startsNumber.
    if (first == u'-') {
        const char16_t second = in.peek(at + 1);
        return isNameStart(second) || second == u'-' ||
               (!in.atEnd(at + 1) && isValidEscape(second, in.peek(at + 2), in.atEnd(at + 2)));
    }
    if (isNameStart(first))
        return true;
    return !in.atEnd(at) && isValidEscape(first, in.peek(at + 1), in.atEnd(at + 1));
}

bool startsNumber(const Reader &in)
{
    const char16_t first = in.peek();
    // A sign needs a digit after it, either directly or after a point: "+.5" and "-3" start
    // numbers, while "-x" does not.
    if (first == u'+' || first == u'-')
        return isDigit(in.peek(1)) || (in.peek(1) == u'.' && isDigit(in.peek(2)));
    if (first == u'.')
        return isDigit(in.peek(1));
    return isDigit(first);
}

// After the backslash: up to six hexadecimal digits and one whitespace after them, or the one
// character escaped. Code points that cannot be written become U+FFFD.
void consumeEscape(Reader &in, QString &out)
{
    if (in.atEnd()) {
        out += QChar(0xFFFD);
        return;
    }
    // A character other than a hex digit stands for itself, so "\:" gives ":".
    if (!isHexDigit(in.peek())) {
        out += QChar(in.take());
        return;
    }
    char32_t value = 0;
    for (int digits = 0; digits < 6 && isHexDigit(in.peek()); ++digits)
        value = value * 16 + char32_t(hexValue(in.take()));
    // One whitespace that ends the hex digits belongs to the escape, so "\41 x" gives "Ax".
    if (isWhitespace(in.peek())) {
        // CR LF counts as one whitespace after an escape.
        if (in.take() == u'\r' && in.peek() == u'\n')
            in.skip();
    }
    if (value == 0 || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF)
        value = 0xFFFD;
    out += QString::fromUcs4(&value, 1);
}

QString consumeName(Reader &in)
{
    // Most names hold no escape: taken in one piece, without growing the text character by character.
    const qsizetype from = in.position();
    while (!in.atEnd() && isName(in.peek()))
        in.skip();
    QString name = in.slice(from).toString();
    for (;;) {
        const char16_t c = in.peek();
        // After the first escape, the rest is appended one unit at a time, so "a\:b" reads "a",
        // then ":", then "b".
        if (!in.atEnd() && isName(c)) {
            name += QChar(in.take());
        } else if (!in.atEnd() && isValidEscape(c, in.peek(1), in.atEnd(1))) {
            in.skip();
            consumeEscape(in, name);
        } else {
            return name;
        }
    }
}

// Sign, digits, fraction and exponent as the nearest double, or infinity or zero where the figure
// is past a double's range. std::from_chars reads them as CSS writes them whatever the user's
// locale (strtod would stop at the point under a locale with a decimal comma).
double figuresValue(std::string_view figures)
{
    bool negative = false;
    // The sign is stripped here and applied at the end, since std::from_chars accepts no leading
    // "+".
    if (!figures.empty() && (figures.front() == '+' || figures.front() == '-')) {
        negative = figures.front() == '-';
        figures.remove_prefix(1);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(figures.data(), figures.data() + figures.size(), value);
    // On this error, from_chars leaves value untouched. The figure's decimal magnitude is the
    // exponent plus the count of digits before the point, counted from the first nonzero one.
    // "1e400" gives 400 + 1, which is positive, so infinity; "0.001e-400" gives -400 - 3, so zero.
    if (error == std::errc::result_out_of_range) {
        // Too large or too small: where the first significant figure stands tells which.
        const size_t exponentAt = figures.find_first_of("eE");
        const std::string_view mantissa = figures.substr(0, exponentAt);
        long long magnitude = 0;
        if (exponentAt != std::string_view::npos) {
            const std::string_view exponent = figures.substr(exponentAt + 1);
            // The exponent is never empty here, because consumeNumber takes an "e" only when a
            // digit follows it, possibly after a sign.
            const bool down = exponent.front() == '-';
            const std::string_view digits = exponent.substr(exponent.front() == '+' || down ? 1 : 0);
            long long read = 0;
            // An exponent too long even for long long is taken as int's maximum, which still
            // settles the direction.
            if (std::from_chars(digits.data(), digits.data() + digits.size(), read).ec == std::errc::result_out_of_range)
                read = std::numeric_limits<int>::max();
            magnitude = down ? -read : read;
        }
        const size_t point = std::min(mantissa.find('.'), mantissa.size());
        const size_t first = mantissa.find_first_of("123456789");
        magnitude += first < point ? (long long)(point - first) : -(long long)(first - point);
        value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

double consumeNumber(Reader &in)
{
    const qsizetype from = in.position();
    if (in.peek() == u'+' || in.peek() == u'-')
        in.skip();
    while (isDigit(in.peek()))
        in.skip();
    // The fraction is taken only when a digit follows the point, and the exponent only when a
    // digit follows the "e" or its sign. "2em" stops at "2", leaving "em" as the unit.
    if (in.peek() == u'.' && isDigit(in.peek(1))) {
        in.skip();
        while (isDigit(in.peek()))
            in.skip();
    }
    const char16_t e = in.peek();
    if (e == u'e' || e == u'E') {
        const char16_t after = in.peek(1);
        if (isDigit(after) || ((after == u'+' || after == u'-') && isDigit(in.peek(2)))) {
            in.skip(2);
            while (isDigit(in.peek()))
                in.skip();
        }
    }
    const QStringView figures = in.slice(from);
    // Short figures (nearly all) go through a buffer on the stack, long ones through the heap.
    char buffer[64];
    // The figures hold only ASCII signs, digits, "." and "e", so narrowing each unit to char is
    // exact.
    if (figures.size() < qsizetype(sizeof buffer)) {
        for (qsizetype i = 0; i < figures.size(); ++i)
            buffer[i] = char(figures[i].unicode());
        return figuresValue(std::string_view(buffer, size_t(figures.size())));
    }
    const QByteArray digits = figures.toLatin1();
    return figuresValue(std::string_view(digits.constData(), size_t(digits.size())));
}

CssToken numericToken(Reader &in)
{
    CssToken token;
    token.number = consumeNumber(in);
    // The unit decides the kind: "10px" is a Dimension with number 10 and text "px", "50%" is a
    // Percentage, and "3" is a Number.
    if (startsIdentifier(in)) {
        token.type = CssTokenType::Dimension;
        token.text = consumeName(in);
    } else if (in.peek() == u'%') {
        in.skip();
        token.type = CssTokenType::Percentage;
    } else {
        token.type = CssTokenType::Number;
    }
    return token;
}

// What is left of a broken url, up to its ")" or the end of the text.
void consumeBadUrlRemnants(Reader &in)
{
    while (!in.atEnd()) {
        const char16_t c = in.take();
        if (c == u')')
            return;
        // Escapes are decoded and dropped so that an escaped ")" does not end the remnant.
        if (isValidEscape(c, in.peek(), in.atEnd())) {
            QString ignored;
            consumeEscape(in, ignored);
        }
    }
}

CssToken urlToken(Reader &in)
{
    CssToken token = makeToken(CssTokenType::Url);
    while (isWhitespace(in.peek()))
        in.skip();
    while (!in.atEnd()) {
        const char16_t c = in.take();
        if (c == u')')
            return token;
        // Whitespace may only trail the url, before ")" or the end of the text; anything after it
        // makes a BadUrl.
        if (isWhitespace(c)) {
            while (isWhitespace(in.peek()))
                in.skip();
            // At the end of the text, skip is clamped; otherwise it consumes the ")".
            if (in.atEnd() || in.peek() == u')') {
                in.skip();
                return token;
            }
            consumeBadUrlRemnants(in);
            return makeToken(CssTokenType::BadUrl);
        }
        if (c == u'"' || c == u'\'' || c == u'(' || c < 0x20 || c == 0x7F) {
            consumeBadUrlRemnants(in);
            return makeToken(CssTokenType::BadUrl);
        }
        if (c == u'\\') {
            if (!isValidEscape(c, in.peek(), in.atEnd())) {
                consumeBadUrlRemnants(in);
                return makeToken(CssTokenType::BadUrl);
            }
            consumeEscape(in, token.text);
        } else {
            token.text += QChar(c);
        }
    }
    return token;
}

CssToken identLikeToken(Reader &in)
{
    const QString name = consumeName(in);
    if (in.peek() != u'(')
        return makeToken(CssTokenType::Ident, name);
    in.skip();
    // Only an unquoted "url(" is read here as one Url token. The look-ahead does not consume the
    // whitespace it passes over.
    if (name.compare(u"url", Qt::CaseInsensitive) == 0) {
        qsizetype ahead = 0;
        while (isWhitespace(in.peek(ahead)))
            ++ahead;
        const char16_t first = in.peek(ahead);
        // A quoted url is a function with a string in it; the whitespace before the string stays
        // for the next token.
        if (first != u'"' && first != u'\'')
            return urlToken(in);
    }
    return makeToken(CssTokenType::Function, name);
}

CssToken stringToken(Reader &in, char16_t quote)
{
    CssToken token = makeToken(CssTokenType::String);
    while (!in.atEnd()) {
        const char16_t c = in.peek();
        if (c == quote) {
            in.skip();
            return token;
        }
        // An unescaped line end makes the string bad. The line end is not consumed, so it becomes
        // the next Whitespace token.
        if (isNewline(c))
            return makeToken(CssTokenType::BadString, token.text);
        in.skip();
        if (c != u'\\') {
            token.text += QChar(c);
        } else if (in.atEnd()) {
            break;
        } else if (isNewline(in.peek())) {
            if (in.take() == u'\r' && in.peek() == u'\n')
                in.skip();
        } else {
            consumeEscape(in, token.text);
        }
    }
    return token;
}

void skipComments(Reader &in)
{
    while (in.peek() == u'/' && in.peek(1) == u'*') {
        in.skip(2);
        while (!in.atEnd() && !(in.peek() == u'*' && in.peek(1) == u'/'))
            in.skip();
        in.skip(2);
    }
}

CssToken token(Reader &in)
{
    // At the end a default token is returned, and nextCssToken sets its start and end to the
    // text's length.
    if (in.atEnd())
        return {};
    const char16_t c = in.peek();
    if (isWhitespace(c)) {
        while (isWhitespace(in.peek()))
            in.skip();
        return makeToken(CssTokenType::Whitespace);
    }
    if (c == u'"' || c == u'\'') {
        in.skip();
        return stringToken(in, c);
    }
    // Numbers are tested before the one-character cases, so "+5" and ".5" become numbers and not
    // Delim tokens.
    if (startsNumber(in))
        return numericToken(in);
    // This must come before the identifier test, because "--" starts an identifier and "-->" would
    // otherwise read as the identifier "--" followed by ">".
    if (c == u'-' && in.peek(1) == u'-' && in.peek(2) == u'>') {
        in.skip(3);
        return makeToken(CssTokenType::Cdc);
    }
    if (startsIdentifier(in))
        return identLikeToken(in);
    in.skip();
    switch (c) {
    case u'#':
        // A "#" followed by a name character or an escape gives a Hash of the name after it
        // ("#fff" gives "fff"). Otherwise the "#" falls through to a Delim.
        if (isName(in.peek()) || isValidEscape(in.peek(), in.peek(1), in.atEnd(1)))
            return makeToken(CssTokenType::Hash, consumeName(in));
        break;
    case u'@':
        if (startsIdentifier(in))
            return makeToken(CssTokenType::AtKeyword, consumeName(in));
        break;
    case u'<':
        if (in.peek() == u'!' && in.peek(1) == u'-' && in.peek(2) == u'-') {
            in.skip(3);
            return makeToken(CssTokenType::Cdo);
        }
        break;
    case u':':
        return makeToken(CssTokenType::Colon);
    case u';':
        return makeToken(CssTokenType::Semicolon);
    case u',':
        return makeToken(CssTokenType::Comma);
    case u'{':
        return makeToken(CssTokenType::OpenBrace);
    case u'}':
        return makeToken(CssTokenType::CloseBrace);
    case u'(':
        return makeToken(CssTokenType::OpenParen);
    case u')':
        return makeToken(CssTokenType::CloseParen);
    case u'[':
        return makeToken(CssTokenType::OpenBracket);
    case u']':
        return makeToken(CssTokenType::CloseBracket);
    default:
        break;
    }
    // Any other character becomes a one-character Delim, as do a "#", "@" or "<" that starts
    // nothing.
    return makeToken(CssTokenType::Delim, QString(QChar(c)));
}

} // namespace

CssToken nextCssToken(QStringView css, qsizetype &position)
{
    Reader in(css, position);
    // Comments are skipped before start is taken, so start and end cover the token alone. position
    // moves past both, ready for the next call.
    skipComments(in);
    const qsizetype start = in.position();
    CssToken next = token(in);
    next.start = start;
    next.end = in.position();
    position = in.position();
    return next;
}

QList<CssToken> cssTokens(QStringView css)
{
    QList<CssToken> tokens;
    qsizetype position = 0;
    // The End token itself is never appended.
    for (CssToken next = nextCssToken(css, position); next.type != CssTokenType::End;
         next = nextCssToken(css, position))
        tokens.append(next);
    return tokens;
}
