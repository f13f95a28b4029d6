#pragma once

#include <QIcon>
#include <QString>

// The program's icon, a colour wheel, as the program carries it (a Qt resource); the same SVG is
// installed for the desktop.
inline QString ProgramIconResource()
{
    return QStringLiteral(":/icons/org.example.chromaset.svg");
}

// The window icon: the SVG drawn at build time (window_icon_sizes in src/CMakeLists.txt) in the
// sizes the window system asks a window for, up to twice the largest for a doubled screen.
inline QIcon ProgramIcon()
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/chromaset-%1.png").arg(size), QSize(size, size));
    return icon;
}
