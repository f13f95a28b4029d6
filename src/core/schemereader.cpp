#include "schemereader.h"

#include "core/cssbackground.h"
#include "core/csscolor.h"
#include "core/cssrules.h"
#include "core/cssselectors.h"
#include "core/cssvariables.h"
#include "core/htmltags.h"
#include "core/pageproperties.h"
#include "core/scss.h"

#include <QCoreApplication>
#include <QStringList>
#include <list>
#include <span>
#include <vector>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(SchemeReader)
};

} // namespace

using namespace Qt::Literals::StringLiterals;

namespace {

// Who gives a role its colour: a body tag attribute or a page property weighs least, then each
// style rule by its selector's specificity (selectorWeight); among equals the later wins.
constexpr int Fallback = 0;

// A value that makes a colour property take its parent's colour: "inherit", "unset" (colour is
// inherited), "currentColor" for the colour itself; and a var() with nothing to give, which makes
// the declaration invalid at computed-value time, so that it acts as "unset".
bool inheritsColor(const std::optional<QList<CssToken>> &tokens)
{
    if (!tokens)
        return true;
    QList<CssToken> words = *tokens;
    words.removeIf([](const CssToken &token) { return token.type == CssTokenType::Whitespace; });
    if (words.size() != 1 || words.front().type != CssTokenType::Ident)
        return false;
    const QString &word = words.front().text;
    return word.compare(u"inherit", Qt::CaseInsensitive) == 0 || word.compare(u"unset", Qt::CaseInsensitive) == 0 ||
           word.compare(u"currentcolor", Qt::CaseInsensitive) == 0;
}

// What a selector styles.
enum class Target { Properties, Body, Anchor, Link, Visited, Active, Hover, Other };

Target targetOf(const QString &selector)
{
    const QString name = selector.toLower();
    if (name == u":root" || name == u"html")
        return Target::Properties;
    if (name == u"body")
        return Target::Body;
    if (name == u"a")
        return Target::Anchor;
    if (name == u"a:link")
        return Target::Link;
    if (name == u"a:visited")
        return Target::Visited;
    if (name == u"a:active")
        return Target::Active;
    if (name == u"a:hover")
        return Target::Hover;
    return Target::Other;
}

bool isIdent(const CssToken &token, QStringView name)
{
    return token.type == CssTokenType::Ident && token.text.compare(name, Qt::CaseInsensitive) == 0;
}

// The link roles a selector's rule applies to. A hovered or pressed link that has not been visited
// still matches :link, so a:link gives the hover and active colours too, where no rule of their
// own (of the same weight, later) says otherwise; "a" gives all four. Read as a mouse press shows a
// link (pressed), which hovers it as well, a:hover gives the active colour too where no later
// a:active says otherwise.
QList<Element> linkRolesOf(Target target, bool pressed)
{
    switch (target) {
    case Target::Anchor:
        return {Element::Link, Element::Vlink, Element::Alink, Element::Hover};
    case Target::Link:
        return {Element::Link, Element::Alink, Element::Hover};
    case Target::Visited:
        return {Element::Vlink};
    case Target::Active:
        return {Element::Alink};
    case Target::Hover:
        if (pressed)
            return {Element::Hover, Element::Alink};
        return {Element::Hover};
    default:
        return {};
    }
}

// The colour scheme a group's condition selects, if it selects nothing but a colour scheme.
std::optional<ColorScheme> schemeOfCondition(QStringView condition)
{
    QString query = condition.toString().toLower().simplified();
    query.remove(u' ');
    for (QLatin1StringView media : {"mediascreenand"_L1, "mediaonlyscreenand"_L1, "mediaalland"_L1}) {
        if (query.startsWith(media))
            query = "media"_L1 + query.sliced(media.size());
    }
    if (query == u"media(prefers-color-scheme:light)")
        return ColorScheme::Light;
    if (query == u"media(prefers-color-scheme:dark)")
        return ColorScheme::Dark;
    return std::nullopt;
}

// The value with each light-dark(light, dark) replaced by the tokens of the scheme's argument;
// nullopt when one has not exactly two arguments, as CSS makes such a value invalid. found tells
// whether there was any; chosen gets where each argument taken is written. One pass pairs the
// brackets, a second copies the tokens and steps into the argument each light-dark() takes, so
// that light-dark() nested thousands deep costs no more than its length.
std::optional<QList<CssToken>> chooseLightDark(QList<CssToken> value, ColorScheme scheme, bool &found,
                                               QList<std::pair<qsizetype, qsizetype>> &chosen)
{
    const qsizetype size = value.size();
    const auto isLightDark = [&](qsizetype i) {
        return value[i].type == CssTokenType::Function && value[i].text.compare(u"light-dark", Qt::CaseInsensitive) == 0;
    };
    std::vector<qsizetype> close(size_t(size), -1), comma(size_t(size), -1);
    std::vector<int> commas(size_t(size), 0);
    std::vector<qsizetype> open;
    bool any = false;
    for (qsizetype i = 0; i < size; ++i) {
        switch (value[i].type) {
        case CssTokenType::Function:
            any = any || isLightDark(i);
            open.push_back(i);
            break;
        case CssTokenType::OpenParen:
            open.push_back(i);
            break;
        case CssTokenType::CloseParen:
            if (!open.empty()) {
                close[size_t(open.back())] = i;
                open.pop_back();
            }
            break;
        case CssTokenType::Comma:
            if (!open.empty()) {
                const size_t function = size_t(open.back());
                if (commas[function]++ == 0)
                    comma[function] = i;
            }
            break;
        default:
            break;
        }
    }
    if (!any)
        return value;
    found = true;
    for (qsizetype i = 0; i < size; ++i) {
        if (isLightDark(i) && (close[size_t(i)] < 0 || commas[size_t(i)] != 1))
            return std::nullopt;
    }
    QList<CssToken> result;
    result.reserve(size);
    // The ranges being copied, innermost last: where each stands and where it ends.
    std::vector<std::pair<qsizetype, qsizetype>> ranges{{0, size}};
    while (!ranges.empty()) {
        const auto [at, end] = ranges.back();
        if (at >= end) {
            ranges.pop_back();
            continue;
        }
        if (!isLightDark(at)) {
            result.append(value[at]);
            ++ranges.back().first;
            continue;
        }
        qsizetype from = scheme == ColorScheme::Light ? at + 1 : comma[size_t(at)] + 1;
        qsizetype to = scheme == ColorScheme::Light ? comma[size_t(at)] : close[size_t(at)];
        while (from < to && value[from].type == CssTokenType::Whitespace)
            ++from;
        while (to > from && value[to - 1].type == CssTokenType::Whitespace)
            --to;
        if (from == to)
            return std::nullopt;
        chosen.append({value[from].start, value[to - 1].end});
        ranges.back().first = close[size_t(at)] + 1;
        ranges.push_back({from, to});
    }
    return result;
}

// What a text-decoration value says of the underline: underlined, not, or nothing (a colour alone).
std::optional<bool> underlineOf(const QList<CssToken> &tokens)
{
    const auto has = [&](QStringView word) {
        return std::any_of(tokens.cbegin(), tokens.cend(), [&](const CssToken &token) { return isIdent(token, word); });
    };
    if (has(u"underline"))
        return true;
    if (has(u"none") || has(u"overline") || has(u"line-through"))
        return false;
    return std::nullopt;
}

struct RoleSlot
{
    std::optional<Rgb> color;
    double alpha = 1;
    int priority = -1;
    bool unreadable = false;
    // Where the body tag attribute that gives the colour is written; -1 when a rule gives it.
    qsizetype attributeStart = -1;
    // The declaration that weighs most takes the colour of the parent (see inheritsColor).
    bool inherits = false;
    int inheritPriority = -1;
    std::optional<RoleSource> source;
    // A declaration that gives the role a value this program cannot read, and outweighs the
    // readable ones: the role is given, but not in a way it can edit.
    std::optional<RoleSource> readOnly;
    int readOnlyPriority = -1;
};

// Where a colour value was found: the rule's selector, the property and the value as written.
struct Origin
{
    QString selector;
    QString property;
    qsizetype valueStart = 0;
    qsizetype valueEnd = 0;
    int weight = 0;
};

// The reading as it is gathered.
struct Gathering
{
    explicit Gathering(SchemeReading &result) : reading(result) {}

