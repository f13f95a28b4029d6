#include "clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

void ClipboardSetText(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

QString ClipboardText()
{
    return QGuiApplication::clipboard()->text();
}
