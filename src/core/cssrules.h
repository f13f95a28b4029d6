#pragma once

#include "core/csstokenizer.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// The top-level rules of a style sheet, read as CSS Syntax 3 reads them, so that the colours in
// their declarations can be looked up.

struct CssDeclaration
{
    QString name;          // custom properties ("--page-bg") as written, other names in lower case
    QList<CssToken> value; // without the whitespace around it and without "!important"
    // Where that value is written: text[valueStart, valueEnd).
    qsizetype valueStart = 0;
    qsizetype valueEnd = 0;
};

struct CssRule
{
    QString atKeyword;   // lower case, without "@"; empty for a style rule
    QStringList prelude; // a style rule's selectors, split at top-level commas, whitespace collapsed
                         // to one space; an at-rule's prelude as one entry
    // The rule's block read as declarations. The style rules nested in it (CSS Nesting, as SCSS
    // nests them too) come after it as rules of their own, their selectors made with the parent's
    // ("&:hover" in "a" is "a:hover", ".x" in "nav" is "nav .x"); a conditional group nested in it
    // that enter takes gives a rule of the parent's selectors under its condition. Other at-rules
    // inside it are passed over.
    QList<CssDeclaration> declarations;
    // For a rule read from inside a conditional group rule: that rule's keyword and prelude
    // ("media (prefers-color-scheme: dark)"); empty for a top-level rule.
    QString condition;
};

// Every top-level rule with a block, in order. At-rules without a block (@import ...;) and a
// prelude that the end of the text cuts off are left out; a block left open ends with the text.
// Brackets are matched with an explicit stack, never by recursion, so any depth of nesting is read
// in one pass.
QList<CssRule> readCssRules(QStringView css);
// The same, keeping only the rules wanted (asked with the keyword and prelude read, before the
// block): the blocks of the others are passed over without reading their declarations.
QList<CssRule> readCssRules(QStringView css, const std::function<bool(const CssRule &rule)> &wanted);
// The same, and the at-rules that enter says so of (asked with the keyword and prelude) are read
// as groups of rules: the rules in their blocks come in their places, each with the group as its
// condition, and asked if they are wanted. Groups inside groups are passed over.
QList<CssRule> readCssRules(QStringView css, const std::function<bool(const CssRule &rule)> &wanted,
                            const std::function<bool(const CssRule &group)> &enter);
