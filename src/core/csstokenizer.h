#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <span>

// The tokens of the style sheet text the program reads, cut as CSS Syntax 3 cuts them: enough to
// find rules, declarations and colour values in text pasted from a page.

enum class CssTokenType {
    Ident,
    Function, // a name directly followed by "("; the "(" belongs to the token
    AtKeyword,
    Hash,
    String,
    BadString, // a string broken by a line end
    Url,       // url(...) without quotes
    BadUrl,
    Number,
    Percentage,
    Dimension,
    Whitespace,
    Colon,
    Semicolon,
    Comma,
    OpenBrace,
    CloseBrace,
    OpenParen,
    CloseParen,
    OpenBracket,
    CloseBracket,
    Cdo, // "<!--"
    Cdc, // "-->"
    Delim,
    End,
};

struct CssToken
{
    CssTokenType type = CssTokenType::End;
    // Ident, Function and AtKeyword: the name without "(" or "@"; Hash: the name after "#"; String
    // and Url: the value with escapes resolved; Dimension: the unit; Delim: the character.
    QString text;
    // Number, Percentage (50% holds 50) and Dimension; may be infinite when the digits overflow.
    double number = 0;
    // Where the token lies in the text: start after any comment before it, end one past its last
    // character.
    qsizetype start = 0;
    qsizetype end = 0;
};

// The token at position (comments before it are skipped), with position moved past it; End at the
// end of the text. Every call before End moves on by at least one character, and an unclosed
// comment, string or url simply ends with the text, so a loop over a text always finishes.
CssToken nextCssToken(QStringView css, qsizetype &position);

// All tokens of css, without the End token.
QList<CssToken> cssTokens(QStringView css);

// Tokens as the readers that take a span take them.
inline std::span<const CssToken> tokenSpan(const QList<CssToken> &tokens)
{
    return {tokens.constData(), size_t(tokens.size())};
}
