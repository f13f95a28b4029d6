#pragma once

#include <QColor>
#include <QString>
#include <optional>

class QWidget;

// The program's message boxes, titled with the program's name. Yes and No come with the stop icon;
// Save, Discard and Cancel (for unsaved edits) with the warning icon, Escape meaning Cancel.
enum class MessageButtons { Ok, YesNo, SaveDiscardCancel };
enum class MessageAnswer { Ok, Yes, No, Save, Discard, Cancel };
MessageAnswer showMessage(const QString &text, MessageButtons buttons = MessageButtons::Ok, QWidget *owner = nullptr);

// A text prompt; the typed text, or an empty text when the user cancels.
QString askText(const QString &prompt, const QString &title, const QString &defaultText = {}, QWidget *owner = nullptr);

// An existing file chosen in the file dialog, opened in directory with filter (see qtNameFilters)
// and its filterIndex-th pattern (from 1) selected; an empty path when the user cancels.
QString chooseFileToOpen(const QString &title, const QString &directory, const QString &filter, int filterIndex,
                         QWidget *owner);

// A file to write, chosen in the save dialog (opened like chooseFileToOpen, on suggestedName in
// directory), and the filter that was chosen with it (from 1). A name typed without an extension
// gets the chosen filter's first one; a filter whose pattern is "*.*" adds none. Replacing an
// existing file is asked first. An empty path when the user cancels.
struct SaveFileChoice
{
    QString path;
    int filterIndex = 0;
};
SaveFileChoice chooseFileToSave(const QString &title, const QString &directory, const QString &suggestedName,
                                const QString &filter, int filterIndex, QWidget *owner);

// A colour chosen in the colour dialog, which opens on initial; nullopt when the user cancels.
std::optional<QColor> chooseColor(const QColor &initial, QWidget *owner);

// The file dialog's filter in Qt's form: "Pictures|*.gif;*.jpg" gives "Pictures (*.gif *.jpg)",
// and "All Files|*.*" gives "All Files (*)".
QStringList qtNameFilters(const QString &filter);
