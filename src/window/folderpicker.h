#pragma once

#include <QString>

class QWidget;

// The folder picker of the preferences window: the program's own folder dialog (the same on
// every desktop), with a field to type a path into.
class FolderPicker
{
public:
    // The dialog's title; empty unless set.
    QString prompt;
    // The folder the dialog opens in; the home folder when empty or not a folder.
    QString initDir;

    // The chosen folder's path, or an empty text when the user cancels.
    QString chooseDirectory(QWidget *owner) const;
};
