/*
 * Loads a picture as the page's background, from the file dialog or from a drop, or removes it.
 * Both loading routes read the file with loadPicture and, only for a non-null image, hand it to
 * showBackgroundPicture. That method stores the picture and its path in the document, refreshes
 * the page while keeping the background's selection and colour field, and warns when the default
 * setting cannot hold the file.
 */
#include "picturecommands.h"
#include "commanditem.h"

#include "coloreditor.h"
#include "defaultsetting.h"

#include "document/pagedocument.h"
#include "document/preferences.h"
#include "pictures/picturefilter.h"
#include "pictures/pictureloader.h"
#include "platform/dialogs.h"

PictureCommands::PictureCommands(PageDocument &document, PageHistory &history, ColorEditor &editor,
                                 const Preferences &preferences, QWidget *window)
    : m_document(document), m_editor(editor), m_preferences(preferences), m_window(window)
{
    newCommandItem(window, history, "MnuOpenPicture", tr("Get &Background Picture"), {}, [this] { openPicture(); });
    newCommandItem(window, history, "MnuCancelPicture", tr("&Cancel Picture"), {}, [this] { cancelPicture(); });
}

void PictureCommands::openPicture()
{
    // The dialog opens at the preferences' root directory.
    const QString chosen = chooseFileToOpen(tr("Open Picture File"), m_preferences.record().rootDirectory,
                                            pictureFileFilter(), PictureFilterIndex, m_window);
    // An empty path (no file chosen) ends the command with nothing changed.
    if (chosen.isEmpty())
        return;
    const QImage picture = loadPicture(chosen);
    // A null image ends the command silently, unlike dropPicture, which tells the user.
    if (!picture.isNull())
        showBackgroundPicture(chosen, picture);
}

void PictureCommands::dropPicture(const QList<QUrl> &files)
{
    // Only the first URL counts, and only when it names a local file; an empty list or a non-local
    // URL gives an empty name.
    const QString file = files.isEmpty() || !files.first().isLocalFile() ? QString() : files.first().toLocalFile();
    // An empty name skips loading, so the null image below reports it as an invalid picture.
    const QImage picture = file.isEmpty() ? QImage() : loadPicture(file);
    if (picture.isNull()) {
        showMessage(tr("invalid Picture File"), MessageButtons::Ok, m_window);
        return;
    }
    showBackgroundPicture(file, picture);
}

void PictureCommands::showBackgroundPicture(const QString &file, const QImage &picture)
{
    m_document.setPicture(file, picture);
    // The body tag gets the picture: the refresh runs with nothing selected, then the background
    // is selected again, which leaves the colour field empty; it shows the background's code again.
    if (m_document.selectedElement() == Element::BG) {
        m_document.clearSelection();
        m_document.refresh();
        m_document.select(Element::BG);
        // right(6) keeps the six digits of the tag, for example "FF8800" from "#FF8800".
        m_editor.showHexCode(m_document.scheme().bg.tag.right(6));
    } else {
        m_document.refresh();
    }
    // Told at once, not at the save that would have written another file's name.
    if (!defaultSettingCanHoldPicture(file)) {
        showMessage(tr("The picture is shown, but %1 Save as Default Setting is refused while it is shown.")
                        .arg(pictureNotHeldReason(file)),
                    MessageButtons::Ok, m_window);
    }
}

void PictureCommands::cancelPicture()
{
    m_document.clearPicture();
    // The picture disappears from the page only after this refresh redraws it.
    m_document.refresh();
}
