#include "folderpicker.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

QString clsBrowseForFolder::GetDirectory(QWidget *owner) const
{
    const QString start = !InitDir.isEmpty() && QFileInfo(InitDir).isDir() ? InitDir : QDir::homePath();
    QFileDialog dialog(owner, Prompt, start);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return QDir::toNativeSeparators(dialog.selectedFiles().first());
}
