#pragma once

#include "core/rgb.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

// The two things the program looks for in HTML pasted from a page: the body tag's attributes and
// the style sheet text. Tags are read as HTML reads them (names in any case, attribute values with
// double, single or no quotes), without building a document.

struct HtmlAttribute
{
    QString name;  // lower case
    QString value; // as written, without its quotes; character references are left as they are
    qsizetype valueStart = -1; // where the value is written in the text; -1 for an attribute without one
};

// The attributes of the first <body> tag, in order, an attribute given twice only the first time
// (as HTML keeps it); nullopt when there is no body tag.
std::optional<QList<HtmlAttribute>> bodyTagAttributes(QStringView text);

// The <style> elements read are those a browser applies: HTML's parser sees no tag inside a comment
// or inside an element that holds text (script, textarea, title ...), and a <template>'s contents
// are inert. The same holds for the body tag.

// The style sheet in the text: the contents of its <style> elements one after another (an element
// without </style> runs to the end of the text), or, when it has none, the whole text with every
// tag turned into spaces so that a body tag around CSS rules does not join their selectors. "<!--"
// and "-->" stay, as style sheets allow them.
QString styleSheetOfPage(QStringView text);

// The contents of the page's <style> elements where they stand, and everything else (tags, text,
// scripts) turned into spaces, line ends kept: a place in it is the same line and column in the
// page. Empty of CSS when the page has no <style> element.
QString styleElementsInPlace(QStringView html);

// A colour attribute's value (bgcolor, text ...) as HTML writes colours: a named colour, "#" with
// three or six hex digits, or six hex digits alone (which browsers also take), spaces around
// allowed. Other text, which browsers turn into some colour by a repair rule of their own, is
// no colour here.
std::optional<Rgb> htmlAttributeColor(const QString &value);
