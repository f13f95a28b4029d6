#pragma once

#include <QString>

class MainForm;

// The Colors and Schemes submenus of the main window's Presettings menu: one item per record of
// colors.crs and schemes.crs, in file order, captioned "01 - Name". A submenu is enabled only
// while its file holds a record. A file that cannot be read ends the rebuild without a message:
// the items stay as they are (at start-up the first item keeps its caption "List of Colors" and
// choosing it tells the user that the file is missing).
void LoadColorsMenu(MainForm &window);
void LoadSchemesMenu(MainForm &window);

// With an error (a non-empty text), tells the user that the file is missing and hides the
// submenu for the rest of the run; without one, does nothing.
void ReportColorsFileError(MainForm &window, const QString &error);
void ReportSchemesFileError(MainForm &window, const QString &error);
