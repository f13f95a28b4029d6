#pragma once

#include "core/csscolor.h"
#include "core/presetrecords.h"

#include <QList>
#include <QString>

// Saved schemes (schemes.crs) as a style sheet, for Organize Schemes' Export. Each scheme is a
// comment with its name and a :root block holding its five page colours under the names the
// scheme export gives them (--page-bg, --page-text, --page-link, --page-visited, --page-active,
// in that order), so a page that uses the exported rules takes any one of these blocks as it
// stands. Blocks follow the schemes' order, a blank line between them; LF line ends, two spaces
// of indentation, the text ends with a line end and is empty for no scheme. A name's trailing
// spaces are dropped and a "*/" in it is broken up ("* /"), which would end the comment early.
// A colour field is read as the Schemes menu reads it (hexToRgb).
QString schemePresetsCss(const QList<SchemePreset> &schemes, ColorNotation notation = ColorNotation::Hex);
