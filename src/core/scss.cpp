/*
 * Turns SCSS into text a CSS reader can take. readScss blanks "//" comments and top-level "$name:
 * value;" settings in place, so every other character keeps its offset, and it collects each
 * setting's trimmed tokens by name. substituteScssVariables later expands "$name" references in a
 * value through those variables. It recurses up to MaxDepth levels and spends a per-call token
 * allowance drawn from the caller's shared CssSubstitutionBudget. Comments must be blanked before
 * tokenizing, so that the tokenizer never sees their text.
 */
#include "scss.h"

#include <algorithm>

namespace {

// Recursion depth of substitute: a reference met at this depth is copied as written, so a circular
// "$a: $a;" comes out as "$a" after 32 rounds.
constexpr int MaxDepth = 32;
// Variables that each use the one before twice double with every step: one value may grow to this
// many tokens, then the rest stays as written.
constexpr qsizetype MaxTokens = 10000;

// Blanks text[from, to) except its line ends.
void blank(QString &text, qsizetype from, qsizetype to)
{
    for (qsizetype i = from; i < to && i < text.size(); ++i) {
        if (text[i] != u'\n' && text[i] != u'\r')
            text[i] = u' ';
    }
}

// "//" comments, found outside strings, block comments and url(...).
void blankLineComments(QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        const QChar c = text[i];
        // A quoted string is passed over up to its closing quote or the line end, a backslash
        // skipping the character after it, so the "//" in "a//b" is left alone.
        if (c == u'"' || c == u'\'') {
            for (++i; i < n && text[i] != c && text[i] != u'\n'; ++i) {
                if (text[i] == u'\\')
                    ++i;
            }
            // Steps past the closing quote, or past the line end of an unclosed string.
            ++i;
        } else if (c == u'/' && i + 1 < n && text[i + 1] == u'*') {
            const qsizetype end = text.indexOf(QStringLiteral("*/"), i + 2);
            // An unclosed block comment runs to the end of the text, so nothing after it is
            // blanked.
            i = end < 0 ? n : end + 2;
        } else if (c == u'/' && i + 1 < n && text[i + 1] == u'/') {
            qsizetype end = i;
            while (end < n && text[end] != u'\n' && text[end] != u'\r')
                ++end;
            blank(text, i, end);
            i = end;
        } else if ((c == u'u' || c == u'U') && QStringView(text).sliced(i).startsWith(u"url(", Qt::CaseInsensitive)) {
            const qsizetype end = text.indexOf(u')', i);
            i = end < 0 ? n : end + 1;
        } else {
            ++i;
        }
    }
}

bool isDelim(const CssToken &token, QChar c)
{
    return token.type == CssTokenType::Delim && token.text == c;
}

// A value's tokens without the whitespace around it and without trailing "!default" or "!global".
QList<CssToken> trimmedValue(QList<CssToken> value)
{
    // Loops because both flags may follow. For example, "red !default " loses its trailing space,
    // then "!" and "default" (the "!" must be the token right before), then the space before them,
    // leaving "red".
    for (;;) {
        while (!value.isEmpty() && value.constLast().type == CssTokenType::Whitespace)
            value.removeLast();
        const qsizetype last = value.size() - 1;
        if (last >= 1 && value[last].type == CssTokenType::Ident && isDelim(value[last - 1], u'!') &&
            (value[last].text.compare(u"default", Qt::CaseInsensitive) == 0 ||
             value[last].text.compare(u"global", Qt::CaseInsensitive) == 0)) {
            value.resize(last - 1);
            continue;
        }
        break;
    }
    while (!value.isEmpty() && value.constFirst().type == CssTokenType::Whitespace)
        value.removeFirst();
    return value;
}

