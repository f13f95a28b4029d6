#include "copycommands.h"

#include "coloreditor.h"
#include "mainwindow.h"
#include "tagpanel.h"

#include "platform/clipboard.h"
#include "platform/previewlabel.h"

#include <QCursor>
#include <QMenu>

CopyCommands::CopyCommands(MainWindow &window) : m_window(window) {}

void CopyCommands::copyColorCode()
{
    ClipboardSetText(m_window.editor().colorCode());
    minimizeAfterCopy();
}

void CopyCommands::copyBodyTag()
{
    ClipboardSetText(m_window.tagPanel().bodyTag());
    minimizeAfterCopy();
}

void CopyCommands::minimizeAfterCopy()
{
    if (m_window.preferences().record().MinimizeAfterCopy)
        m_window.showMinimized();
}

void CopyCommands::copyButtonPressed()
{
    const MainMenus &menus = m_window.menus();
    if (m_window.preferences().record().ShowCopyMenu) {
        for (QAction *item : {menus.makeColorSafe, menus.makeSchemeSafe, menus.editSeparator})
            item->setVisible(false);
        menus.edit->exec(QCursor::pos());
        // The Edit menu of the menu bar is whole again as soon as the button's menu has closed.
        for (QAction *item : {menus.makeColorSafe, menus.makeSchemeSafe, menus.editSeparator})
            item->setVisible(true);
    } else {
        copyColorCode();
    }
    m_window.preview().page()->setFocus();
}

void CopyCommands::showEditMenu()
{
    m_window.menus().edit->exec(QCursor::pos());
}