    SchemeReading &reading;
    std::array<RoleSlot, 6> roles;
    // What var() sees for each role: the background and the text see body's properties, each link
    // role those its own rules set over them.
    std::array<const CssVariableScope *, 6> scopes{};
    // light-dark() chooses for this scheme; a page's CSS on the clipboard is read without it.
    std::optional<ColorScheme> scheme;
    // The active colour is the one a link pressed with the mouse shows (see linkRolesOf).
    bool activeAsPressed = false;
    // Where the text says something for this scheme alone: the values of a colour-scheme group's
    // declarations, and the arguments light-dark() took.
    mutable QList<std::pair<qsizetype, qsizetype>> schemeRanges;
    bool hoverRule = false;
    bool bold = false;
    bool underline = true;
    int hoverBackPriority = -1;
    std::optional<Rgb> hoverBack;
    std::array<int, 6> underlinePriority{-1, -1, -1, -1, -1, -1};
    // The colour and background of the root element (html, :root): the text inherits the one,
    // the other is the canvas that shows where body has no background of its own.
    RoleSlot rootText, rootBackground;

    // tokens: the colour as written (var() followed), where the text gives its place.
    void setRole(Element element, const std::optional<CssColorValue> &value, int priority,
                 std::span<const CssToken> tokens = {}, const Origin &origin = {}, bool inherit = false)
    {
        setSlot(roles[size_t(element)], value, priority, tokens, origin, inherit);
    }

