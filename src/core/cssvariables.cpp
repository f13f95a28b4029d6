/*
 * Replaces var() calls in custom property values, with one scope per element chained to its
 * parent's. substitute copies every other token as it is. closingParen and readVar split each
 * var() into a name and a fallback. computed finds the nearest scope that declares the name,
 * computes the value there once and calls substitute again to do it. A depth passed through both
 * and a budget shared by all the scopes bound the work.
 */
#include "cssvariables.h"

#include <algorithm>

namespace {

// Depth rises by one each time a var() looks up a property and each time a fallback is read;
// substitute fails once it passes this.
constexpr int kMaxDepth = 32;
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
        // Function tokens open a level because their "(" belongs to the token; the var() token at
        // start itself sets the depth to 1.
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

// The parts of one var(): the property's name and, when given, where the fallback's tokens begin
// (they end at the closing parenthesis).
struct VarCall
{
    QString name;
    std::optional<qsizetype> fallback;
};

// For var(--a, red), the tokens var( --a , space red ) lie at 0 to 5: the name is --a, and the
// fallback starts at 4 and runs up to the ) at 5.
std::optional<VarCall> readVar(const QList<CssToken> &value, qsizetype start, qsizetype close)
{
    qsizetype i = skipWhitespace(value, start + 1, close);
    if (i >= close || value[i].type != CssTokenType::Ident || !value[i].text.startsWith(u"--"))
        return std::nullopt;
    VarCall call{value[i].text, std::nullopt};
    i = skipWhitespace(value, i + 1, close);
    if (i >= close)
        return call;
    if (value[i].type != CssTokenType::Comma)
        return std::nullopt;
    // The fallback may be empty, as in var(--a,), and then it substitutes to no tokens.
    call.fallback = skipWhitespace(value, i + 1, close);
    return call;
}

} // namespace

CssVariableScope::CssVariableScope(CssProperties declared, const CssVariableScope *parent,
                                   CssSubstitutionBudget &budget)
    : m_declared(std::move(declared)), m_parent(parent), m_budget(budget)
{
}

std::optional<QList<CssToken>> CssVariableScope::substitute(const QList<CssToken> &value) const
{
    return substitute(value, 0, value.size(), 0);
}

std::optional<QList<CssToken>> CssVariableScope::substitute(const QList<CssToken> &value, qsizetype from, qsizetype to,
                                                            int depth) const
{
    if (depth > kMaxDepth || m_budget.tokensLeft <= 0)
        return std::nullopt;
    QList<CssToken> result;
    for (qsizetype i = from; i < to;) {
        if (!isVar(value[i])) {
            result.append(value[i++]);
            continue;
        }
        // Clamped to to, so that a call never reaches past the range being substituted; an
        // unclosed var() ends with that range.
        const qsizetype close = std::min(closingParen(value, i), to);
        const std::optional<VarCall> call = readVar(value, i, close);
        if (!call)
            return std::nullopt;
        const std::optional<QList<CssToken>> *found = computed(call->name, depth + 1);
        std::optional<QList<CssToken>> fromFallback;
        if (!found || !*found) {
            if (!call->fallback)
                return std::nullopt;
            fromFallback = substitute(value, *call->fallback, close, depth + 1);
            if (!fromFallback)
                return std::nullopt;
        }
        const QList<CssToken> &tokens = fromFallback ? *fromFallback : **found;
        // The budget is spent before the check, so once it drops below zero every later call fails
        // at the first test.
        m_budget.tokensLeft -= tokens.size();
        if (m_budget.tokensLeft < 0 || result.size() + tokens.size() > kMaxTokens)
            return std::nullopt;
        result += tokens;
        i = close + 1;
    }
    return result;
}

const std::optional<QList<CssToken>> *CssVariableScope::computed(const QString &name, int depth) const
{
    const auto declared = m_declared.constFind(name);
    if (declared == m_declared.cend())
        return m_parent ? m_parent->computed(name, depth) : nullptr;
    const auto known = m_computed.constFind(name);
    if (known != m_computed.cend())
        return &*known;
    // A cycle such as --a: var(--b) with --b: var(--a) finds this placeholder. Unless a fallback
    // stands in, --b and then --a are cached as invalid.
    m_computed.insert(name, std::nullopt);
    std::optional<QList<CssToken>> value = substitute(*declared, 0, declared->size(), depth);
    // The entry is looked up anew: the substitution may have added others and moved it.
    std::optional<QList<CssToken>> &entry = m_computed[name];
    entry = std::move(value);
    return &entry;
}