// Copies value with each known "$name" replaced by that variable's tokens, which are expanded in
// turn at depth + 1. budget drops by one for each token copied as written; a replaced reference
// costs nothing itself. Once budget reaches 0 (it may go below), every token is copied as written,
// so "$name" stays literal.
QList<CssToken> substitute(const QList<CssToken> &value, const QHash<QString, QList<CssToken>> &variables, int depth,
                           qsizetype &budget)
{
    QList<CssToken> result;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const CssToken &token = value[i];
        // A reference is a "$" delim followed directly by an ident token with no gap between them;
        // "$ name" is no reference.
        const bool reference = isDelim(token, u'$') && i + 1 < value.size() &&
                               value[i + 1].type == CssTokenType::Ident && value[i + 1].start == token.end;
        const auto found = reference ? variables.constFind(value[i + 1].text) : variables.cend();
        if (found == variables.cend() || depth >= MaxDepth || budget <= 0) {
            result.append(token);
            --budget;
            continue;
        }
        // Skips the name token too, since the expansion stands for both.
        result.append(substitute(*found, variables, depth + 1, budget));
        ++i;
    }
    return result;
}

} // namespace

ScssReading readScss(QStringView scss)
{
    ScssReading reading;
    reading.css = scss.toString();
    blankLineComments(reading.css);

    // Top-level settings: "$" and a name, ":", the value up to a ";" outside brackets.
    const QList<CssToken> tokens = cssTokens(reading.css);
    // A close brace with no open one is ignored, so the count never goes below 0 and a stray "}"
    // cannot hide later settings.
    int braces = 0;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const CssToken &token = tokens[i];
        if (token.type == CssTokenType::OpenBrace)
            ++braces;
        else if (token.type == CssTokenType::CloseBrace && braces > 0)
            --braces;
        if (braces > 0 || !isDelim(token, u'$') || i + 1 >= tokens.size() ||
            tokens[i + 1].type != CssTokenType::Ident || tokens[i + 1].start != token.end)
            continue;
        qsizetype colon = i + 2;
        while (colon < tokens.size() && tokens[colon].type == CssTokenType::Whitespace)
            ++colon;
        if (colon >= tokens.size() || tokens[colon].type != CssTokenType::Colon)
            continue;
        int parens = 0;
        qsizetype end = colon + 1;
        QList<CssToken> value;
        // The value ends at a ";", "{" or "}" outside parentheses. A Function token counts as an
        // opening, since its "(" is part of the token, so "rgba(0, 0, 0, .5)" is read whole.
        for (; end < tokens.size(); ++end) {
            const CssTokenType type = tokens[end].type;
            if (parens == 0 && (type == CssTokenType::Semicolon || type == CssTokenType::OpenBrace ||
                                type == CssTokenType::CloseBrace))
                break;
            if (type == CssTokenType::Function || type == CssTokenType::OpenParen)
                ++parens;
            else if (type == CssTokenType::CloseParen && parens > 0)
                --parens;
            value.append(tokens[end]);
        }
        // A value ended by a brace or by the text's end is no setting and stays in the text.
        if (end >= tokens.size() || tokens[end].type != CssTokenType::Semicolon)
            continue;
        // insert replaces an earlier value, so the last setting of a name wins.
        reading.variables.insert(tokens[i + 1].text, trimmedValue(value));
        // Blanks from "$" through ";" with line ends kept, so the text's offsets still match the
        // token offsets kept in variables. i then resumes after the ";".
        blank(reading.css, token.start, tokens[end].end);
        i = end;
    }
    return reading;
}

QList<CssToken> substituteScssVariables(const QList<CssToken> &value, const QHash<QString, QList<CssToken>> &variables,
                                        CssSubstitutionBudget &budget)
{
    // One call may spend at most MaxTokens tokens, and no more than the budget has left. given
    // minus left is what it spent, taken off the shared budget. For example, with 100000 left and
    // "$a" where a is "red", one token is copied and tokensLeft becomes 99999.
    qsizetype left = std::min(MaxTokens, budget.tokensLeft);
    const qsizetype given = left;
    QList<CssToken> result = substitute(value, variables, 0, left);
    budget.tokensLeft -= given - left;
    return result;
}
