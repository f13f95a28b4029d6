// The Help menu of the main window.
#include "core/helptexts.h"
#include "help/aboutwindow.h"
#include "help/infowindow.h"

#include "core/datafiles.h"
#include "mainform.h"
#include "platform/dialogs.h"
#include "platform/modal.h"

void MainForm::mnuHelpHelp_Click()
{
    // Show this file, switching the help window to it if it shows another.
    CommonDialog1.HelpFile = dataFile(QStringLiteral("help/crs.hlp"));
    CommonDialog1.HelpCommand = 9;
    CommonDialog1.ShowHelp(this);
}

void MainForm::mnuHelpSoftwareLicense_Click()
{
    m_info->showText(QStringLiteral("License Information"), LicenseText(), this);
}

void MainForm::mnuHelpReleaseNotes_Click()
{
    const ReleaseNotes notes = ReadReleaseNotes(dataFile(QStringLiteral("release.txt")));
    if (!notes.error.isEmpty()) {
        MsgBox(notes.error, MsgBoxButtons::Ok, this);
        return;
    }
    m_info->showText(QStringLiteral("Release Notes"), notes.text, this);
}

void MainForm::mnuHelpMailingList_Click()
{
    m_info->showText(QStringLiteral("CRS Mailing List"), MailingListText(), this);
}

void MainForm::mnuHelpAbout_Click()
{
    ShowModal(&*m_about, this);
}

AboutWindow *MainForm::newAboutWindow()
{
    auto *about = new AboutWindow(windowTitle());
    connect(about, &AboutWindow::licenseRequested, this, &MainForm::mnuHelpSoftwareLicense_Click);
    connect(about, &AboutWindow::closed, this, [this] { setEnabled(true); });
    return about;
}
