#pragma once

#include <QIcon>
#include <QString>

// The program's icon, a colour wheel, as the program carries it (a Qt resource); the same SVG is
// installed for the desktop.
inline QString ProgramIconResource()
{
    return QStringLiteral(":/icons/org.example.chromaset.svg");
}

inline QIcon ProgramIcon()
{
    return QIcon(ProgramIconResource());
}
