/*
 * Asks the user for a folder through a non-native Qt directory dialog and returns its path with
 * native separators.
 */
#include "folderpicker.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

QString FolderPicker::chooseDirectory(QWidget *owner) const
{
    const QString start = !initDir.isEmpty() && QFileInfo(initDir).isDir() ? initDir : QDir::homePath();
    QFileDialog dialog(owner, prompt, start);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Cancelling and accepting with nothing selected both give an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return QDir::toNativeSeparators(dialog.selectedFiles().first());
}
