#include "fontchoice.h"

#include "core/datafiles.h"
#include "platform/dialogs.h"

#include <QCoreApplication>

FontChoice ReadFontChoice(const QString &dataDirectory, QWidget *owner)
{
    const auto tr = [](const char *text) { return QCoreApplication::translate("FontsWindow", text); };
    const QString path = DataFilePath(dataDirectory, QStringLiteral("Fonts.crs"));
    FontChoice choice;
    FontsFileRead read = ReadFontsFile(path);
    if (read.Missing) {
        MsgBox(tr("Selected Fonts data doesn't exist.  Press okay to fix"), MsgBoxButtons::Ok, owner);
        // The new file holds the window's own defaults: the size "Normal", the preview in the
        // first face, and no face.
        const QString error = WriteFontsFile(DataFilePath(dataDirectory, QStringLiteral("fonts.crs")), FontSelection());
        if (error.isEmpty())
            read = ReadFontsFile(path);
        else
            MsgBox(error, MsgBoxButtons::Ok, owner);
    } else if (!read.Error.isEmpty()) {
        choice.UnreadFile = read.Error;
        MsgBox(tr("%1\nThe font window starts from its defaults; the file is kept as it is.").arg(read.Error),
               MsgBoxButtons::Ok, owner);
    }
    choice.Selection = SelectionFromContents(read.Contents);
    return choice;
}
