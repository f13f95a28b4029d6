#include "tags/styletag.h"

#include "coloreditor.h"
#include "mainform.h"
#include "platform/clipboard.h"
#include "platform/previewlabel.h"
#include "platform/textbox.h"

#include <QCursor>
#include <QLabel>
#include <QMenu>

void MainForm::ShowColorsMenu(int button)
{
    if (button == 2 && mnuColors->menuAction()->isEnabled())
        mnuColors->exec(QCursor::pos());
}

void MainForm::MnuCopy_Click()
{
    ClipboardSetText(m_editor->colorCode());
    MinimizeAfterCopy();
}

void MainForm::MnuCopyBodyTag_Click()
{
    ClipboardSetText(TxtBodyTag->Text());
    MinimizeAfterCopy();
}

void MainForm::MinimizeAfterCopy()
{
    if (m_preferences.record().MinimizeAfterCopy)
        showMinimized();
}

// With the copy menu chosen in the preferences the button offers the two copies, else it copies
// the colour code at once.
void MainForm::CmdCopytoClipBrd_Click()
{
    if (m_preferences.record().ShowCopyMenu) {
        for (QAction *item : {mnuMakeSafeColor, mnuMakeSchemeSafe, line8})
            item->setVisible(false);
        MnuEdit->exec(QCursor::pos());
        // The Edit menu of the menu bar is whole again as soon as the button's menu has closed.
        for (QAction *item : {mnuMakeSafeColor, mnuMakeSchemeSafe, line8})
            item->setVisible(true);
    } else {
        MnuCopy_Click();
    }
    PicBG->setFocus();
}

void MainForm::lblBorder_MouseDown(int button)
{
    if (button == 2)
        MnuEdit->exec(QCursor::pos());
}

void MainForm::mnuStyleTag_Click()
{
    showStyleTag(m_document, *m_info, this);
}