    void setSlot(RoleSlot &slot, const std::optional<CssColorValue> &value, int priority,
                 std::span<const CssToken> tokens, const Origin &origin, bool inherit)
    {
        if (inherit && priority >= std::max(slot.priority, slot.inheritPriority)) {
            slot.inherits = true;
            slot.inheritPriority = priority;
        } else if (value && priority >= slot.inheritPriority) {
            slot.inherits = false;
            slot.inheritPriority = -1;
        }
        if (!value) {
            slot.unreadable = true;
            if (!origin.selector.isEmpty() && priority >= std::max(slot.priority, slot.readOnlyPriority)) {
                slot.readOnly = RoleSource{{}, origin.selector, origin.property, origin.valueStart, origin.valueEnd,
                                           false, origin.weight};
                slot.readOnlyPriority = priority;
            }
            return;
        }
        if (value->alpha < 1)
            reading.alphaIgnored = true;
        if (priority >= slot.readOnlyPriority) {
            slot.readOnly.reset();
            slot.readOnlyPriority = -1;
        }
        if (priority >= slot.priority) {
            slot.color = value->color;
            slot.alpha = value->alpha;
            slot.priority = priority;
            slot.attributeStart = -1;
            slot.source.reset();
            if (!tokens.empty()) {
                slot.source =
                    RoleSource{QList<CssToken>(tokens.begin(), tokens.end()), origin.selector, origin.property};
                slot.source->valueStart = origin.valueStart;
                slot.source->valueEnd = origin.valueEnd;
                slot.source->weight = origin.weight;
            }
        }
    }

    // The role's colour from a declaration's value, with where it is written. A colour that
    // inherits (or a background that lets the canvas show, "transparent") takes its parent's.
    void setRoleFrom(Element element, const QList<CssToken> &value, int priority, const Origin &origin)
    {
        setSlotFrom(roles[size_t(element)], element, value, priority, origin);
    }

