/*
 * Reads a style sheet into every declaration whose value is one colour, and lets the user's
 * choices of declarations stand in for page roles. SCSS is first turned into CSS by readScss; each
 * declaration's value then has its variables substituted, so that a colour held in an SCSS
 * variable counts where it is used. Each colour declaration is keyed by group, selectors, property
 * and occurrence. pointRoles looks those keys up in the list to fill a SchemeReading.
 * rolePointersText and readRolePointers carry the keys to and from a compact JSON array.
 */
#include "colordeclarations.h"

#include "core/csscolor.h"
#include "core/cssrules.h"
#include "core/pageproperties.h"
#include "core/scss.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// At-rules whose blocks hold rules.
bool isGroup(const CssRule &rule)
{
    // Passed to readCssRules as the test for at-rules whose blocks hold rules; the keyword is
    // matched as written, without its "@" and case-sensitively.
    static const QStringList groups = {QStringLiteral("media"), QStringLiteral("supports"), QStringLiteral("layer"),
                                       QStringLiteral("container")};
    return groups.contains(rule.atKeyword);
}

// These names are what the JSON stores; readRolePointers maps a name back by comparing it with
// roleKey of every Element, so each name must stay distinct. Element::BG falls through to
// "background".
QString roleKey(Element role)
{
    switch (role) {
    case Element::Text:
        return QStringLiteral("text");
    case Element::Link:
        return QStringLiteral("link");
    case Element::Vlink:
        return QStringLiteral("visited");
    case Element::Alink:
        return QStringLiteral("active");
    case Element::Hover:
        return QStringLiteral("hover");
    case Element::BG:
        break;
    }
    return QStringLiteral("background");
}

} // namespace

QString DeclarationKey::describe() const
{
    // For condition "media print", selector "a.nav:hover", property "color" and occurrence 1 this
    // gives "@media print: a.nav:hover { color } (2)"; occurrence counts from 0, so only a second
    // or later one shows a number.
    QString text = QStringLiteral("%1 { %2 }").arg(selector, property);
    if (occurrence > 0)
        text += QStringLiteral(" (%1)").arg(occurrence + 1);
    if (!condition.isEmpty())
        text = u'@' + condition + QStringLiteral(": ") + text;
    return text;
}

QList<ColorDeclaration> styleSheetColorDeclarations(QStringView text, StyleSheetSyntax syntax)
{
    // css may point into scss.css, so scss is kept alive for the whole function.
    ScssReading scss;
    if (syntax == StyleSheetSyntax::Scss)
        scss = readScss(text);
    const QStringView css = syntax == StyleSheetSyntax::Scss ? QStringView(scss.css) : text;
    const QList<CssRule> rules = readCssRules(css, {}, isGroup);

    QList<ColorDeclaration> found;
    QHash<QString, int> seen; // occurrences by group, selectors and property
    // Created once and passed to every substitution, so the limit covers the whole sheet, not each
    // declaration.
    CssSubstitutionBudget budget{ScssTokenBudget};
    for (const CssRule &rule : rules) {
        // A rule with declarations inside an at-rule (such as @font-face) is named by "@", its
        // keyword and the first item of its prelude.
        const QString selector = rule.atKeyword.isEmpty() ? rule.prelude.join(QStringLiteral(", "))
                                                          : u'@' + rule.atKeyword + u' ' + rule.prelude.value(0);
        for (const CssDeclaration &declaration : rule.declarations) {
            const QList<CssToken> value = syntax == StyleSheetSyntax::Scss
                                              ? substituteScssVariables(declaration.value, scss.variables, budget)
                                              : declaration.value;
            const std::optional<CssColorValue> color = parseCssColor(tokenSpan(value));
            if (!color)
                continue;
            // Occurrences count only colour declarations, since the others leave the loop first:
            // two "color" declarations in the same rule at the top level get 0 and 1.
            DeclarationKey key{rule.condition, selector, declaration.name, 0};
            const QString counted = key.condition + u'\n' + key.selector + u'\n' + key.property;
            key.occurrence = seen.value(counted);
            seen.insert(counted, key.occurrence + 1);
            RoleSource source{value, selector, declaration.name, declaration.valueStart, declaration.valueEnd};
            found.append({key, source, color->color});
        }
    }
    return found;
}

