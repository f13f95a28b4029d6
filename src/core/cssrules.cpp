#include "cssrules.h"

#include "core/cssselectors.h"

#include <optional>
#include <vector>

namespace {

// The tokens of the text one by one, with the current one at hand.
class TokenStream
{
public:
    explicit TokenStream(QStringView css) : m_css(css) { advance(); }

    const CssToken &current() const { return m_current; }
    CssTokenType type() const { return m_current.type; }
    bool atEnd() const { return m_current.type == CssTokenType::End; }
    void advance() { m_current = nextCssToken(m_css, m_position); }
    QStringView source() const { return m_css.sliced(m_current.start, m_current.end - m_current.start); }
    QStringView text(qsizetype from, qsizetype to) const { return m_css.sliced(from, to - from); }

private:
    QStringView m_css;
    qsizetype m_position = 0;
    CssToken m_current;
};

// The brackets open at this point: a closer that matches the innermost one closes it, any other
// closer is an ordinary token, as CSS pairs them.
class Nesting
{
public:
    void track(CssTokenType type)
    {
        switch (type) {
        case CssTokenType::Function:
        case CssTokenType::OpenParen:
            m_closers.push_back(CssTokenType::CloseParen);
            break;
        case CssTokenType::OpenBracket:
            m_closers.push_back(CssTokenType::CloseBracket);
            break;
        case CssTokenType::OpenBrace:
            m_closers.push_back(CssTokenType::CloseBrace);
            break;
        case CssTokenType::CloseParen:
        case CssTokenType::CloseBracket:
        case CssTokenType::CloseBrace:
            if (!m_closers.empty() && m_closers.back() == type)
                m_closers.pop_back();
            break;
        default:
            break;
        }
    }
    bool flat() const { return m_closers.empty(); }
    // Whether this closer would close the innermost bracket.
    bool closes(CssTokenType type) const { return !m_closers.empty() && m_closers.back() == type; }

private:
    std::vector<CssTokenType> m_closers;
};

// Passes over one thing in a block that is no declaration: up to and with a ";" at this level,
// up to and with the end of a nested block, or up to (not with) the "}" that ends the block.
void skipBlockItem(TokenStream &in)
{
    Nesting nesting;
    while (!in.atEnd()) {
        const CssTokenType type = in.type();
        if (nesting.flat() && (type == CssTokenType::Semicolon || type == CssTokenType::CloseBrace)) {
            if (type == CssTokenType::Semicolon)
                in.advance();
            return;
        }
        const bool endsNestedBlock = type == CssTokenType::CloseBrace && nesting.closes(type);
        nesting.track(type);
        in.advance();
        if (endsNestedBlock && nesting.flat())
            return;
    }
}

void trimWhitespace(QList<CssToken> &tokens)
{
    while (!tokens.isEmpty() && tokens.constFirst().type == CssTokenType::Whitespace)
        tokens.removeFirst();
    while (!tokens.isEmpty() && tokens.constLast().type == CssTokenType::Whitespace)
        tokens.removeLast();
}

// "!important" changes nothing for a page's colours; it is dropped so the value reads alone.
void dropImportant(QList<CssToken> &tokens)
{
    const qsizetype last = tokens.size() - 1;
    if (last < 1 || tokens[last].type != CssTokenType::Ident ||
        tokens[last].text.compare(u"important", Qt::CaseInsensitive) != 0)
        return;
    qsizetype bang = last - 1;
    while (bang >= 0 && tokens[bang].type == CssTokenType::Whitespace)
        --bang;
    if (bang < 0 || tokens[bang].type != CssTokenType::Delim || tokens[bang].text != u"!")
        return;
    tokens.resize(bang);
    trimWhitespace(tokens);
}

// Where a style rule's block is read: what a rule nested in it needs to become a rule of its own.
struct Nested
{
    QStringList parents; // the selectors of the rule the block belongs to
    QString condition;
    const std::function<bool(const CssRule &rule)> *wanted;
    const std::function<bool(const CssRule &group)> *enter;
    QList<CssRule> *rules; // where the nested rules go, after their parent
    int depth;
};

// How deep rules may nest, and how many selectors a nested rule's may grow to ("a, b { c, d { ...
// } }" multiplies them): past either, the nested rule is passed over.
constexpr int MaxNestingDepth = 32;
constexpr qsizetype MaxNestedSelectors = 256;

// The selectors of a rule nested in a rule with parents, as CSS Nesting makes them: "&" stands
// for the parent, and a selector without one is the parent's descendant ("> b" its child).
QStringList nestedSelectors(const QStringList &parents, const QStringList &nested)
{
    QStringList selectors;
    for (const QString &parent : parents) {
        for (const QString &selector : nested) {
            if (selector.isEmpty())
                continue;
            QString made = selector.contains(u'&') ? QString(selector).replace(u'&', parent) : parent + u' ' + selector;
            selectors.append(made.simplified());
            if (selectors.size() > MaxNestedSelectors)
                return {};
        }
    }
    return selectors;
}

QList<CssDeclaration> readBlock(TokenStream &in, const Nested *nested);
void skipBlock(TokenStream &in);

// A rule nested in a style rule's block, its selectors read and its "{" consumed: read as a rule of
// its own where wanted, its own nested rules after it.
void readNestedRule(TokenStream &in, const Nested &context, const QStringList &selectors)
{
    CssRule rule;
    rule.prelude = nestedSelectors(context.parents, selectors);
    rule.condition = context.condition;
    if (rule.prelude.isEmpty() || context.depth >= MaxNestingDepth ||
        (*context.wanted && !(*context.wanted)(rule))) {
        skipBlock(in);
        return;
    }
    const qsizetype at = context.rules->size();
    context.rules->append(rule);
    QList<CssRule> inner;
    const Nested deeper{rule.prelude, rule.condition, context.wanted, context.enter, &inner, context.depth + 1};
    const QList<CssDeclaration> declarations = readBlock(in, &deeper);
    (*context.rules)[at].declarations = declarations;
    context.rules->append(inner);
}

// After the name: whitespace, ":", then the value up to a ";" or the end of the block. Inside a
// style rule a "{" at the top level of the value makes it a nested rule whose selector begins with
// a name ("a:hover { ... }"), as CSS Nesting reads it.
void readDeclaration(TokenStream &in, QList<CssDeclaration> &declarations, const Nested *nested = nullptr)
{
    const qsizetype nameStart = in.current().start;
    CssDeclaration declaration;
    declaration.name = in.current().text;
    if (!declaration.name.startsWith(u"--"))
        declaration.name = declaration.name.toLower();
    in.advance();
    while (in.type() == CssTokenType::Whitespace)
        in.advance();
    if (in.type() != CssTokenType::Colon) {
        skipBlockItem(in);
        return;
    }
    in.advance();
    Nesting nesting;
    while (!in.atEnd()) {
        const CssTokenType type = in.type();
        if (nesting.flat() && type == CssTokenType::Semicolon) {
            in.advance();
            break;
        }
        if (nesting.flat() && type == CssTokenType::CloseBrace)
            break;
        if (nesting.flat() && type == CssTokenType::OpenBrace && nested) {
            const QStringList selectors = splitTopLevel(in.text(nameStart, in.current().start));
            in.advance();
            readNestedRule(in, *nested, selectors);
            return;
        }
        nesting.track(type);
        declaration.value.append(in.current());
        in.advance();
    }
    trimWhitespace(declaration.value);
    dropImportant(declaration.value);
    if (!declaration.value.isEmpty()) {
        declaration.valueStart = declaration.value.constFirst().start;
        declaration.valueEnd = declaration.value.constLast().end;
    }
    declarations.append(declaration);
}

std::optional<QStringList> readPrelude(TokenStream &in, bool atRule, bool inGroup, bool nested = false);

// The block's contents, after its "{", up to and with its "}". In a style rule's block (nested
// given), the rules nested in it are read too (CSS Nesting, as SCSS writes them as well), and a
// conditional group in it gives the rule's declarations under its condition.
QList<CssDeclaration> readBlock(TokenStream &in, const Nested *nested)
{
    QList<CssDeclaration> declarations;
    while (!in.atEnd()) {
        switch (in.type()) {
        case CssTokenType::CloseBrace:
            in.advance();
            return declarations;
        case CssTokenType::Whitespace:
        case CssTokenType::Semicolon:
            in.advance();
            break;
        case CssTokenType::Ident:
            readDeclaration(in, declarations, nested);
            break;
        case CssTokenType::AtKeyword:
            if (nested) {
                CssRule group;
                group.atKeyword = in.current().text.toLower();
                in.advance();
                const std::optional<QStringList> prelude = readPrelude(in, true, true);
                if (!prelude)
                    break;
                group.prelude = {prelude->join(u' ')};
                if (nested->condition.isEmpty() && *nested->enter && (*nested->enter)(group)) {
                    const Nested inGroup{nested->parents, group.atKeyword + u' ' + group.prelude.constFirst(),
                                         nested->wanted, nested->enter, nested->rules, nested->depth};
                    readNestedRule(in, inGroup, {QStringLiteral("&")});
                } else {
                    skipBlock(in);
                }
                break;
            }
            skipBlockItem(in);
            break;
        case CssTokenType::Delim:
        case CssTokenType::Colon:
        case CssTokenType::Hash:
        case CssTokenType::OpenBracket:
            if (nested) {
                if (const std::optional<QStringList> selectors = readPrelude(in, false, true, true))
                    readNestedRule(in, *nested, *selectors);
                break;
            }
            skipBlockItem(in);
            break;
        default:
            skipBlockItem(in);
            break;
        }
    }
    return declarations;
}

// Passes over a block's contents, after its "{", up to and with its "}".
void skipBlock(TokenStream &in)
{
    Nesting nesting;
    nesting.track(CssTokenType::OpenBrace);
    while (!in.atEnd() && !nesting.flat()) {
        nesting.track(in.type());
        in.advance();
    }
}

// The prelude up to the "{" of the block (which is consumed), split at top-level commas; nullopt
// when the text ends first, or inside a group when the "}" that ends the group comes first (which
// is left for the group). A rule nested in a block ends at a ";" (which is consumed) as no rule:
// "*zoom: 1;" is a declaration a browser drops.
std::optional<QStringList> readPrelude(TokenStream &in, bool atRule, bool inGroup, bool nested)
{
    QStringList selectors{QString()};
    Nesting nesting;
    while (!in.atEnd()) {
        const CssTokenType type = in.type();
        if (nesting.flat() && inGroup && type == CssTokenType::CloseBrace)
            return std::nullopt;
        if (nesting.flat() && type == CssTokenType::OpenBrace) {
            in.advance();
            for (QString &selector : selectors)
                selector = selector.simplified();
            return selectors;
        }
        if (nesting.flat() && (atRule || nested) && type == CssTokenType::Semicolon) {
            in.advance();
            return std::nullopt;
        }
        if (nesting.flat() && !atRule && type == CssTokenType::Comma)
            selectors.append(QString());
        else if (type == CssTokenType::Whitespace)
            selectors.last() += u' ';
        else
            selectors.last() += in.source();
        nesting.track(type);
        in.advance();
    }
    return std::nullopt;
}

// Rules up to the end of the text or, inside a group, up to and with the "}" that ends it.
void readRuleList(TokenStream &in, QList<CssRule> &rules, const std::function<bool(const CssRule &rule)> &wanted,
                  const std::function<bool(const CssRule &group)> &enter, const QString &condition)
{
    const bool inGroup = !condition.isEmpty();
    while (!in.atEnd()) {
        // At the top level a stray "}" belongs to the next rule's prelude, as CSS reads it.
        if (inGroup && in.type() == CssTokenType::CloseBrace) {
            in.advance();
            return;
        }
        switch (in.type()) {
        case CssTokenType::Whitespace:
        case CssTokenType::Cdo:
        case CssTokenType::Cdc:
            in.advance();
            break;
        case CssTokenType::AtKeyword: {
            CssRule rule;
            rule.atKeyword = in.current().text.toLower();
            rule.condition = condition;
            in.advance();
            const std::optional<QStringList> prelude = readPrelude(in, true, inGroup);
            if (!prelude)
                break;
            rule.prelude = {prelude->join(u' ')};
            if (!inGroup && enter && enter(rule)) {
                readRuleList(in, rules, wanted, {}, rule.atKeyword + u' ' + rule.prelude.constFirst());
                break;
            }
            if (wanted && !wanted(rule)) {
                skipBlock(in);
                break;
            }
            rule.declarations = readBlock(in, nullptr);
            rules.append(rule);
            break;
        }
        default: {
            CssRule rule;
            rule.condition = condition;
            const std::optional<QStringList> prelude = readPrelude(in, false, inGroup);
            if (!prelude)
                break;
            rule.prelude = *prelude;
            if (wanted && !wanted(rule)) {
                skipBlock(in);
                break;
            }
            const qsizetype at = rules.size();
            rules.append(rule);
            QList<CssRule> nestedRules;
            const Nested nested{rule.prelude, condition, &wanted, &enter, &nestedRules, 1};
            rules[at].declarations = readBlock(in, &nested);
            rules.append(nestedRules);
            break;
        }
        }
    }
}

} // namespace

QList<CssRule> readCssRules(QStringView css)
{
    return readCssRules(css, {}, {});
}

QList<CssRule> readCssRules(QStringView css, const std::function<bool(const CssRule &rule)> &wanted)
{
    return readCssRules(css, wanted, {});
}

QList<CssRule> readCssRules(QStringView css, const std::function<bool(const CssRule &rule)> &wanted,
                            const std::function<bool(const CssRule &group)> &enter)
{
    QList<CssRule> rules;
    TokenStream in(css);
    readRuleList(in, rules, wanted, enter, {});
    return rules;
}
