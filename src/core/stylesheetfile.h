#pragma once

#include "core/colordeclarations.h"
#include "core/rgb.h"
#include "core/schemereader.h"
#include "core/textlines.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <optional>

// An author's style sheet as a file: its bytes read as text and written back so that every byte
// but the changed colour values stays as it was, and the page colours written into it.

// The largest style sheet read.
inline constexpr qsizetype MaxStyleSheetBytes = 4 * 1024 * 1024;

// A sheet's text and how its bytes were laid out. The text is the file's UTF-8 decoded, without
// a byte order mark; encoding it again gives the very bytes read.
struct StyleSheetText
{
    QString text;
    bool byteOrderMark = false;
};

enum class StyleSheetFault { None, TooLarge, Binary, NotUtf8 };

struct StyleSheetDecoding
{
    StyleSheetText sheet;
    StyleSheetFault fault = StyleSheetFault::None;
};

// UTF-8 with or without a byte order mark, any line ends. A NUL byte makes the file binary.
StyleSheetDecoding decodeStyleSheet(QByteArrayView bytes);
QByteArray encodeStyleSheet(const StyleSheetText &sheet);

// Where a role's colour stands in a sheet, for the user: the declaration's line (from 1) and its
// value as written ("var(--link)"), and where the value leads through var() the line and text of
// what defines the colour ("13, 110, 253"). Lines count LF, CR LF and CR line ends.
struct RolePlace
{
    int line = 0;
    QString written;
    int definitionLine = 0; // 0 when the colour is written in the declaration itself
    QString definition;
};
// lines: the text's line starts (textlines.h), found once for all the roles.
RolePlace placeOfRole(QStringView text, const RoleSource &source, const TextLines &lines);

// What to tell the user about a fault, naming the file.
QString styleSheetFaultMessage(StyleSheetFault fault, const QString &fileName);

// The sheet at path, or a message naming the file when it cannot be opened: missing, not a
// regular file, unreadable, larger than MaxStyleSheetBytes (checked before a byte is read), binary
// or not UTF-8.
struct StyleSheetFileRead
{
    StyleSheetText sheet;
    QString error;
};
StyleSheetFileRead readStyleSheetFile(const QString &path);

// Replaces the file at path by the sheet, whole or not at all; a symbolic link is written through
// to its target and the file keeps its permissions. An empty text on success, else the reason.
QString writeStyleSheetFile(const QString &path, const StyleSheetText &sheet);

// The sheet with page colours written in. colors holds the new colour of each role (by Element)
// or nothing for a role to leave as the sheet has it. A role the sheet gives is rewritten where
// its colour is written, in its notation (csscolorrewrite.h). Where roles share one written colour
// (the "a" rule gives all four link colours) and now differ, the written colour takes the colour
// of the first of them that changed, and each other role gets a rule of its own at the end; so does a role the sheet
// does not give, or gives in a value that cannot be rewritten. A role given in a way the program
// cannot edit at all (reading.readOnly) is left as it is. A rule for :link or :visited added
// at the end would hide the sheet's :hover and :active rules written before it, so those follow it
// again. The rules added use the sheet's line ends and six-digit hex.
// For the dark scheme (reading read for it) only a colour written for it alone (RoleSource::
// schemeOnly) is rewritten in place; the rules added stand in an
// "@media (prefers-color-scheme: dark)" group, so that the light scheme is left as it was.
QString writeStyleSheetColors(const QString &text, const SchemeReading &reading,
                              const std::array<std::optional<Rgb>, 6> &colors, ColorScheme scheme = ColorScheme::Light);

// Both schemes of a sheet written at once: the light scheme's colours first, then the dark
// scheme's into the text as that left it (each as writeStyleSheetColors takes them; dark is
// ignored for a sheet with no dark scheme). A colour both schemes share and that only the light
// scheme changed changes for the dark scheme too, as the sheet says; a colour written for the dark
// scheme alone keeps its colour there even where a rule added for the light scheme would hide it.
// The text is read back for each scheme: missing names the roles that do not come back as expected,
// and a save writes nothing then. Readings take the roles the user pointed at declarations from
// those (pointRoles).
struct StyleSheetSchemes
{
    SchemeReading light;
    SchemeReading dark; // as light for a sheet with no dark scheme
};
StyleSheetSchemes readStyleSheetSchemes(QStringView text, StyleSheetSyntax syntax, const RolePointers &pointers = {});
struct StyleSheetWriting
{
    QString text;
    StyleSheetSchemes readings; // of the text written
    QList<Element> missing;
};
StyleSheetWriting writeStyleSheetSchemes(const QString &text, StyleSheetSyntax syntax,
                                         const StyleSheetSchemes &readings,
                                         const std::array<std::optional<Rgb>, 6> &light,
                                         const std::array<std::optional<Rgb>, 6> &dark,
                                         const RolePointers &pointers = {});

// A sheet read from its file and read for both schemes, ready to be held open: the work of
// opening, which may run on any thread.
struct StyleSheetLoad
{
    QString path;  // absolute
    QString error; // why it could not be opened (readStyleSheetFile); empty when it could
    StyleSheetText sheet;
    StyleSheetSyntax syntax = StyleSheetSyntax::Css; // SCSS for a ".scss" file
    RolePointers pointers;
    StyleSheetSchemes readings;
};
StyleSheetLoad loadStyleSheet(const QString &path, const RolePointers &pointers = {});

// The work of a save, which may run on any thread: the changes of both schemes written into the
// text (writeStyleSheetSchemes) and the file at target replaced by it (writeStyleSheetFile).
struct StyleSheetSaveJob
{
    QString target;
    StyleSheetText sheet;
    StyleSheetSyntax syntax = StyleSheetSyntax::Css;
    StyleSheetSchemes readings;
    std::array<std::optional<Rgb>, 6> light;
    std::array<std::optional<Rgb>, 6> dark;
    RolePointers pointers;
};
struct StyleSheetSaveResult
{
    QString error; // for the user, naming the file; empty when the file was written
    StyleSheetText written;
    StyleSheetSchemes readings; // of the text written
};
StyleSheetSaveResult saveStyleSheet(const StyleSheetSaveJob &job);

// The roles whose colour the written sheet (as read back) does not give as expected (the new
// colours, and the others as the sheet gave them), in the order of the elements: a sheet that ends inside an unfinished
// rule, comment or string swallows the rules added after it. A save writes nothing then.
QList<Element> missingStyleSheetColors(const SchemeReading &written, const std::array<std::optional<Rgb>, 6> &colors);
