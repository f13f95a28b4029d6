#pragma once

#include "core/csstokenizer.h"

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

// Custom properties by name ("--page-bg"), each with its value's tokens.
using CssProperties = QHash<QString, QList<CssToken>>;

// How many tokens all the var() substitutions of one reading may produce together. Properties that
// each use the one before twice double with every step, so a few hundred bytes can stand for
// billions of tokens; once the budget is spent every further substitution fails at once, as
// browsers make such values invalid.
struct CssSubstitutionBudget
{
    qsizetype tokensLeft = 1'000'000;
};

// The custom properties as one element sees them: those set on it, and those it inherits from its
// parent's scope. A property set here is computed here, once: its var() calls are replaced by what
// this element sees, and the result is kept for every later use (a property set on a link's
// :hover rule that refers to one of the root's is computed with the root's value).
class CssVariableScope
{
public:
    // parent and budget must outlive the scope; parent may be null (the root).
    CssVariableScope(CssProperties declared, const CssVariableScope *parent, CssSubstitutionBudget &budget);

    // The value with every var() replaced by the computed value of the property it names or, where
    // that property is not set or is invalid (it refers to itself, or its own var() fails), by the
    // var()'s fallback. nullopt when a var() has neither or is malformed, when properties refer to
    // each other more than 32 deep, when a value grows past 10000 tokens, or when the budget is
    // spent.
    std::optional<QList<CssToken>> substitute(const QList<CssToken> &value) const;

private:
    // The tokens value[from, to), without copying them first.
    std::optional<QList<CssToken>> substitute(const QList<CssToken> &value, qsizetype from, qsizetype to,
                                              int depth) const;
    // The property's computed value; nullptr when no scope up to the root sets it, a nullopt value
    // when it is invalid.
    const std::optional<QList<CssToken>> *computed(const QString &name, int depth) const;

    CssProperties m_declared;
    const CssVariableScope *m_parent;
    CssSubstitutionBudget &m_budget;
    // Computed values by name; nullopt for an invalid one, and while one is being computed, so that
    // a cycle finds it invalid.
    mutable QHash<QString, std::optional<QList<CssToken>>> m_computed;
};
