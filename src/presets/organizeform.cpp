/*
 * Builds and runs the shared window that organizes a file of fixed-length records. The layout is
 * computed in twips from the subclass's Layout. The records are read anew on each Display. Names
 * are edited in a borderless text box laid over the name label. While an edit runs, every button,
 * every Tab and every focus loss within the window is refused until Enter or Escape ends it. Save
 * Changes replaces the file with the subclass's records and rebuilds its menu. Cancel, Escape and
 * the close box hide the window without writing. Subclasses supply the entries, the preview box
 * and what selecting an entry shows.
 */
#include "organizeform.h"
#include "core/recordfile.h"

#include "core/datafiles.h"
#include "platform/datadirectory.h"
#include "platform/dialogs.h"
#include "platform/modal.h"
#include "platform/surface.h"
#include "platform/textbox.h"
#include "platform/twips.h"
#include "window/decorations.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QWindow>

namespace {

// Layout in twips.
constexpr int Margin = 120;
constexpr int Gap = 150;
constexpr int NameHeight = 285;
constexpr int ButtonHeight = 375;
constexpr int ButtonStep = 450;
constexpr int GroupGap = 120; // between the editing buttons and Save Changes / Cancel

} // namespace

OrganizeForm::OrganizeForm(const QString &caption, const QString &fileName, qsizetype recordLength,
                           const Layout &layout)
    : m_fileName(fileName), m_recordLength(recordLength)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(caption);
    QFont font = this->font();
    font.setPointSize(8);
    setFont(font);

    // The right column starts after the list. With a list 2520 twips wide, it begins at
    // 120+2520+150 = 2790.
    const int column = Margin + layout.listWidth + Gap;
    const int nameTop = Margin + 15;
    const int previewTop = nameTop + NameHeight + Gap;
    const int buttonsTop = previewTop + layout.previewHeight + 195;
    // With one column the four buttons take four rows; with two columns they take two.
    const int rows = 4 / layout.buttonColumns;
    const int clientWidth = column + layout.columnWidth + Margin;
    // The last row ends ButtonHeight below its top, not a full step. For example, four rows end
    // 4*450-75 = 1725 twips below buttonsTop, followed by the group gap and the margin.
    const int clientHeight = buttonsTop + rows * ButtonStep - (ButtonStep - ButtonHeight) + GroupGap + Margin;

    // The borders are drawn on the window itself, under its controls.
    client = new Surface(this);
    client->setGeometry(0, 0, Twips::toPixels(clientWidth), Twips::toPixels(clientHeight));

    list = new QListWidget(client);
    // The list takes the palette's tooltip colours for its background and its text.
    QPalette info = list->palette();
    info.setColor(QPalette::Base, info.color(QPalette::ToolTipBase));
    info.setColor(QPalette::Text, info.color(QPalette::ToolTipText));
    list->setPalette(info);
    Twips::place(list, Margin, Margin, layout.listWidth, clientHeight - 2 * Margin);

    lblPreview = new QLabel(client);
    lblPreview->setObjectName(QStringLiteral("lblPreview"));
    lblPreview->setIndent(Twips::toPixels(60));
    Twips::place(lblPreview, column, nameTop, layout.columnWidth, NameHeight);
    txtPreview = new TextBox(client);
    txtPreview->setObjectName(QStringLiteral("txtPreview"));
    txtPreview->setFrame(false);
    // The editor covers the name label exactly, so the name seems to be edited in place.
    txtPreview->setGeometry(lblPreview->geometry());
    txtPreview->setAccessibleName(QStringLiteral("Name"));
    txtPreview->hide();
    // The handler passes each typed key's code to txtPreview_KeyPress. The filter installed next
    // watches for Tab and focus loss.
    txtPreview->setKeyPressHandler([this](int &keyAscii) { txtPreview_KeyPress(keyAscii); });
    txtPreview->installEventFilter(this);

    // Kept in pixels for subclasses, which place their preview through previewGeometry().
    m_previewGeometry = QRect(Twips::toPixels(column), Twips::toPixels(previewTop), Twips::toPixels(layout.columnWidth),
                              Twips::toPixels(layout.previewHeight));

    cmdEditName = new QPushButton(QStringLiteral("Edit &Name"), client);
    cmdRemove = new QPushButton(QStringLiteral("&Remove"), client);
    cmdSaveChanges = new QPushButton(QStringLiteral("&Save Changes"), client);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), client);
    QPushButton *const buttons[] = {cmdEditName, cmdRemove, cmdSaveChanges, cmdCancel};
    // The buttons share the column width less the margins between them. For example, a 1995-twip
    // column split into two gives (1995-120)/2 = 937.
    const int buttonWidth = (layout.columnWidth - (layout.buttonColumns - 1) * Margin) / layout.buttonColumns;
    for (int i = 0; i < 4; ++i) {
        const int row = i / layout.buttonColumns;
        const int left = column + (i % layout.buttonColumns) * (buttonWidth + Margin);
        // Save Changes and Cancel (i >= 2) sit GroupGap lower than their row.
        Twips::place(buttons[i], left, buttonsTop + row * ButtonStep + (i >= 2 ? GroupGap : 0), buttonWidth,
                     ButtonHeight);
        // Without autoDefault, a button that has the focus does not become the dialog's default
        // for Enter.
        buttons[i]->setAutoDefault(false);
    }
    cmdEditName->setObjectName(QStringLiteral("cmdEditName"));
    cmdSaveChanges->setObjectName(QStringLiteral("cmdSaveChanges"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    // currentRowChanged also fires while rows are added or taken away. Display and cmdRemove_Click
    // block it with QSignalBlocker during those changes.
    connect(list, &QListWidget::currentRowChanged, this, [this] { lstClick(); });
    connect(cmdEditName, &QPushButton::clicked, this, [this] { cmdEditName_Click(); });
    connect(cmdRemove, &QPushButton::clicked, this, [this] { cmdRemove_Click(); });
    connect(cmdSaveChanges, &QPushButton::clicked, this, [this] { cmdSaveChanges_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    // The outer size adds the frame to the client size, and the window is fixed at that size.
    m_size.setSize(clientWidth + Twips::FrameWidth, clientHeight + Twips::FrameHeight);
}

// Subclasses call this once preview is set; it draws a border around the name label and around the
// preview.
void OrganizeForm::drawBorders()
{
    DrawSunkenBorder(lblPreview);
    DrawSunkenBorder(preview);
}

void OrganizeForm::Display(bool modal, QWidget *owner)
{
    // Reading anew on each Display drops any unsaved changes from an earlier showing. A read error
    // is reported, and the window is not shown.
    const RecordFile::ReadResult read = RecordFile::read(DataFilePath(m_fileName), m_recordLength);
    if (!read.error.isEmpty()) {
        MsgBox(read.error, MsgBoxButtons::Ok, owner);
        return;
    }
    // An unfinished edit is ended so that its editor does not stay over the new entries.
    if (m_editing)
        endEditing();
    {
        // Blocked while the list is filled, so lstClick runs only once, explicitly, after the list
        // is complete.
        const QSignalBlocker quiet(list);
        list->clear();
        setEntries(read.records);
        // LastIndex() is inclusive. An empty file adds no lines, setCurrentRow(0) then selects
        // nothing, and lstClick disables the buttons.
        for (int i = 0; i <= LastIndex(); ++i)
            list->addItem(entryName(i));
        list->setCurrentRow(0);
    }
    // Cleared first, so an empty list shows no name left over from before.
    lblPreview->clear();
    lstClick();
    list->setFocus();

    if (!modal) {
        show();
        return;
    }
    if (centreOnOwner || !owner) {
        ShowModal(this, owner);
        return;
    }
    // Where the system puts a new window, but still in front of its owner.
    winId();
    // The winId() call just above creates the native window, so windowHandle() is not null here.
    windowHandle()->setTransientParent(owner->window()->windowHandle());
    ShowModal(this, nullptr);
}

int OrganizeForm::selectedIndex() const
{
    // -1 when no line is current.
    return list->currentRow();
}

void OrganizeForm::lstClick()
{
    const int index = selectedIndex();
    // With nothing selected, the label and the preview keep what they showed before.
    if (index >= 0) {
        lblPreview->setText(list->item(index)->text());
        showEntry(index);
    }
    updateButtons();
}

void OrganizeForm::updateButtons()
{
    const bool selected = selectedIndex() >= 0;
    cmdEditName->setEnabled(selected);
    cmdRemove->setEnabled(selected);
}

void OrganizeForm::cmdEditName_Click()
{
    if (m_editing) {
        refuseLeavingEditor();
        return;
    }
    if (selectedIndex() < 0)
        return;
    m_editing = true;
    // The list is disabled so the selection, and with it the entry that receives the name, cannot
    // change during the edit.
    list->setEnabled(false);
    // The buttons take no focus while the editor shows: a click on one is refused by its handler
    // and the editor keeps the focus.
    for (QPushButton *button : {cmdEditName, cmdRemove, cmdSaveChanges, cmdCancel})
        button->setFocusPolicy(Qt::NoFocus);
    // The editor starts from the label's text, which is the text of the current list line.
    txtPreview->setText(lblPreview->text());
    txtPreview->show();
    txtPreview->raise();
    txtPreview->setFocus();
}

void OrganizeForm::txtPreview_KeyPress(int &keyAscii)
{
    // 13 is the carriage return sent by Enter and 27 is Escape; other keys are left to the editor.
    if (keyAscii == 13) {
        keyAscii = 0;
        const int index = selectedIndex();
        if (index >= 0) {
            const QString name = txtPreview->text();
            list->item(index)->setText(name);
            // The list line, the entry and, through lstClick, the label all take the new name. An
            // empty name is stored too.
            setEntryName(index, name);
            lstClick();
        }
        endEditing();
    } else if (keyAscii == 27) {
        keyAscii = 0;
        // Escape ends the edit without changing the entry.
        endEditing();
    }
}

void OrganizeForm::endEditing()
{
    m_editing = false;
    txtPreview->hide();
    for (QPushButton *button : {cmdEditName, cmdRemove, cmdSaveChanges, cmdCancel})
        button->setFocusPolicy(Qt::StrongFocus);
    // The list is enabled before it takes the focus, because a disabled widget cannot take it.
    list->setEnabled(true);
    list->setFocus();
}

void OrganizeForm::refuseLeavingEditor()
{
    MsgBox(QStringLiteral("Push either <Enter> or <Escape>"), MsgBoxButtons::Ok, this);
    // The message box may have taken the focus, so the focus goes back to the editor while the
    // edit still runs.
    if (m_editing)
        txtPreview->setFocus();
}

bool OrganizeForm::eventFilter(QObject *watched, QEvent *event)
{
    // Only the editor is watched, and only during an edit. Returning false lets every other event
    // through.
    if (watched != txtPreview || !m_editing)
        return false;
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Tab and Shift+Tab are swallowed so that the focus cannot move on to another control.
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            refuseLeavingEditor();
            return true;
        }
    } else if (event->type() == QEvent::FocusOut) {
        // Another window taking the focus (a message box, another program) is no leaving.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // Only a focus move within this window counts as leaving the editor.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            reason != Qt::MenuBarFocusReason) {
            // After the focus change has ended, which a message box must not interrupt.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    // By the time the queued call runs, the edit may have ended or the window may
                    // be gone; in that case nothing is shown.
                    if (m_editing && isVisible())
                        refuseLeavingEditor();
                },
                Qt::QueuedConnection);
        }
    }
    // The event is never consumed: the focus still leaves, and the message then sends it back.
    return false;
}

