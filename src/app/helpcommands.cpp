/*
 * Makes the Help menu's five items on the window and shows what each names: the help file and
 * release notes come from the data directory, the licence and mailing-list texts go to the info
 * window it is given, and the About box runs modal over the window. When the About box closes, it
 * enables the main window again.
 */
#include "helpcommands.h"
#include "commanditem.h"
#include "mainwindowtitle.h"

#include "core/datafiles.h"
#include "core/helptexts.h"
#include "document/preferences.h"
#include "platform/dialogs.h"
#include "platform/modal.h"

HelpCommands::HelpCommands(const Preferences &preferences, WindowSlot<InfoWindow> &info, QWidget *window)
    : m_preferences(preferences), m_info(info), m_window(window), m_about([this] {
          auto *about = new AboutWindow(mainWindowTitle());
          // The About box's licence request opens the same text as the Software License item.
          connect(about, &AboutWindow::licenseRequested, this, &HelpCommands::showLicense);
          connect(about, &AboutWindow::closed, this, [this] { m_window->setEnabled(true); });
          return about;
      })
{
    newCommandItem(window, "mnuHelpHelp", tr("&Chromaset Help"), {}, [this] { showHelp(); });
    newCommandItem(window, "mnuHelpSoftwareLicense", tr("&Software License"), {}, [this] { showLicense(); });
    newCommandItem(window, "mnuHelpReleaseNotes", tr("&Release Notes && Version History"), {},
                   [this] { showReleaseNotes(); });
    newCommandItem(window, "mnuHelpMailingList", tr("About the &Mailing List"), {}, [this] { showMailingList(); });
    newCommandItem(window, "mnuHelpAbout", tr("&About"), {}, [this] { showAbout(); });
}

QString HelpCommands::dataFile(const QString &name) const
{
    // The data directory is asked of the preferences on every call, so a changed directory counts
    // at once.
    return dataFilePath(m_preferences.dataDirectory(), name);
}

// Shows the help file, switching the help window to it if it shows another.
void HelpCommands::showHelp()
{
    m_help->display(dataFile(QStringLiteral("help/crs.hlp")));
}

void HelpCommands::showLicense()
{
    m_info->showText(tr("License Information"), licenseText(), m_window);
}

void HelpCommands::showReleaseNotes()
{
    const ReleaseNotes notes = readReleaseNotes(dataFile(QStringLiteral("release.txt")));
    // A failed read shows only its error, never partial notes.
    if (!notes.error.isEmpty()) {
        showMessage(notes.error, MessageButtons::Ok, m_window);
        return;
    }
    m_info->showText(tr("Release Notes"), notes.text, m_window);
}

void HelpCommands::showMailingList()
{
    m_info->showText(tr("CRS Mailing List"), mailingListText(), m_window);
}

void HelpCommands::showAbout()
{
    showModal(&*m_about, m_window);
}
