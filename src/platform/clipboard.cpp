/*
 * Thin wrappers over the application clipboard for setting and reading plain text.
 */
#include "clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

void clipboardSetText(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

QString clipboardText()
{
    return QGuiApplication::clipboard()->text();
}