    void setSlotFrom(RoleSlot &slot, Element element, const QList<CssToken> &value, int priority,
                     const Origin &origin)
    {
        const std::optional<QList<CssToken>> tokens = resolved(value, element);
        bool inherit = element == Element::BG
                           ? !tokens || (tokens->size() == 1 && isIdent(tokens->front(), u"transparent"))
                           : inheritsColor(tokens);
        if (!tokens) {
            setSlot(slot, std::nullopt, priority, {}, origin, inherit);
            return;
        }
        setSlot(slot, parseCssColor(tokenSpan(*tokens)), priority, tokenSpan(*tokens), origin, inherit);
    }

    // The background shorthand's colour layer; none written, or "transparent", lets what is under
    // it show.
    void setBackgroundFrom(RoleSlot &slot, const std::optional<QList<CssToken>> &tokens,
                           const CssBackground &background, int priority, const Origin &origin)
    {
        const std::span<const CssToken> color =
            background.color ? tokenSpan(*tokens).subspan(size_t(background.colorFrom),
                                                          size_t(background.colorTo - background.colorFrom))
                             : std::span<const CssToken>();
        setSlot(slot, background.color, priority, color, origin, !tokens || background.transparent);
    }

    void setHoverBack(const std::optional<Rgb> &color, int priority, qsizetype start)
    {
        if (priority >= hoverBackPriority) {
            hoverBack = color;
            hoverBackPriority = priority;
            reading.hoverBackgroundStart = color ? start : -1;
        }
    }

    std::optional<QList<CssToken>> resolved(const QList<CssToken> &value, Element role) const
    {
        std::optional<QList<CssToken>> tokens = scopes[size_t(role)]->substitute(value);
        if (!tokens || !scheme)
            return tokens;
        bool found = false;
        tokens = chooseLightDark(std::move(*tokens), *scheme, found, schemeRanges);
        reading.hasDarkScheme = reading.hasDarkScheme || found;
        return tokens;
    }

