#include "fontchoice.h"

#include "core/datafiles.h"
#include "platform/dialogs.h"

#include <QCoreApplication>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(FontsWindow)
};

} // namespace

FontChoice ReadFontChoice(const QString &dataDirectory, QWidget *owner)
{
    const QString path = DataFilePath(dataDirectory, QStringLiteral("Fonts.crs"));
    FontChoice choice;
    FontsFileRead read = ReadFontsFile(path);
    if (read.Missing) {
        MsgBox(Text::tr("Selected Fonts data doesn't exist.  Press okay to fix"), MsgBoxButtons::Ok, owner);
        // The new file holds the window's own defaults: the size "Normal", the preview in the
        // first face, and no face.
        const QString error = WriteFontsFile(DataFilePath(dataDirectory, QStringLiteral("fonts.crs")), FontSelection());
        if (error.isEmpty())
            read = ReadFontsFile(path);
        else
            MsgBox(error, MsgBoxButtons::Ok, owner);
    } else if (!read.Error.isEmpty()) {
        choice.UnreadFile = read.Error;
        MsgBox(Text::tr("%1\nThe font window starts from its defaults; the file is kept as it is.").arg(read.Error),
               MsgBoxButtons::Ok, owner);
    }
    choice.Selection = SelectionFromContents(read.Contents);
    return choice;
}
