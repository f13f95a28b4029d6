#pragma once

#include "help/aboutwindow.h"
#include "help/infowindow.h"
#include "platform/helpwindow.h"
#include "platform/windowslot.h"

#include <QObject>

class Preferences;

// The Help menu's items and what they show: the help file, the licence, the release notes, the
// mailing list and the About box.
class HelpCommands : public QObject
{
    Q_OBJECT

public:
    HelpCommands(const Preferences &preferences, WindowSlot<InfoWindow> &info, QWidget *window);

    void showHelp();
    void showLicense();
    void showReleaseNotes();
    void showMailingList();
    void showAbout();

private:
    QString dataFile(const QString &name) const;

    const Preferences &m_preferences;
    WindowSlot<InfoWindow> &m_info;
    QWidget *m_window;
    WindowSlot<AboutWindow> m_about;
    WindowSlot<HelpWindow> m_help{[this] { return new HelpWindow(m_window); }};
};