    void hoverBackground(const QList<CssToken> &value, bool shorthand, int priority);
    void apply(Target target, const QString &written, const CssDeclaration &declaration, int weight);
    void hoverLook(const QString &name, const QList<CssToken> &value);
    void setUnderline(Element role, const QList<CssToken> &value, int priority);
    void applyProperty(const CssDeclaration &declaration);
    void applyBodyAttribute(const HtmlAttribute &attribute);
};

void Gathering::hoverBackground(const QList<CssToken> &value, bool shorthand, int priority)
{
    const std::optional<QList<CssToken>> tokens = resolved(value, Element::Hover);
    if (!tokens)
        return;
    const CssBackground background = readCssBackground(tokenSpan(*tokens));
    if (background.hasColor && background.color) {
        if (background.color->alpha < 1)
            reading.alphaIgnored = true;
        setHoverBack(background.color->color, priority, value.isEmpty() ? -1 : value.constFirst().start);
    } else if (background.transparent || (shorthand && !background.hasColor) ||
               (tokens->size() == 1 && isIdent(tokens->front(), u"none"))) {
        // No colour in the shorthand resets it to transparent: the hover rule has no background.
        setHoverBack(std::nullopt, priority, -1);
    }
}

// written: the selector as the rule writes it; target: the page's element it stands for.
void Gathering::apply(Target target, const QString &written, const CssDeclaration &declaration, int weight)
{
    const QString &name = declaration.name;
    const QList<CssToken> &value = declaration.value;
    const Origin origin{written, name, declaration.valueStart, declaration.valueEnd, weight};
    switch (target) {
    case Target::Body:
        if (name == u"color") {
            setRoleFrom(Element::Text, value, weight, origin);
        } else if (name == u"background-color") {
            setRoleFrom(Element::BG, value, weight, origin);
        } else if (name == u"background" || name == u"background-image") {
            const std::optional<QList<CssToken>> tokens = resolved(value, Element::BG);
            const CssBackground background = tokens ? readCssBackground(tokenSpan(*tokens)) : CssBackground{};
            if (background.url)
                reading.picture = background.url;
            // background-image holds no colour; the shorthand's colour counts when written.
            if (name == u"background" && (!tokens || background.hasColor || background.transparent))
                setBackgroundFrom(roles[size_t(Element::BG)], tokens, background, weight, origin);
        }
        break;
    case Target::Properties:
        // The root's own colours: what the page's text inherits, and the canvas.
        if (name == u"color") {
            setSlotFrom(rootText, Element::Text, value, weight, origin);
        } else if (name == u"background-color") {
            setSlotFrom(rootBackground, Element::BG, value, weight, origin);
        } else if (name == u"background") {
            const std::optional<QList<CssToken>> tokens = resolved(value, Element::BG);
            const CssBackground background = tokens ? readCssBackground(tokenSpan(*tokens)) : CssBackground{};
            if (!tokens || background.hasColor || background.transparent)
                setBackgroundFrom(rootBackground, tokens, background, weight, origin);
        }
        break;
    case Target::Anchor:
    case Target::Link:
    case Target::Visited:
    case Target::Active:
    case Target::Hover:
        if (target == Target::Hover) {
            hoverRule = true;
            if (name == u"background" || name == u"background-color")
                hoverBackground(value, name == u"background", weight);
            else if (name != u"color")
                hoverLook(name, value);
        }
        if (name == u"color") {
            for (Element role : linkRolesOf(target, activeAsPressed))
                setRoleFrom(role, value, weight, origin);
        } else if (name == u"text-decoration" || name == u"text-decoration-line") {
            for (Element role : linkRolesOf(target, activeAsPressed))
                setUnderline(role, value, weight);
        }
        break;
    case Target::Other:
        break;
    }
}

void Gathering::hoverLook(const QString &name, const QList<CssToken> &value)
{
    const std::optional<QList<CssToken>> tokens = resolved(value, Element::Hover);
    if (!tokens)
        return;
    if (name == u"font-weight" && tokens->size() == 1) {
        const CssToken &weight = tokens->front();
        if (weight.type == CssTokenType::Number)
            bold = weight.number >= 600; // where fonts switch to their bold face
        else if (isIdent(weight, u"bold") || isIdent(weight, u"bolder"))
            bold = true;
        else if (isIdent(weight, u"normal") || isIdent(weight, u"lighter"))
            bold = false;
    } else if (name == u"text-decoration" || name == u"text-decoration-line") {
        underline = underlineOf(*tokens).value_or(underline);
    }
}

void Gathering::setUnderline(Element role, const QList<CssToken> &value, int priority)
{
    const std::optional<QList<CssToken>> tokens = resolved(value, role);
    const std::optional<bool> underlined = tokens ? underlineOf(*tokens) : std::nullopt;
    if (underlined && priority >= underlinePriority[size_t(role)]) {
        reading.underline[size_t(role)] = underlined;
        reading.underlineStart[size_t(role)] = value.isEmpty() ? -1 : value.constFirst().start;
        underlinePriority[size_t(role)] = priority;
    }
}

void Gathering::applyProperty(const CssDeclaration &declaration)
{
    const QString &name = declaration.name;
    const QList<CssToken> &value = declaration.value;
    const PageProperty property = pagePropertyOf(name);
    if (property.element)
        setRoleFrom(*property.element, value, Fallback,
                    {QStringLiteral(":root"), name, declaration.valueStart, declaration.valueEnd});
    else if (property.isHoverBackground)
        hoverBackground(value, false, Fallback);
}

void Gathering::applyBodyAttribute(const HtmlAttribute &attribute)
{
    static const QHash<QString, Element> attributes = {{QStringLiteral("bgcolor"), Element::BG},
                                                       {QStringLiteral("text"), Element::Text},
                                                       {QStringLiteral("link"), Element::Link},
                                                       {QStringLiteral("vlink"), Element::Vlink},
                                                       {QStringLiteral("alink"), Element::Alink}};
    if (attribute.name == u"background") {
        if (!attribute.value.trimmed().isEmpty())
            reading.picture = attribute.value.trimmed();
        return;
    }
    const auto found = attributes.constFind(attribute.name);
    if (found == attributes.cend())
        return;
    const std::optional<Rgb> color = htmlAttributeColor(attribute.value);
    setRole(*found, color ? std::optional(CssColorValue{*color}) : std::nullopt, Fallback);
    if (color && roles[size_t(*found)].priority == Fallback)
        roles[size_t(*found)].attributeStart = attribute.valueStart;
}

void readStyleRules(Gathering &gathering, QStringView css,
                    const QHash<QString, QList<CssToken>> *scssVariables = nullptr);

} // namespace

