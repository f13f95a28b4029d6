#pragma once

#include "core/csstokenizer.h"
#include "core/rgb.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <optional>
#include <span>

// A new colour written over a colour value of a style sheet in the notation it was written in, so
// that a sheet's author finds their own way of writing colours after an edit:
// - hex keeps its case and its length where it can: 3 or 4 digits only when the colour can be
//   written so (else 6 or 8), and the alpha digits as written;
// - a named colour stays a name only when the new colour is exactly a named colour (in the case
//   it was written in, the "grey" spelling where it was used), else "#rrggbb" in lower case;
// - a colour function keeps its name, its comma or space syntax, whitespace and comments, each
//   component's form (number, percentage, the hue's angle unit) and the alpha as written; each
//   component gets the fewest decimals with which every reader paints the new colour (see
//   csscolor.h on margins).
// A value that already shows the colour is left as it is.

// A replacement of text[start, end) of the text the tokens were read from.
struct TextEdit
{
    qsizetype start = 0;
    qsizetype end = 0;
    QString text;

    bool operator==(const TextEdit &) const = default;
};

// value: the tokens of one colour (whitespace around it allowed), each with its place in the text
// it stands in; after var() substitution the tokens keep the places they came from, so the edits
// land where each part of the colour is written. nullopt when the value is no colour this program
// reads.
std::optional<QList<TextEdit>> rewriteCssColor(std::span<const CssToken> value, const Rgb &color);

// text with the edits made, which must not overlap; they may come in any order.
QString applyTextEdits(QStringView text, QList<TextEdit> edits);

// The colour text as a whole rewritten: rewriteCssColor on its tokens, applied to it.
std::optional<QString> rewriteCssColorText(QStringView text, const Rgb &color);
