#pragma once

#include <QString>

// The main window's own caption, "Chromaset V2.1.684 -- By (Tovan Maretto)": what the window
// shows without any marker added to it, and what the About window is named after.
QString mainWindowTitle();

// The caption as the window shows it: the simulation of colour vision in brackets when one is
// shown ("[Protanopia]"), and an open style sheet's file name after " - " with Qt's mark of
// unsaved changes ("[*]").
QString mainWindowCaption(const QString &simulation, const QString &styleSheetName);
