#pragma once

#include <QString>

// Major, minor and revision of this build in decimal, joined by "." (2.1.684).
QString VersionString();

// The program's name as its message boxes and secondary windows are titled.
inline QString ProgramTitle()
{
    return QStringLiteral("Chromaset");
}