bool SchemeReading::foundNothing() const
{
    return std::none_of(colors.cbegin(), colors.cend(), [](const std::optional<Rgb> &c) { return c.has_value(); }) &&
           !hover && !picture;
}

SchemeReading readScheme(QStringView text)
{
    SchemeReading reading;
    if (text.size() > MaxSchemeTextLength) {
        reading.tooLarge = true;
        return reading;
    }
    Gathering gathering(reading);
    if (const std::optional<QList<HtmlAttribute>> body = bodyTagAttributes(text)) {
        for (const HtmlAttribute &attribute : *body)
            gathering.applyBodyAttribute(attribute);
    }

    readStyleRules(gathering, styleSheetOfPage(text));
    return reading;
}

SchemeReading readStyleSheetScheme(QStringView css, StyleSheetSyntax syntax, ColorScheme scheme,
                                   const QList<HtmlAttribute> &bodyAttributes, bool activeAsPressed)
{
    SchemeReading reading;
    Gathering gathering(reading);
    gathering.scheme = scheme;
    gathering.activeAsPressed = activeAsPressed;
    for (const HtmlAttribute &attribute : bodyAttributes)
        gathering.applyBodyAttribute(attribute);
    if (syntax == StyleSheetSyntax::Scss) {
        const ScssReading scss = readScss(css);
        readStyleRules(gathering, scss.css, &scss.variables);
    } else {
        readStyleRules(gathering, css);
    }
    return reading;
}

