/*
 * Reads the fonts file the font window starts from and tells the user over owner what went wrong.
 * A missing file is reported, written anew from a default FontSelection and read again. A file
 * that cannot be read is reported, and its error is kept in unreadFile so the caller can leave it
 * alone.
 */
#include "fontchoice.h"

#include "core/datafiles.h"
#include "platform/dialogs.h"

#include <QCoreApplication>

namespace {

struct Text
{
    // Text exists only to give tr the FontsWindow context, so these messages share that window's
    // translations.
    Q_DECLARE_TR_FUNCTIONS(FontsWindow)
};

} // namespace

FontChoice readFontChoice(const QString &dataDirectory, QWidget *owner)
{
    const QString path = dataFilePath(dataDirectory, QStringLiteral("Fonts.crs"));
    FontChoice choice;
    FontsFileRead read = readFontsFile(path);
    if (read.missing) {
        showMessage(Text::tr("Selected Fonts data doesn't exist.  Press okay to fix"), MessageButtons::Ok, owner);
        // The new file holds the window's own defaults: the size "Normal", the preview in the
        // first face, and no face.
        const QString error = writeFontsFile(dataFilePath(dataDirectory, QStringLiteral("fonts.crs")), FontSelection());
        if (error.isEmpty())
            read = readFontsFile(path);
        else
            showMessage(error, MessageButtons::Ok, owner);
    } else if (!read.error.isEmpty()) {
        choice.unreadFile = read.error;
        showMessage(
            Text::tr("%1\nThe font window starts from its defaults; the file is kept as it is.").arg(read.error),
            MessageButtons::Ok, owner);
    }
    // Whatever branch ran, the selection is built from the contents last read; after a failed
    // write these are the contents of the first reading.
    choice.selection = selectionFromContents(read.contents);
    return choice;
}