void OrganizeForm::cmdRemove_Click()
{
    if (m_editing) {
        refuseLeavingEditor();
        return;
    }
    const int index = selectedIndex();
    if (index < 0)
        return;
    if (MsgBox(QStringLiteral("Are you sure?"), MsgBoxButtons::YesNo, this) != MsgBoxResult::Yes)
        return;
    // The entry is removed before its line, so entries and list lines stay matched index for
    // index.
    removeEntry(index);
    {
        // No line is selected afterwards; the preview keeps the removed entry until the user
        // selects another.
        const QSignalBlocker quiet(list);
        delete list->takeItem(index);
        list->setCurrentRow(-1);
        list->clearSelection();
    }
    // Nothing is selected now, so Edit Name and Remove are turned off.
    updateButtons();
    list->setFocus();
}

void OrganizeForm::cmdSaveChanges_Click()
{
    if (m_editing) {
        refuseLeavingEditor();
        return;
    }
    // The file is replaced as a whole: when that fails the old file stays as it was, and the
    // window stays open with the changes, to save again or cancel.
    const QString error = RecordFile::replace(DataFilePath(m_fileName), recordsToSave());
    // On failure the window stays open and the menu is not rebuilt.
    if (!error.isEmpty()) {
        MsgBox(QStringLiteral("The changes were not saved.\n%1").arg(error), MsgBoxButtons::Ok, this);
        return;
    }
    // The menu is rebuilt from the file just written, before the window hides.
    rebuildMenu();
    hide();
}

void OrganizeForm::cmdCancel_Click()
{
    if (m_editing) {
        refuseLeavingEditor();
        return;
    }
    hide();
}

void OrganizeForm::reject()
{
    // QDialog calls reject for Escape, so Escape goes through Cancel and is refused during an edit
    // just as the button is.
    cmdCancel_Click();
}

void OrganizeForm::closeEvent(QCloseEvent *event)
{
    // Cleared before QDialog::closeEvent, which calls reject(). The close box then hides the
    // window through Cancel instead of being refused in the middle of an edit.
    m_editing = false;
    QDialog::closeEvent(event);
}
