#pragma once

#include "settingsrecord.h"

#include "platform/formref.h"
#include "platform/formsize.h"
#include "platform/textbox.h"

// Other windows read the preferences straight from the controls.
#include <QCheckBox>
#include <QDialog>
#include <QLabel>

// The preferences window. Its check boxes and root field are the program's live preferences:
// other windows read them whenever they need them. It is created hidden at the first use and
// reads settings.crs as it is created.
class SettingsForm : public QDialog
{
public:
    SettingsForm();

    QCheckBox *chkRememberWindowsPosition;
    QCheckBox *chkSaveWorkonExit;
    QCheckBox *chkMinimizeAfterCopy;
    QCheckBox *chkShowCopyMenu;
    QCheckBox *chkStartup_MiniMode;
    QCheckBox *ChkStartup_Classic;
    QCheckBox *ChkHideBodyTag;
    QCheckBox *ChkGraphicalBG;
    QLabel *Label1;
    TextBox *txtRoot; // the web site's root directory; at most 100 characters typed, any length set

    // The preferences last read by LoadSettings or written by SaveSettings (also when the file
    // could not be written: they are this run's preferences all the same).
    SettingsRecord Record;

    // Reads settings.crs into Record and shows it in the controls; a file that cannot be read is
    // told to the user and the controls show Record as it was.
    void LoadSettings();
    // Writes the controls, with the main window's position, to settings.crs; a failure is told
    // to the user.
    void SaveSettings();

private:
    void chkStartup_MiniMode_Click();
    void ChkStartup_Classic_Click();
    // The message boxes belong to this window while it shows, else to no window.
    QWidget *messageOwner();

    FormSize m_size{this};
};

// The program's preferences window.
inline FormRef<SettingsForm> frmSettings;
