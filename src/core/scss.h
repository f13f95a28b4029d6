#pragma once

#include "core/csstokenizer.h"
#include "core/cssvariables.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

// SCSS as far as a page's colours need it: its "//" comments and the variables set at the top level
// ("$link: #0d6efd;", a later setting winning, "!default" and "!global" dropped). Nested rules are
// read by the CSS reader as CSS Nesting has them; mixins, functions and interpolation are not
// understood, and the CSS readers pass over them.
struct ScssReading
{
    // The text with every "//" comment and every top-level variable setting blanked out (spaces,
    // line ends kept), so that a CSS reader reads the rest at the very same places.
    QString css;
    // The variables by name without "$", each with its value's tokens, placed in the text.
    QHash<QString, QList<CssToken>> variables;
};
ScssReading readScss(QStringView scss);

// value with every "$name" replaced by that variable's value, followed through variables up to 32
// deep; an unknown or circular variable stays as it is written. One value grows to 10000 tokens at
// most, and all the values of one reading share the budget (variables that double at every step,
// used by thousands of rules, would otherwise take minutes): past it, the rest stays as written.
// A reading's SCSS budget is ScssTokenBudget tokens, far more than the substitutions of a large
// framework's sheet.
inline constexpr qsizetype ScssTokenBudget = 100'000;
QList<CssToken> substituteScssVariables(const QList<CssToken> &value, const QHash<QString, QList<CssToken>> &variables,
                                        CssSubstitutionBudget &budget);
