#include "copycommands.h"

#include "coloreditor.h"
#include "mainwindow.h"
#include "tagpanel.h"

#include "core/csscolor.h"
#include "core/schemereader.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/previewlabel.h"
#include "tags/pagestyle.h"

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

void CopyCommands::copyStyleForPage()
{
    const Preferences &preferences = m_window.preferences();
    ClipboardSetText(
        PageStyleText(m_window.document(), preferences.styleChoice(), ReadSavedSchemes(preferences.dataDirectory())));
    minimizeAfterCopy();
}

void CopyCommands::pasteScheme()
{
    const SchemeReading reading = ReadScheme(ClipboardText());
    PageDocument &document = m_window.document();
    for (Element element :
         {Element::Text, Element::Link, Element::Vlink, Element::Alink, Element::Hover, Element::BG}) {
        if (const std::optional<Rgb> color = reading.color(element))
            document.setElementColor(element, FormatCssColor(*color, ColorNotation::Hex).mid(1).toUpper());
    }
    if (reading.hover)
        document.setHoverStyle(*reading.hover);
    const QString message = SchemeReadingMessage(reading);
    if (!message.isEmpty())
        MsgBox(message, MsgBoxButtons::Ok, &m_window);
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
        // The button's menu offers the copies only.
        const QList<QAction *> others = {menus.pasteScheme, menus.editSeparator, menus.makeColorSafe,
                                         menus.makeSchemeSafe};
        for (QAction *item : others)
            item->setVisible(false);
        menus.edit->exec(QCursor::pos());
        // The Edit menu of the menu bar is whole again as soon as the button's menu has closed.
        for (QAction *item : others)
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
