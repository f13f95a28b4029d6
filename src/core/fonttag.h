#pragma once

#include <QString>
#include <QStringList>

// The HTML font tag of the font window, one line:
//   <Font Face="Arial,Verdana" Size="3" Color="#000000">Place Your Text Here</font>
// The faces are joined by "," without spaces (an empty list gives an empty Face value); the Size
// attribute is left out for the size "Normal".

// The sizes the window offers, index 0 to 7: "Normal", then "1" to "7".
constexpr int FontSizeCount = 8;
QString fontSizeText(int index);
// The point size the sample shows an HTML size in: 12, 8, 10, 12, 14, 18, 24, 36.
int fontSizePoints(int index);

// " Size=" and the size's text in double quotes; empty when the text is "Normal" in any case.
QString fontSizeAttribute(const QString &sizeText);

// textTag is the page's text colour as "#" and six hexadecimal digits.
QString fontTag(const QStringList &faces, const QString &sizeAttribute, const QString &textTag);
