#include "cssrules.h"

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

// After the name: whitespace, ":", then the value up to a ";" or the end of the block.
void readDeclaration(TokenStream &in, QList<CssDeclaration> &declarations)
{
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

// The block's contents, after its "{", up to and with its "}".
QList<CssDeclaration> readBlock(TokenStream &in)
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
            readDeclaration(in, declarations);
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
// is left for the group).
std::optional<QStringList> readPrelude(TokenStream &in, bool atRule, bool inGroup)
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
        if (nesting.flat() && atRule && type == CssTokenType::Semicolon) {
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
            rule.declarations = readBlock(in);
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
            rule.declarations = readBlock(in);
            rules.append(rule);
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
