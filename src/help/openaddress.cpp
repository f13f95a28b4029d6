/*
 * Parses the target strictly, rejects anything but an http, https or mailto address, and reports
 * whether the desktop opened it.
 */
#include "openaddress.h"

#include <QDesktopServices>
#include <QUrl>

AddressOpening openAddress(const QString &target)
{
    const QUrl url(target, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"http" && scheme != u"https" && scheme != u"mailto"))
        return AddressOpening::NotAnAddress;
    return QDesktopServices::openUrl(url) ? AddressOpening::Opened : AddressOpening::NotOpened;
}
