#pragma once

#include "core/palettetypes.h"

// CSS custom properties as a palette (.css), UTF-8 text:
//   /* Harbour */
//   :root {
//     --sea-blue: #1e90ff;
//   }
// Reading takes every declaration "--name: value" of the style sheet whose value is a colour,
// in any rule and in @media blocks alike, in order, duplicates kept; declarations with other
// values (lengths, var(), colours written in ways the reader does not know) are skipped, as a
// style sheet holds more than colours. The name is the property's name without "--", its CSS
// escapes resolved. Colours may be written in any notation parseCssColor reads (hexadecimal,
// rgb(), hsl(), oklch(), the named colours), "!important" allowed; the alpha is dropped, since
// the colour list holds opaque colours. Comments and quoted strings are passed over; a comment left open is an
// error on the line where it starts.

PaletteRead readCssPalette(QByteArrayView bytes);

// Whether text declares a custom property ("--", a name, ":"), which marks a style sheet as a
// palette.
bool hasCssCustomProperty(const QString &text);

// The custom property name (without "--") for a colour's name: lower case; letters and digits
// of any script, "_" and "-" stay, runs of white space and hyphens become one hyphen, and the
// rest is dropped (so no escape is ever needed); no hyphen at either end. Empty when nothing is
// left.
QString cssPropertyName(const QString &name);

// ":root {", one line "  --name: #rrggbb;" a colour (lower-case hexadecimal), "}", after a
// comment line with the palette's name (none when it is empty); LF line ends. Names come from
// cssPropertyName; an empty one becomes "color-N" (N the colour's place, counted from 1) and a
// name already taken gets "-2", "-3" ..., so that no colour overrides another in the browser.
QByteArray writeCssPalette(const QList<NamedColor> &colors, const QString &paletteName);
