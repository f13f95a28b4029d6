#include "decoratemainwindow.h"
#include "mainform.h"

#include "core/datafiles.h"
#include "platform/dialogs.h"
#include "platform/modal.h"
#include "platform/surface.h"
#include "platform/twips.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>

PreferencesWindow *MainForm::createPreferencesWindow()
{
    auto *window = new PreferencesWindow(m_preferences, this);
    connect(window, &PreferencesWindow::accepted, this, [this](const SettingsRecord &record) {
        savePreferences(record);
        applySettings();
    });
    connect(window, &PreferencesWindow::cancelled, this, [this] { loadPreferences(); });
    return window;
}

QWidget *MainForm::preferencesMessageOwner()
{
    if (m_preferencesWindow.isLoaded() && m_preferencesWindow->isVisible())
        return &*m_preferencesWindow;
    return isVisible() ? this : nullptr;
}

void MainForm::loadPreferences()
{
    const QString error = m_preferences.load();
    if (!error.isEmpty())
        MsgBox(error, MsgBoxButtons::Ok, preferencesMessageOwner());
}

// The preferences are saved with the window's position.
void MainForm::savePreferences(SettingsRecord record)
{
    record.setWindowPosition(Left(), Top());
    const QString error = m_preferences.save(record);
    if (!error.isEmpty())
        MsgBox(error, MsgBoxButtons::Ok, preferencesMessageOwner());
}

// What OK in the preferences window does, for the preferences as they are now.
void MainForm::saveAndApplyPreferences()
{
    SettingsRecord record = m_preferences.record();
    if (!record.RootDirectory.isEmpty())
        record.RootDirectory = JoinPath(record.RootDirectory, QString());
    savePreferences(record);
    applySettings();
}

// The root becomes the current directory (a root that cannot be is told to the user), the window
// is cleared and decorated again, its height follows "Hide Body Tag", and it switches to classic or
// advanced as the preferences say.
void MainForm::applySettings()
{
    const SettingsRecord &record = m_preferences.record();
    if (!record.RootDirectory.isEmpty() && !QDir::setCurrent(record.RootDirectory)) {
        MsgBox(tr("Invalid Path was specified for root in preferences"), MsgBoxButtons::Ok, preferencesMessageOwner());
    }
    surface()->Cls();
    DecorateMainWindow(*this);
    hideBodyTag();
    const uint8_t classic = MnuDefaultSize->isChecked() ? 1 : 0;
    if (classic != record.StartupClassic)
        MnuDefaultSize_Click();
}

// A position saved on a screen that is gone would put the window out of reach.
void MainForm::applyPositionSettings()
{
    const SettingsRecord &record = m_preferences.record();
    if (!record.RememberPosition)
        return;
    const QPoint corner(Twips::toPixels(record.WindowLeft), Twips::toPixels(record.WindowTop));
    if (QGuiApplication::screenAt(corner + QPoint(8, 8)))
        setPosition(record.WindowLeft, record.WindowTop);
}

void MainForm::hideBodyTag()
{
    setHeight(m_preferences.record().HideTagInAdvanced ? DefaultSize : FullSize);
}

void MainForm::mnuSettings_Click()
{
    ShowModal(&*m_preferencesWindow, this);
}
