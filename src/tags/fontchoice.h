#pragma once

#include "core/fontsfile.h"

#include <QString>

class QWidget;

// fonts.crs as the font window starts from it: read at the program's start, which gives the
// preview its face, and again whenever the window is built anew after its close box.
struct FontChoice
{
    FontSelection selection;
    // Why fonts.crs could not be read, when it could not: the user's selection may be in it, so
    // the window replaces it only when the user says so.
    QString unreadFile;
};

// Reads fonts.crs of dataDirectory and tells the user, over owner (no window when null), what went
// wrong: a missing file is told and created anew; a damaged one is read up to the damage; one
// that cannot be read (too large, not a file) is told and kept.
FontChoice readFontChoice(const QString &dataDirectory, QWidget *owner);
