#pragma once

#include <QString>

// The main window's own caption, "Chromaset V2.1.684 -- By (Tovan Maretto)": what the window
// shows without any marker added to it, and what the About window is named after.
QString MainWindowTitle();