namespace {

void readStyleRules(Gathering &gathering, QStringView css, const QHash<QString, QList<CssToken>> *scssVariables)
{
    SchemeReading &reading = gathering.reading;
    // Only the page's own selectors and a theme give anything: the rules of the site's components
    // are passed over unread.
    // A style sheet's colour-scheme groups are read, and their rules count for their scheme alone.
    const auto wanted = [](const CssRule &rule) {
        if (!rule.atKeyword.isEmpty())
            return rule.atKeyword == u"theme";
        const QStringList prelude = plainPrelude(rule.prelude);
        return std::any_of(prelude.cbegin(), prelude.cend(),
                           [](const QString &selector) { return targetOf(selector) != Target::Other; });
    };
    const auto schemeGroup = [](const CssRule &group) {
        return schemeOfCondition(QString(group.atKeyword + u' ' + group.prelude.value(0))).has_value();
    };
    QList<CssRule> rules = gathering.scheme ? readCssRules(css, wanted, schemeGroup) : readCssRules(css, wanted);
    rules.removeIf([&](const CssRule &rule) {
        if (rule.condition.isEmpty())
            return false;
        reading.hasDarkScheme = true;
        if (*schemeOfCondition(rule.condition) != *gathering.scheme)
            return true;
        for (const CssDeclaration &declaration : rule.declarations)
            gathering.schemeRanges.append({declaration.valueStart, declaration.valueEnd});
        return false;
    });
    // Each style rule's selectors as the plain selectors they stand for, each weighing what the
    // selector as written weighs.
    struct Written
    {
        QString selector;
        int weight;
    };
    QList<QList<Written>> writtenSelectors;
    for (CssRule &rule : rules) {
        QList<Written> ruleWritten;
        if (rule.atKeyword.isEmpty()) {
            QStringList plain;
            for (const QString &written : std::as_const(rule.prelude)) {
                const int weight = selectorWeight(written);
                const QStringList stands = plainSelectors(written);
                plain += stands;
                ruleWritten.append(QList<Written>(stands.size(), Written{written, weight}));
            }
            rule.prelude = plain;
        }
        writtenSelectors.append(ruleWritten);
    }
    // SCSS variables are put in place before anything reads the values; their tokens keep their
    // places, so an edit lands in the variable's setting.
    if (scssVariables) {
        CssSubstitutionBudget scssBudget{ScssTokenBudget};
        for (CssRule &rule : rules) {
            for (CssDeclaration &declaration : rule.declarations)
                declaration.value = substituteScssVariables(declaration.value, *scssVariables, scssBudget);
        }
    }
    // Custom properties first, wherever they stand, as var() sees them all: the root's, body's
    // over them, and each link role's over body's, the rules for a link state over those for "a"
    // (they weigh more), else in the order written.
    CssProperties root, body;
    std::array<CssProperties, 6> links;
    QList<const CssDeclaration *> pageProperties;
    for (const CssRule &rule : rules) {
        const auto sets = [&rule](Target target) {
            return rule.atKeyword.isEmpty() &&
                   std::any_of(rule.prelude.cbegin(), rule.prelude.cend(),
                               [target](const QString &s) { return targetOf(s) == target; });
        };
        const bool atRoot = rule.atKeyword == u"theme" || sets(Target::Properties);
        const bool atBody = sets(Target::Body);
        if (!atRoot && !atBody)
            continue;
        for (const CssDeclaration &declaration : rule.declarations) {
            if (!declaration.name.startsWith(u"--"))
                continue;
            if (atRoot)
                root.insert(declaration.name, declaration.value);
            if (atBody)
                body.insert(declaration.name, declaration.value);
            pageProperties.append(&declaration);
        }
    }
    for (bool states : {false, true}) {
        for (const CssRule &rule : rules) {
            for (const QString &selector : rule.prelude) {
                const Target target = targetOf(selector);
                if (!rule.atKeyword.isEmpty() || (target == Target::Anchor) == states)
                    continue;
                for (const CssDeclaration &declaration : rule.declarations) {
                    if (!declaration.name.startsWith(u"--"))
                        continue;
                    for (Element role : linkRolesOf(target, gathering.activeAsPressed))
                        links[size_t(role)].insert(declaration.name, declaration.value);
                }
            }
        }
    }
    CssSubstitutionBudget budget;
    const CssVariableScope rootScope(root, nullptr, budget);
    const CssVariableScope bodyScope(body, &rootScope, budget);
    std::list<CssVariableScope> linkScopes;
    for (size_t i = 0; i < gathering.scopes.size(); ++i) {
        gathering.scopes[i] = &bodyScope;
        if (!links[i].isEmpty())
            gathering.scopes[i] = &linkScopes.emplace_back(links[i], &bodyScope, budget);
    }
    for (const CssDeclaration *declaration : pageProperties)
        gathering.applyProperty(*declaration);

    for (qsizetype r = 0; r < rules.size(); ++r) {
        const CssRule &rule = rules[r];
        if (!rule.atKeyword.isEmpty())
            continue;
        for (qsizetype i = 0; i < rule.prelude.size(); ++i) {
            const Target target = targetOf(rule.prelude[i]);
            const Written &written = writtenSelectors[r][i];
            for (const CssDeclaration &declaration : rule.declarations)
                gathering.apply(target, written.selector, declaration, written.weight);
        }
    }

    const auto schemeOnly = [&](const RoleSource &source) {
        return std::all_of(source.value.cbegin(), source.value.cend(), [&](const CssToken &token) {
            return token.type == CssTokenType::Whitespace ||
                   std::any_of(gathering.schemeRanges.cbegin(), gathering.schemeRanges.cend(), [&](const auto &range) {
                       return token.start >= range.first && token.end <= range.second;
                   });
        });
    };
    for (RoleSlot *slot : {&gathering.rootText, &gathering.rootBackground}) {
        if (slot->inherits)
            *slot = RoleSlot{}; // the root has no parent: the browser's own colour
    }
    // The text and the background fall back on the root's: the text inherits html's colour, and
    // where body has no background of its own the canvas (html's background) shows.
    for (auto [role, root] : {std::pair{Element::Text, &gathering.rootText},
                              std::pair{Element::BG, &gathering.rootBackground}}) {
        RoleSlot &slot = gathering.roles[size_t(role)];
        if ((slot.inherits || !slot.color) && root->color) {
            const bool unreadable = slot.unreadable;
            slot = *root;
            slot.unreadable = unreadable;
        } else if (slot.inherits) {
            slot.color.reset();
            slot.source.reset();
        }
    }
    // A link whose colour inherits has the text's.
    const RoleSlot &text = gathering.roles[size_t(Element::Text)];
    for (Element role : {Element::Link, Element::Vlink, Element::Alink, Element::Hover}) {
        RoleSlot &slot = gathering.roles[size_t(role)];
        if (!slot.inherits)
            continue;
        reading.inheritsText[size_t(role)] = true;
        slot.color = text.color;
        slot.alpha = text.alpha;
        slot.source.reset();
    }
    for (RoleSlot &slot : gathering.roles) {
        if (slot.source && !slot.source->value.isEmpty())
            slot.source->schemeOnly = schemeOnly(*slot.source);
    }
    for (size_t i = 0; i < gathering.roles.size(); ++i) {
        const RoleSlot &slot = gathering.roles[i];
        reading.colors[i] = slot.color;
        reading.alpha[i] = slot.alpha;
        reading.attributeStart[i] = slot.attributeStart;
        reading.sources[i] = slot.readOnly ? std::nullopt : slot.source;
        reading.readOnly[i] = slot.readOnly;
        if (!slot.color && slot.unreadable)
            reading.skipped.append(Element(i));
    }
    if (gathering.hoverRule || gathering.hoverBackPriority >= 0)
        reading.hover = HoverRule{gathering.bold, gathering.underline, gathering.hoverBack};
}

} // namespace

