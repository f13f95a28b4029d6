// The Help menu of the main window.
#include "aboutform.h"
#include "core/helptexts.h"
#include "infoform.h"

#include "app/mainform.h"
#include "core/datafiles.h"
#include "platform/datadirectory.h"
#include "platform/dialogs.h"
#include "platform/modal.h"

void MainForm::mnuHelpHelp_Click()
{
    // Show this file, switching the help window to it if it shows another.
    CommonDialog1.HelpFile = DataFilePath(QStringLiteral("help/crs.hlp"));
    CommonDialog1.HelpCommand = 9;
    CommonDialog1.ShowHelp(this);
}

void MainForm::mnuHelpSoftwareLicense_Click()
{
    // The licence text goes into the shared information window's text box, and Display shows it
    // modally over the main window under this caption.
    frmInfo->txtInfo->setText(LicenseText());
    frmInfo->Display(this, QStringLiteral("License Information"));
}

void MainForm::mnuHelpReleaseNotes_Click()
{
    const ReleaseNotes notes = ReadReleaseNotes(DataFilePath(QStringLiteral("release.txt")));
    // A release-notes file that cannot be read yields an error message instead of text, and the
    // information window is then not shown.
    if (!notes.error.isEmpty()) {
        MsgBox(notes.error, MsgBoxButtons::Ok, this);
        return;
    }
    frmInfo->txtInfo->setText(notes.text);
    frmInfo->Display(this, QStringLiteral("Release Notes"));
}

void MainForm::mnuHelpMailingList_Click()
{
    // setMsg fills the same text box as txtInfo->setText, so each Help text replaces the one shown
    // before.
    frmInfo->setMsg(MailingListText());
    frmInfo->Display(this, QStringLiteral("CRS Mailing List"));
}

void MainForm::mnuHelpAbout_Click()
{
    // ShowModal takes a pointer, so the form reference is dereferenced and the form's address is
    // taken.
    ShowModal(&*FrmAbout, this);
}
