#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;

// Names for assistive technology of menu items whose caption holds more than one access-key
// marker, such as "&Organi&ze". Qt names a menu item by its caption without its first marker
// only, so a second "&" would be read out. The captions stay as they are; these items get an
// accessible interface of their own that names them by their caption without any marker.
namespace MenuItemAccessible {

// The caption as it shows: every "&" before a character removed, "&&" read as "&".
QString withoutMarkers(const QString &caption);

// The accessible-interface factory for those items (nullptr for every other object); install it
// with QAccessible::installFactory before the menus are first queried.
QAccessibleInterface *factory(const QString &className, QObject *object);

} // namespace MenuItemAccessible
