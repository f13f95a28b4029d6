#pragma once

#include <QString>

// Major, minor and revision of this build in decimal, joined by "." (2.1.684).
QString versionString();

// The program's name as its message boxes and secondary windows are titled.
inline QString programTitle()
{
    return QStringLiteral("Chromaset");
}
