#include "copycommands.h"

#include "coloreditor.h"
#include "mainmenus.h"
#include "mainwindowparts.h"
#include "pagepreview.h"
#include "tagpanel.h"

#include "core/csscolor.h"
#include "core/schemereader.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/previewlabel.h"
#include "tags/pagestyle.h"

#include "document/pagedocument.h"
#include "document/preferences.h"

#include <QCursor>
#include <QMainWindow>
#include <QMenu>

CopyCommands::CopyCommands(const MainWindowParts &parts) : m_parts(parts) {}

void CopyCommands::copyColorCode()
{
    ClipboardSetText(m_parts.document->colorCode());
    minimizeAfterCopy();
}

void CopyCommands::copyBodyTag()
{
    ClipboardSetText(m_parts.document->bodyTag());
    minimizeAfterCopy();
}

void CopyCommands::copyStyleForPage()
{
    const Preferences &preferences = *m_parts.preferences;
    const StyleChoice choice = preferences.styleChoice();
    // schemes.crs is read only for a dark variant.
    const QList<NamedScheme> saved =
        choice.darkScheme.isEmpty() ? QList<NamedScheme>() : ReadSavedSchemes(preferences.dataDirectory());
    ClipboardSetText(PageStyleText(*m_parts.document, choice, saved));
    minimizeAfterCopy();
}

void CopyCommands::pasteScheme()
{
    const SchemeReading reading = ReadScheme(ClipboardText());
    PageDocument &document = *m_parts.document;
    for (Element element :
         {Element::Text, Element::Link, Element::Vlink, Element::Alink, Element::Hover, Element::BG}) {
        if (const std::optional<Rgb> color = reading.color(element))
            document.setElementColor(element, HexDigits(*color));
    }
    if (reading.hover)
        document.setHoverStyle(*reading.hover);
    const QString message = SchemeReadingMessage(reading);
    if (!message.isEmpty())
        MsgBox(message, MsgBoxButtons::Ok, m_parts.window);
}

void CopyCommands::minimizeAfterCopy()
{
    if (m_parts.preferences->record().MinimizeAfterCopy)
        m_parts.window->showMinimized();
}

void CopyCommands::copyButtonPressed()
{
    const MainMenus &menus = *m_parts.menus;
    if (m_parts.preferences->record().ShowCopyMenu) {
        // The button's menu offers the copies only.
        QList<QAction *> others;
        for (QAction *item : menus.edit->actions()) {
            if (item != menus.copyColorCode && item != menus.copyBodyTag && item != menus.copyStyleForPage &&
                item->isVisible())
                others.append(item);
        }
        for (QAction *item : others)
            item->setVisible(false);
        menus.edit->exec(QCursor::pos());
        // The Edit menu of the menu bar is whole again as soon as the button's menu has closed.
        for (QAction *item : others)
            item->setVisible(true);
    } else {
        copyColorCode();
    }
    m_parts.preview->page()->setFocus();
}

void CopyCommands::showEditMenu()
{
    m_parts.menus->edit->exec(QCursor::pos());
}
