#include "cssvariables.h"

namespace {

constexpr int kMaxRounds = 16;
constexpr qsizetype kMaxTokens = 10000;

bool isVar(const CssToken &token)
{
    return token.type == CssTokenType::Function && token.text.compare(u"var", Qt::CaseInsensitive) == 0;
}

// The index of the ")" that closes the function at start, or the size when the value ends first
// (the end of a value closes what is open).
qsizetype closingParen(const QList<CssToken> &value, qsizetype start)
{
    int depth = 0;
    for (qsizetype i = start; i < value.size(); ++i) {
        const CssTokenType type = value[i].type;
        if (type == CssTokenType::Function || type == CssTokenType::OpenParen)
            ++depth;
        else if (type == CssTokenType::CloseParen && --depth == 0)
            return i;
    }
    return value.size();
}

qsizetype skipWhitespace(const QList<CssToken> &value, qsizetype i, qsizetype end)
{
    while (i < end && value[i].type == CssTokenType::Whitespace)
        ++i;
    return i;
}

// What the var() between start and close stands for.
std::optional<QList<CssToken>> replacement(const QList<CssToken> &value, qsizetype start, qsizetype close,
                                           const CssProperties &properties)
{
    qsizetype i = skipWhitespace(value, start + 1, close);
    if (i >= close || value[i].type != CssTokenType::Ident || !value[i].text.startsWith(u"--"))
        return std::nullopt;
    const auto found = properties.constFind(value[i].text);
    i = skipWhitespace(value, i + 1, close);
    const bool hasFallback = i < close && value[i].type == CssTokenType::Comma;
    if (i < close && !hasFallback)
        return std::nullopt;
    if (found != properties.cend())
        return *found;
    if (!hasFallback)
        return std::nullopt;
    QList<CssToken> fallback = value.mid(i + 1, close - i - 1);
    while (!fallback.isEmpty() && fallback.constFirst().type == CssTokenType::Whitespace)
        fallback.removeFirst();
    return fallback;
}

} // namespace

std::optional<QList<CssToken>> SubstituteCssVariables(QList<CssToken> value, const CssProperties &properties)
{
    // Each round replaces the outermost var() calls; their results are looked at in the next.
    for (int round = 0; round < kMaxRounds; ++round) {
        bool replaced = false;
        QList<CssToken> result;
        for (qsizetype i = 0; i < value.size();) {
            if (!isVar(value[i])) {
                result.append(value[i++]);
                continue;
            }
            const qsizetype close = closingParen(value, i);
            const std::optional<QList<CssToken>> tokens = replacement(value, i, close, properties);
            if (!tokens)
                return std::nullopt;
            result += *tokens;
            if (result.size() > kMaxTokens)
                return std::nullopt;
            replaced = true;
            i = close + 1;
        }
        if (!replaced)
            return value;
        value = std::move(result);
    }
    return std::nullopt;
}
