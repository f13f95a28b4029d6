#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Selectors as they apply to a page's own elements (html, body and its links), which carry no
// class, id or attribute but a link's href: what a style rule's selector stands for there, and how
// much it weighs in the cascade.

// A selector list (or a pseudo-class's arguments) split at its top-level commas, each trimmed.
QStringList splitTopLevel(QStringView text);

// The plain selectors a selector stands for: ":where(:root)" is ":root", "a:is(:hover,
// :focus-visible)" is "a:hover" and "a:focus-visible", ":root:not([data-theme=dark])" is ":root". A
// selector with a part that no such element matches (":not(:root)", "html.dark") stands for none.
// depth: how deep in the pseudo-classes' arguments (past 8 a selector is taken as written).
QStringList plainSelectors(const QString &selector, int depth = 0);

// A rule's selectors as plainSelectors gives them.
QStringList plainPrelude(const QStringList &prelude);

// A selector's specificity as one number, 1 and up: ids count 10000, classes, attributes and
// pseudo-classes 100, element names 1 (a: 2, a:hover: 102). :where() adds nothing; :is(), :not()
// and :matches() add their most specific argument.
int selectorWeight(QStringView selector);
