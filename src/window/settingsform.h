#pragma once

#include "core/settingsrecord.h"
#include "folderpicker.h"

#include "platform/formref.h"
#include "platform/formsize.h"
#include "platform/textbox.h"

// Other windows read the preferences straight from the controls.
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

class Surface;

// The preferences window, "Chromaset Settings". Its check boxes and root field are the program's
// live preferences: other windows read them whenever they need them. It is created hidden at the
// first use and reads settings.crs as it is created. The user opens it modally over the main
// window; OK saves and applies, Cancel puts the saved values back. Its close box is greyed.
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
    QPushButton *cmdBrowse;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;

    // The preferences last read by LoadSettings or written by SaveSettings (also when the file
    // could not be written: they are this run's preferences all the same).
    SettingsRecord Record;

    // Reads settings.crs into Record and shows it in the controls; a file that cannot be read is
    // told to the user and the controls show Record as it was.
    void LoadSettings();
    // Writes the controls, with the main window's position, to settings.crs; a failure is told
    // to the user.
    void SaveSettings();

    // Applies the preferences to the main window: the root becomes the current directory (a
    // root that cannot be is told to the user), the window is cleared and decorated again, its
    // height follows HideBodyTag, and it switches to classic or advanced as the record says.
    void ApplySettings();
    // Moves the main window to the saved position when "Remember Window Position" is set and the
    // position lies on a screen.
    void ApplyPositionSettings();
    // The main window is DefaultSize tall while "Hide Body Tag" is set, else FullSize.
    void HideBodyTag();

    // OK: ends the root with a separator, saves, applies and hides the window.
    void cmdOK_Click();
    // Cancel: reads the saved values back into the controls and hides the window.
    void cmdCancel_Click();
    // "...": lets the user pick the root folder.
    void cmdBrowse_Click();

protected:
    // Escape cancels.
    void reject() override { cmdCancel_Click(); }
    void closeEvent(QCloseEvent *event) override;

private:
    void chkStartup_MiniMode_Click();
    void ChkStartup_Classic_Click();
    // The message boxes belong to this window while it shows, else to no window.
    QWidget *messageOwner();

    FormSize m_size{this};
    Surface *m_client;
    clsBrowseForFolder m_folderPicker;
};

// The program's preferences window.
inline FormRef<SettingsForm> frmSettings;