QString schemeReadingMessage(const SchemeReading &reading)
{
    if (reading.tooLarge)
        return Text::tr("The clipboard holds more than 1 MiB of text, far more than a page's colours; "
                        "it was not read.");
    QStringList lines;
    if (reading.foundNothing())
        lines.append(Text::tr("No page colours found on the clipboard."));
    if (!reading.skipped.isEmpty()) {
        lines.append(Text::tr("These page colours could not be read and were left as they are: %1.")
                         .arg(pageRoleNames(reading.skipped)));
    }
    if (reading.alphaIgnored)
        lines.append(Text::tr("Transparency was ignored: the page colours are taken as fully opaque."));
    return lines.join(u'\n');
}

QString pageRoleName(Element element)
{
    switch (element) {
    case Element::Text:
        return Text::tr("text");
    case Element::Link:
        return Text::tr("link");
    case Element::Vlink:
        return Text::tr("visited link");
    case Element::Alink:
        return Text::tr("active link");
    case Element::Hover:
        return Text::tr("hover");
    case Element::BG:
        break;
    }
    return Text::tr("background");
}

QString pageRoleNames(const QList<Element> &elements)
{
    QStringList names;
    for (Element element : elements)
        names.append(pageRoleName(element));
    return names.join(QStringLiteral(", "));
}
