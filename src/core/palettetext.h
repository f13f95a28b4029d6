#pragma once

#include "core/palettetypes.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// What the text palette formats share: the file's text, its lines, and the colour lines of GIMP
// and KDE palettes.
namespace PaletteText {

// The file's text, without a UTF-8 byte order mark. Text that is not valid UTF-8 throughout
// reads as Windows-1252, the code page older palettes from Windows programs were saved in.
QString decode(QByteArrayView bytes);

// The lines of text, split at LF; a CR ending a line is dropped, so CR LF files read alike.
// Line k (counted from 1) is lines[k - 1]; a final line break gives a last, empty line.
QStringList lines(const QString &text);

// "R G B name": three whole numbers 0 to 255 and, after them, the rest of the line trimmed as
// the name (empty when there is none). Spaces and tabs, any number of them, separate the
// fields. Nothing when the line is not one.
std::optional<NamedColor> colorLine(QStringView line);

// The message for line number (counted from 1): "line 7: " and what is wrong there.
QString lineError(int line, const QString &what);

// Text to write on one line of a file: every control character (line breaks, tabs) becomes a
// space, and the ends are trimmed, as readers trim them.
QString oneLine(const QString &text);

} // namespace PaletteText
