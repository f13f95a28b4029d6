#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// fonts.crs, the font window's selection: text in Windows-1252 with CR LF line ends, e.g.
//   3,#TRUE#
//   "Arial"
//   "Verdana"
// Line 1 holds the size index (0 "Normal", 1 to 7) and #TRUE# when the page preview takes the
// first face, #FALSE# when it keeps the default font; the faces follow in tag order, one per line
// in double quotes. A reader takes the items one after the other, separated by commas or line
// ends; a quoted item runs to its closing quote, so a name may hold commas. A double quote inside
// a name is written twice.

struct FontSelection
{
    int sizeIndex = 0;
    bool useFont = true;
    QStringList faces;

    bool operator==(const FontSelection &) const = default;
};

// What a file gave, item by item. Reading stops at the first damaged item (a size index that is
// not a number from 0 to 7, a flag that is neither #TRUE# nor #FALSE#, a quote left open at the
// end of its line); what was read before it is kept.
struct FontsFileContents
{
    bool hasSize = false; // line 1 was read
    int sizeIndex = 0;
    bool hasFlag = false; // line 1 held a flag besides the size index
    bool useFont = true;
    QStringList faces;     // empty items (blank lines) are no faces
    bool complete = false; // read to the end without damage
};

FontsFileContents parseFontsFile(QByteArrayView bytes);
QByteArray encodeFontsFile(const FontSelection &selection);

// The selection that contents give: what the file said, the defaults (size "Normal", the preview
// in the first face) for what it did not say, and "Times New Roman" when it named no face.
FontSelection selectionFromContents(const FontsFileContents &contents);

// The face the page preview shows: the first chosen face, or "MS Sans Serif" when the user keeps
// the default preview font.
QString previewFace(const FontSelection &selection);

struct FontsFileRead
{
    bool missing = false; // no file at the path
    QString error;        // the file is there but could not be read; a message for the user
    FontsFileContents contents;
};

// A file larger than MaxFontsFileSize bytes is not read (an error): no selection comes near it.
constexpr qsizetype MaxFontsFileSize = 4 * 1024 * 1024;
FontsFileRead readFontsFile(const QString &path);

// Replaces the file atomically; on failure the old file stays whole and the result is a message
// for the user, else it is empty.
QString writeFontsFile(const QString &path, const FontSelection &selection);
