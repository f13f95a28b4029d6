/*
 * Accepts only http, https or mailto targets and hands them to the desktop, returning a
 * shell-style result code.
 */
#include "cshell.h"

#include <QDesktopServices>
#include <QUrl>

int32_t CShell::Execute(const QString &target)
{
    const QUrl url(target, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"http" && scheme != u"https" && scheme != u"mailto"))
        return NotAnAddress;
    return QDesktopServices::openUrl(url) ? Opened : NotOpened;
}
