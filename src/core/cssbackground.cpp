/*
 * Splits an already resolved background value into pieces and sorts each piece into a picture
 * address, "transparent" or a colour. A piece is either a single token or a function or
 * parenthesis group running to its matching close. When a later piece is of the same kind as an
 * earlier one, it replaces it. Pieces that match nothing, such as whitespace and position
 * keywords, are passed over.
 */
#include "cssbackground.h"

#include "core/namedcolors.h"

#include <QStringList>

namespace {

bool isIdent(const CssToken &token, QStringView name)
{
    return token.type == CssTokenType::Ident && token.text.compare(name, Qt::CaseInsensitive) == 0;
}

// Whether a piece of a background shorthand means to be a colour, readable or not.
bool looksLikeColor(std::span<const CssToken> piece)
{
    // Every piece holds at least one token, so front() is always valid.
    const CssToken &first = piece.front();
    if (first.type == CssTokenType::Hash)
        return true;
    if (first.type == CssTokenType::Ident)
        return namedCssColor(first.text) || isIdent(first, u"currentcolor");
    if (first.type != CssTokenType::Function)
        return false;
    static const QStringList functions = {
        QStringLiteral("rgb"),   QStringLiteral("rgba"),  QStringLiteral("hsl"),       QStringLiteral("hsla"),
        QStringLiteral("hwb"),   QStringLiteral("lab"),   QStringLiteral("lch"),       QStringLiteral("oklab"),
        QStringLiteral("oklch"), QStringLiteral("color"), QStringLiteral("color-mix"), QStringLiteral("light-dark")};
    return functions.contains(first.text, Qt::CaseInsensitive);
}

std::optional<QString> urlOf(std::span<const CssToken> piece)
{
    if (piece.front().type == CssTokenType::Url)
        return piece.front().text;
    // For the url() function form, the first string token inside gives the address; without one,
    // the piece matches nothing.
    if (piece.front().type == CssTokenType::Function && piece.front().text.compare(u"url", Qt::CaseInsensitive) == 0) {
        for (const CssToken &token : piece.subspan(1)) {
            if (token.type == CssTokenType::String)
                return token.text;
        }
    }
    return std::nullopt;
}

} // namespace

CssBackground readCssBackground(std::span<const CssToken> value)
{
    CssBackground background;
    for (size_t i = 0; i < value.size();) {
        const CssTokenType type = value[i].type;
        size_t end = i + 1;
        // Nested groups raise the depth. For rgb(0 0 0), the close paren brings the depth to 0 and
        // end stops just past it. An unclosed group runs to the end of the value.
        if (type == CssTokenType::Function || type == CssTokenType::OpenParen) {
            int depth = 1;
            for (; end < value.size() && depth > 0; ++end) {
                const CssTokenType inner = value[end].type;
                if (inner == CssTokenType::Function || inner == CssTokenType::OpenParen)
                    ++depth;
                else if (inner == CssTokenType::CloseParen)
                    --depth;
            }
        }
        const std::span<const CssToken> piece = value.subspan(i, end - i);
        i = end;
        // The address is tested before the colour, so a url() piece is never read as a colour.
        if (const std::optional<QString> url = urlOf(piece)) {
            background.url = url;
        } else if (isIdent(piece.front(), u"transparent")) {
            background.transparent = true;
        } else if (looksLikeColor(piece)) {
            background.hasColor = true;
            background.color = parseCssColor(piece);
            // By this point i already points past the piece, so the piece began piece.size()
            // tokens earlier.
            background.colorFrom = qsizetype(i - piece.size());
            background.colorTo = qsizetype(i);
        }
    }
    return background;
}
