#pragma once

#include "core/settingsrecord.h"
#include "folderpicker.h"
#include "platform/twipsgeometry.h"

#include <QDialog>

class Preferences;
class QCheckBox;
class QLabel;
class QPushButton;
class Surface;
class TextBox;

// "Chromaset Settings": shows the preferences for editing, modally over its owner. OK takes what
// it shows as the preferences, saves them and asks the owner to apply them; Cancel (and Escape)
// reads the saved preferences back. Its close box is greyed.
class PreferencesWindow : public QDialog
{
    Q_OBJECT

public:
    PreferencesWindow(Preferences &preferences, QWidget *owner);

    // Shows the current preferences in the controls.
    void showPreferences();
    // The preferences as the controls show them, the window position aside.
    SettingsRecord shownPreferences() const;

Q_SIGNALS:
    // OK: the preferences shown are to be saved and applied.
    void accepted(const SettingsRecord &record);
    // Cancel: the saved preferences are to be read back.
    void cancelled();

protected:
    void closeEvent(QCloseEvent *event) override;
    // Escape cancels.
    void reject() override { cancel(); }

private:
    void accept() override;
    void cancel();
    void browse();
    void startupMiniChanged();
    void startupClassicChanged();

    Preferences &m_preferences;
    TwipsGeometry m_size{this};
    Surface *m_client;
    QCheckBox *m_rememberPosition;
    QCheckBox *m_saveWorkOnExit;
    QCheckBox *m_minimizeAfterCopy;
    QCheckBox *m_showCopyMenu;
    QCheckBox *m_startupMini;
    QCheckBox *m_startupClassic;
    QCheckBox *m_hideBodyTag;
    QCheckBox *m_graphicalBackground;
    QLabel *m_rootCaption;
    TextBox *m_root; // at most 100 characters typed, any length set
    QPushButton *m_browse;
    QPushButton *m_ok;
    QPushButton *m_cancel;
    FolderPicker m_folderPicker;
};
