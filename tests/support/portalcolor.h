#pragma once

#include <QDBusArgument>
#include <QMetaType>

// The desktop portal's colour: three doubles 0 to 1, sRGB, as a D-Bus structure (ddd).
struct PortalColor
{
    double red = 0, green = 0, blue = 0;
};

inline QDBusArgument &operator<<(QDBusArgument &argument, const PortalColor &color)
{
    argument.beginStructure();
    argument << color.red << color.green << color.blue;
    argument.endStructure();
    return argument;
}

inline const QDBusArgument &operator>>(const QDBusArgument &argument, PortalColor &color)
{
    argument.beginStructure();
    argument >> color.red >> color.green >> color.blue;
    argument.endStructure();
    return argument;
}

Q_DECLARE_METATYPE(PortalColor)