bool RolePointers::isEmpty() const
{
    const auto none = [](const std::array<std::optional<DeclarationKey>, 6> &keys) {
        return std::none_of(keys.cbegin(), keys.cend(), [](const auto &key) { return key.has_value(); });
    };
    return none(light) && none(dark);
}

void pointRoles(SchemeReading &reading, ColorScheme scheme, const QList<ColorDeclaration> &declarations,
                const std::array<std::optional<DeclarationKey>, 6> &pointers)
{
    const QString ownGroup = scheme == ColorScheme::Dark ? QStringLiteral("prefers-color-scheme: dark")
                                                         : QStringLiteral("prefers-color-scheme: light");
    for (size_t i = 0; i < pointers.size(); ++i) {
        if (!pointers[i])
            continue;
        // The first declaration with an equal key; occurrence keeps keys apart within one list.
        const auto declaration = std::find_if(declarations.cbegin(), declarations.cend(),
                                              [&](const ColorDeclaration &d) { return d.key == *pointers[i]; });
        if (declaration == declarations.cend())
            continue;
        reading.colors[i] = declaration->color;
        reading.sources[i] = declaration->source;
        // simplified() turns every whitespace character into a space and remove() drops them all,
        // so "media (prefers-color-scheme: dark) and (min-width: 40em)" matches the dark group
        // whatever its spacing or case.
        reading.sources[i]->schemeOnly = declaration->key.condition.simplified().remove(u' ').contains(
            QString(ownGroup).remove(u' '), Qt::CaseInsensitive);
        // The role now has a declaration behind it, so its readOnly entry is cleared and it leaves
        // skipped.
        reading.readOnly[i].reset();
        reading.skipped.removeAll(Element(i));
    }
}

QString rolePointersText(const RolePointers &pointers)
{
    // Light before dark, and roles in AllElements order; no pointers gives an empty string rather
    // than "[]".
    QJsonArray entries;
    for (ColorScheme scheme : {ColorScheme::Light, ColorScheme::Dark}) {
        for (Element role : AllElements) {
            const std::optional<DeclarationKey> &key = pointers.of(scheme)[size_t(role)];
            if (!key)
                continue;
            entries.append(QJsonObject{
                {QStringLiteral("scheme"),
                 scheme == ColorScheme::Dark ? QStringLiteral("dark") : QStringLiteral("light")},
                {QStringLiteral("role"), roleKey(role)},
                {QStringLiteral("condition"), key->condition},
                {QStringLiteral("selector"), key->selector},
                {QStringLiteral("property"), key->property},
                {QStringLiteral("occurrence"), key->occurrence},
            });
        }
    }
    return entries.isEmpty() ? QString() : QString::fromUtf8(QJsonDocument(entries).toJson(QJsonDocument::Compact));
}

RolePointers readRolePointers(const QString &text)
{
    RolePointers pointers;
    // Text that is not a JSON array reads as an empty array, and so as no pointers.
    const QJsonArray entries = QJsonDocument::fromJson(text.toUtf8()).array();
    for (const QJsonValue &entry : entries) {
        const QString scheme = entry[u"scheme"].toString();
        const QString role = entry[u"role"].toString();
        const auto element = std::find_if(std::cbegin(AllElements), std::cend(AllElements),
                                          [&](Element e) { return roleKey(e) == role; });
        // An entry that is not an object reads every key as empty and is dropped here; condition
        // may be empty, as the top level's is.
        if ((scheme != u"light" && scheme != u"dark") || element == std::cend(AllElements) ||
            entry[u"selector"].toString().isEmpty() || entry[u"property"].toString().isEmpty())
            continue;
        // A later entry for the same scheme and role replaces an earlier one; a missing or
        // negative occurrence becomes 0.
        pointers.of(scheme == u"dark" ? ColorScheme::Dark : ColorScheme::Light)[size_t(*element)] =
            DeclarationKey{entry[u"condition"].toString(), entry[u"selector"].toString(), entry[u"property"].toString(),
                           std::max(0, entry[u"occurrence"].toInt())};
    }
    return pointers;
}
