/*
 * Connects the stored preferences to the main window. The Preferences item (F4) shows the
 * preferences window modally. Its OK saves the record, after adding the window's position and
 * checking whether the file changed on disk, and then applies the settings. Its Cancel reads the
 * file again. applySettings checks the root, redecorates the window and sets its height and
 * layout. applyPositionSettings moves the window only when a screen lies under the saved corner.
 * Messages go to whichever of the two windows is visible.
 */
#include "preferencecommands.h"
#include "commanditem.h"

#include "windowlayout.h"

#include "core/datafiles.h"
#include "document/preferences.h"
#include "platform/dialogs.h"
#include "platform/modal.h"
#include "platform/surface.h"
#include "platform/twips.h"
#include "platform/twipsgeometry.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>

PreferenceCommands::PreferenceCommands(QMainWindow &window, Surface &surface, Preferences &preferences,
                                       TwipsGeometry &geometry, WindowLayout &layout)
    : m_window(window), m_surface(surface), m_preferences(preferences), m_geometry(geometry), m_layout(layout),
      m_preferencesWindow([this] {
          // The slot calls this function to build the preferences window; messageOwner checks
          // isLoaded so it never builds it.
          auto *preferences = new PreferencesWindow(m_preferences, &m_window);
          connect(preferences, &PreferencesWindow::accepted, this, [this](const SettingsRecord &record) {
              savePreferences(record);
              // Saving comes first; applySettings reads m_preferences.record(), not the accepted
              // record.
              applySettings();
          });
          // Cancel discards the edits by reading the file again.
          connect(preferences, &PreferencesWindow::cancelled, this, &PreferenceCommands::loadPreferences);
          return preferences;
      })
{
    newCommandItem(&window, "mnuSettings", tr("&Preferences"), QKeySequence(Qt::Key_F4), [this] { showPreferences(); });
}

void PreferenceCommands::showPreferences()
{
    showModal(&*m_preferencesWindow, &m_window);
}

QWidget *PreferenceCommands::messageOwner()
{
    // isLoaded is tested first so that asking for an owner does not create the preferences window.
    if (m_preferencesWindow.isLoaded() && m_preferencesWindow->isVisible())
        return &*m_preferencesWindow;
    // With neither window visible, messages have no owner.
    return m_window.isVisible() ? &m_window : nullptr;
}

void PreferenceCommands::loadPreferences()
{
    const QString error = m_preferences.load();
    if (!error.isEmpty())
        showMessage(error, MessageButtons::Ok, messageOwner());
}

// The preferences are saved with the window's position.
void PreferenceCommands::savePreferences(SettingsRecord record)
{
    // The record is a copy, so adding the position leaves the caller's record unchanged.
    record.setWindowPosition(m_geometry.left(), m_geometry.top());
    if (m_preferences.fileChangedSinceRead()) {
        // Another copy of the program on this data directory saved its preferences meanwhile.
        const MessageAnswer answer = showMessage(
            tr("settings.crs was changed by another program since Chromaset read it.\n"
               "Save these preferences over it? No reads the file again, and these preferences are not saved."),
            MessageButtons::YesNo, messageOwner());
        // Any answer but Yes reloads the file and saves nothing.
        if (answer != MessageAnswer::Yes) {
            loadPreferences();
            return;
        }
    }
    const QString error = m_preferences.save(record);
    if (!error.isEmpty())
        showMessage(error, MessageButtons::Ok, messageOwner());
}

void PreferenceCommands::saveAndApplyPreferences()
{
    SettingsRecord record = m_preferences.record();
    // The root is rewritten by joinPath with an empty name before saving; an empty root stays
    // empty.
    if (!record.rootDirectory.isEmpty())
        record.rootDirectory = joinPath(record.rootDirectory, QString());
    savePreferences(record);
    applySettings();
}

void PreferenceCommands::applySettings()
{
    const SettingsRecord &record = m_preferences.record();
    // The root is where the picture dialogs start; the program's working folder stays as it was.
    if (!record.rootDirectory.isEmpty() && !QFileInfo(record.rootDirectory).isDir())
        showMessage(tr("Invalid Path was specified for root in preferences"), MessageButtons::Ok, messageOwner());
    // The surface is cleared before decorate and the height change.
    m_surface.clear();
    m_layout.decorate();
    hideBodyTag();
    // The current layout becomes 0 or 1 to match startupClassic; for example, classic now (1) with
    // 0 saved toggles once, to advanced.
    const uint8_t classic = m_layout.isClassic() ? 1 : 0;
    if (classic != record.startupClassic)
        m_layout.toggleClassic();
}

// A position saved on a screen that is gone would put the window out of reach.
void PreferenceCommands::applyPositionSettings()
{
    const SettingsRecord &record = m_preferences.record();
    if (!record.rememberPosition)
        return;
    // The saved corner is in twips and screenAt takes pixels, so both coordinates are converted.
    const QPoint corner(Twips::toPixels(record.windowLeft), Twips::toPixels(record.windowTop));
    // The test uses the point 8 pixels right of and below the corner. With no screen there, the
    // window stays where it is.
    if (QGuiApplication::screenAt(corner + QPoint(8, 8)))
        m_geometry.move(record.windowLeft, record.windowTop);
}

void PreferenceCommands::hideBodyTag()
{
    // Only the height changes; the width stays the current outer width.
    m_layout.setSizeInTwips(m_geometry.outerWidth(), m_preferences.record().hideTagInAdvanced
                                                         ? m_layout.classicHeight()
                                                         : m_layout.advancedHeight());
}
