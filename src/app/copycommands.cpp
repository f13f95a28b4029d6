/*
 * Clipboard commands of the main window. The constructor makes the three copy items, which open no
 * history step, and the Paste Scheme item, whose trigger opens one. A copy puts text from the
 * document on the clipboard, shows a notice and may minimize the window. A paste reads the
 * clipboard's text into a SchemeReading, either at once or on a worker thread, then hands it to
 * the document and reports what could not be read.
 */
#include "copycommands.h"
#include "commanditem.h"

#include "core/schemereader.h"
#include "document/pagehistory.h"
#include "platform/background.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/notice.h"
#include "tags/pagestyle.h"

#include "document/pagedocument.h"
#include "document/preferences.h"

#include <QCursor>
#include <QMainWindow>
#include <QMenu>

CopyCommands::CopyCommands(PageDocument &document, PageHistory &history, const Preferences &preferences, QMenu &edit,
                           QWidget &focusAfterCopy, QMainWindow &window)
    : m_document(document), m_history(history), m_preferences(preferences), m_edit(edit),
      m_focusAfterCopy(focusAfterCopy), m_window(window)
{
    // m_copies is the set of items that copyButtonPressed leaves visible when it opens the Edit
    // menu from the Copy button.
    m_copies = {newCommandItem(&window, "MnuCopy", tr("&Copy Color Code to Clipboard"),
                               QKeySequence(Qt::CTRL | Qt::Key_C), [this] { copyColorCode(); }),
                newCommandItem(&window, "MnuCopyBodyTag", tr("Copy &Body tag to Clipboard"),
                               QKeySequence(Qt::CTRL | Qt::Key_B), [this] { copyBodyTag(); }),
                newCommandItem(&window, "mnuCopyStyleForPage", tr("Copy &Style for Page"),
                               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), [this] { copyStyleForPage(); })};
    m_pasteItem = newCommandItem(&window, history, "mnuPasteScheme", tr("&Paste Scheme"),
                                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V), [this] { pasteScheme(); });
}

void CopyCommands::copyColorCode()
{
    const QString code = m_document.colorCode();
    clipboardSetText(code);
    showNotice(&m_window, tr("Copied %1").arg(code));
    minimizeAfterCopy();
}

void CopyCommands::copyBodyTag()
{
    clipboardSetText(m_document.bodyTag());
    showNotice(&m_window, tr("Copied the body tag"));
    minimizeAfterCopy();
}

void CopyCommands::copyStyleForPage()
{
    const Preferences &preferences = m_preferences;
    const StyleChoice choice = preferences.styleChoice();
    // schemes.crs is read only for a dark variant.
    const QList<NamedScheme> saved =
        choice.darkScheme.isEmpty() ? QList<NamedScheme>() : readSavedSchemes(preferences.dataDirectory());
    clipboardSetText(pageStyleText(m_document, choice, saved));
    showNotice(&m_window, tr("Copied the style for the page"));
    minimizeAfterCopy();
}

void CopyCommands::pasteScheme()
{
    // Text this long takes the reader longer than a frame of the screen.
    constexpr qsizetype ReadInBackgroundFrom = 64 * 1024;
    const QString text = clipboardText();
    // Each paste takes the next number; a background reading carries its own number and is applied
    // only while that number is still the newest.
    const quint64 paste = ++m_pastes;
    // Text past the reader's limit is refused at once, without being read.
    if (text.size() < ReadInBackgroundFrom || text.size() > MaxSchemeTextLength) {
        applyPastedScheme(readScheme(text));
        return;
    }
    runInBackground(
        this, [text] { return readScheme(text); },
        [this, paste](const SchemeReading &reading) {
            if (paste != m_pastes)
                return;
            // The item's own step ended when its trigger returned, so this later change opens a
            // step of its own under the same name and stays one undo step.
            PageHistory::Step step(m_history, commandStepName(m_pasteItem));
            applyPastedScheme(reading);
        });
}

void CopyCommands::applyPastedScheme(const SchemeReading &reading)
{
    m_document.applyReading(reading);
    const QString message = schemeReadingMessage(reading);
    if (!message.isEmpty())
        showMessage(message, MessageButtons::Ok, &m_window);
}

void CopyCommands::minimizeAfterCopy()
{
    if (m_preferences.record().minimizeAfterCopy)
        m_window.showMinimized();
}

void CopyCommands::copyButtonPressed()
{
    if (m_preferences.record().showCopyMenu) {
        // The button's menu offers the copies only.
        QList<QAction *> others;
        // Only items visible now are hidden and later shown again, so an item that was already
        // hidden stays hidden.
        for (QAction *item : m_edit.actions()) {
            if (!m_copies.contains(item) && item->isVisible())
                others.append(item);
        }
        for (QAction *item : others)
            item->setVisible(false);
        // exec blocks until the menu closes, so the hidden items are restored only after that.
        m_edit.exec(QCursor::pos());
        // The Edit menu of the menu bar is whole again as soon as the button's menu has closed.
        for (QAction *item : others)
            item->setVisible(true);
    } else {
        copyColorCode();
    }
    m_focusAfterCopy.setFocus();
}

void CopyCommands::showEditMenu()
{
    m_edit.exec(QCursor::pos());
}
