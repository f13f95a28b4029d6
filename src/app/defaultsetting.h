#pragma once

#include "core/configfile.h"

class MainForm;
class QWidget;

// Reads config.crs into the page scheme of the window: the six colours, the text's bold, the
// hover style and the background picture; at the end the background element is selected. A
// missing file is told to the user and ends the program (false). A file that cannot be read
// whole is told too, and what was read before the fault is used.
bool LoadDefaultSetting(MainForm &window);

// The window's page scheme as config.crs stores it.
DefaultSetting CurrentDefaultSetting(const MainForm &window);

// Tells the user that config.crs could not be read. Error 53, a missing file, ends the program;
// any other is told with its number and description, and the program goes on.
void ReportConfigFileError(int errorNumber, const QString &description, QWidget *owner);
