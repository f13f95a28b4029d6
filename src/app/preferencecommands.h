#pragma once

#include "core/settingsrecord.h"
#include "platform/windowslot.h"
#include "window/preferenceswindow.h"

#include <QObject>

class Preferences;
class QMainWindow;
class Surface;
class TwipsGeometry;
class WindowLayout;

// The preferences as they shape the main window: read at start-up and on Cancel, saved with the
// window's position, applied to the window (root directory, decoration, layout), and the
// preferences window itself, which the window's item Preferences shows.
class PreferenceCommands : public QObject
{
    Q_OBJECT

public:
    PreferenceCommands(QMainWindow &window, Surface &surface, Preferences &preferences, TwipsGeometry &geometry,
                       WindowLayout &layout);

    void showPreferences();
    void loadPreferences();
    // What OK in the preferences window does, for the preferences as they are now.
    void saveAndApplyPreferences();
    // The root becomes the current directory (a root that cannot be is told to the user), the
    // window is cleared and decorated again, its height follows "Hide Body Tag", and it switches to
    // classic or advanced as the preferences say.
    void applySettings();
    // Moves the window to the saved position when "Remember Window Position" is set.
    void applyPositionSettings();
    // The window is the classic height while "Hide Body Tag" is set, else the advanced height.
    void hideBodyTag();

private:
    void savePreferences(SettingsRecord record);
    QWidget *messageOwner();

    QMainWindow &m_window;
    Surface &m_surface;
    Preferences &m_preferences;
    TwipsGeometry &m_geometry;
    WindowLayout &m_layout;
    WindowSlot<PreferencesWindow> m_preferencesWindow;
};
