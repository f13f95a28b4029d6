#pragma once

#include <QIcon>
#include <QString>

// The program's icon, a colour wheel, as the program carries it (a Qt resource); the same SVG is
// installed for the desktop.
inline QString programIconResource()
{
    return QStringLiteral(":/icons/org.example.chromaset.svg");
}

// The window icon: the SVG drawn at build time (window_icon_sizes in src/CMakeLists.txt) in the
// sizes the window system asks a window for, up to twice the largest for a doubled screen. Each
// drawing is read when it is asked for and not kept: an icon made of the files would hold all of
// them, decoded, for the whole run, and would load every picture format plugin to read them.
QIcon programIcon();
