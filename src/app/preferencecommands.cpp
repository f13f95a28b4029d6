#include "preferencecommands.h"

#include "decoratemainwindow.h"
#include "mainwindowparts.h"
#include "windowlayout.h"

#include "core/datafiles.h"
#include "document/preferences.h"
#include "platform/dialogs.h"
#include "platform/modal.h"
#include "platform/surface.h"
#include "platform/twips.h"
#include "platform/twipsgeometry.h"

#include <QDir>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>

PreferenceCommands::PreferenceCommands(const MainWindowParts &parts, WindowLayout &layout)
    : m_parts(parts), m_layout(layout), m_preferencesWindow([this] {
          auto *preferences = new PreferencesWindow(*m_parts.preferences, m_parts.window);
          connect(preferences, &PreferencesWindow::accepted, this, [this](const SettingsRecord &record) {
              savePreferences(record);
              applySettings();
          });
          connect(preferences, &PreferencesWindow::cancelled, this, &PreferenceCommands::loadPreferences);
          return preferences;
      })
{
}

void PreferenceCommands::showPreferences()
{
    ShowModal(&*m_preferencesWindow, m_parts.window);
}

QWidget *PreferenceCommands::messageOwner()
{
    if (m_preferencesWindow.isLoaded() && m_preferencesWindow->isVisible())
        return &*m_preferencesWindow;
    return m_parts.window->isVisible() ? m_parts.window : nullptr;
}

void PreferenceCommands::loadPreferences()
{
    const QString error = m_parts.preferences->load();
    if (!error.isEmpty())
        MsgBox(error, MsgBoxButtons::Ok, messageOwner());
}

// The preferences are saved with the window's position.
void PreferenceCommands::savePreferences(SettingsRecord record)
{
    record.setWindowPosition(m_parts.geometry->left(), m_parts.geometry->top());
    if (m_parts.preferences->fileChangedSinceRead()) {
        // Another copy of the program on this data directory saved its preferences meanwhile.
        const MsgBoxResult answer =
            MsgBox(tr("settings.crs was changed by another program since Chromaset read it.\n"
                      "Save these preferences over it? No reads the file again, and these preferences are not saved."),
                   MsgBoxButtons::YesNo, messageOwner());
        if (answer != MsgBoxResult::Yes) {
            loadPreferences();
            return;
        }
    }
    const QString error = m_parts.preferences->save(record);
    if (!error.isEmpty())
        MsgBox(error, MsgBoxButtons::Ok, messageOwner());
}

void PreferenceCommands::saveAndApplyPreferences()
{
    SettingsRecord record = m_parts.preferences->record();
    if (!record.RootDirectory.isEmpty())
        record.RootDirectory = JoinPath(record.RootDirectory, QString());
    savePreferences(record);
    applySettings();
}

void PreferenceCommands::applySettings()
{
    const SettingsRecord &record = m_parts.preferences->record();
    if (!record.RootDirectory.isEmpty() && !QDir::setCurrent(record.RootDirectory))
        MsgBox(tr("Invalid Path was specified for root in preferences"), MsgBoxButtons::Ok, messageOwner());
    m_parts.surface->clear();
    DecorateMainWindow(m_parts);
    hideBodyTag();
    const uint8_t classic = m_layout.isClassic() ? 1 : 0;
    if (classic != record.StartupClassic)
        m_layout.toggleClassic();
}

// A position saved on a screen that is gone would put the window out of reach.
void PreferenceCommands::applyPositionSettings()
{
    const SettingsRecord &record = m_parts.preferences->record();
    if (!record.RememberPosition)
        return;
    const QPoint corner(Twips::toPixels(record.WindowLeft), Twips::toPixels(record.WindowTop));
    if (QGuiApplication::screenAt(corner + QPoint(8, 8)))
        m_parts.geometry->move(record.WindowLeft, record.WindowTop);
}

void PreferenceCommands::hideBodyTag()
{
    const WindowLayout &layout = m_layout;
    SetWindowSizeInTwips(m_parts, m_parts.geometry->outerWidth(),
                         m_parts.preferences->record().HideTagInAdvanced ? layout.classicHeight()
                                                                         : layout.advancedHeight());
}
