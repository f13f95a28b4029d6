#pragma once

#include "core/csstokenizer.h"

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

// Custom properties by name ("--page-bg"), each with its value's tokens.
using CssProperties = QHash<QString, QList<CssToken>>;

// The value with every var() replaced by the value of the property it names or, when there is no
// such property, by its fallback; values that hold var() themselves are resolved in turn. nullopt
// when a var() has neither, is malformed, or when resolving goes on for more than 16 rounds (a
// property that refers to itself) or grows past 10000 tokens, so hostile text costs little.
std::optional<QList<CssToken>> SubstituteCssVariables(QList<CssToken> value, const CssProperties &properties);
