/*
 * Implements the window shared by the organize windows. The constructor lays out, in twips, a list
 * on the left and, in the column to its right, a name label with a hidden editor over it, a
 * preview area and a grid of buttons. The list view reads its lines through EntryLines from
 * m_names, a cache of the entries' names. display reads the record file, on a worker when it is
 * large; takeList replaces the entries, caches their names and selects the first line, and
 * showRead shows the window. While a name is edited the list is disabled and every button handler
 * refuses, until Enter commits the name or Escape drops it.
 */
#include "organizewindow.h"
#include "entrylines.h"

#include "core/recordfile.h"

#include "core/datafiles.h"
#include "platform/background.h"
#include "platform/dialogs.h"
#include "platform/modal.h"
#include "platform/surface.h"
#include "platform/textbox.h"
#include "platform/twips.h"
#include "window/decorations.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QWindow>

namespace {

// Layout in twips.
constexpr int Margin = 120;
constexpr int Gap = 150;
constexpr int NameHeight = 285;
constexpr int ButtonHeight = 375;
// The distance from one button row to the next; with 375-twip buttons this leaves a gap of 75.
constexpr int ButtonStep = 450;
constexpr int GroupGap = 120; // between the editing buttons and Save Changes / Cancel

} // namespace

OrganizeWindow::OrganizeWindow(const QString &caption, const QString &dataDirectory, const QString &fileName,
                               qsizetype recordLength, const Layout &layout, QWidget *parent)
    : QDialog(parent), m_dataDirectory(dataDirectory), m_fileName(fileName), m_recordLength(recordLength)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(caption);
    Twips::useLayoutFont(this);

    // The left edge of the right column; the name, the preview and the buttons share it.
    const int column = Margin + layout.listWidth + Gap;
    const int nameTop = Margin + 15;
    const int previewTop = nameTop + NameHeight + Gap;
    const int buttonsTop = previewTop + layout.previewHeight + 195;
    const int columns = layout.buttonColumns;
    // Both divisions round up. For the schemes window, Edit Name, Remove and Export in 2 columns
    // need (3+1)/2 = 2 rows, and Save Changes and Cancel need 1 row, so rows = 3.
    const int editingRows = int(2 + layout.extraButtons.size() + columns - 1) / columns;
    const int rows = editingRows + (2 + columns - 1) / columns;
    const int clientWidth = column + layout.columnWidth + Margin;
    // The last row has no gap below it, so one ButtonStep minus ButtonHeight is taken off. For
    // schemes, previewTop = 570, buttonsTop = 1995 and the height = 1995 + 1350 − 75 + 120 + 120 =
    // 3510, while the width = 120 + 3600 + 150 + 2790 + 120 = 6780.
    const int clientHeight = buttonsTop + rows * ButtonStep - (ButtonStep - ButtonHeight) + GroupGap + Margin;

    // The borders are drawn on the window itself, under its controls.
    m_client = new Surface(this);
    m_client->setGeometry(0, 0, Twips::toPixels(clientWidth), Twips::toPixels(clientHeight));

    m_list = new QListView(m_client);
    // The model asks for the count and for each line through these callbacks, so it always
    // reflects the current entries.
    m_lines =
        new EntryLines([this] { return entryCount(); }, [this](int row, int role) { return line(row, role); }, m_list);
    m_list->setModel(m_lines);
    m_list->setUniformItemSizes(true);
    // The list is drawn in the tooltip colours.
    QPalette info = m_list->palette();
    info.setColor(QPalette::Base, info.color(QPalette::ToolTipBase));
    info.setColor(QPalette::Text, info.color(QPalette::ToolTipText));
    m_list->setPalette(info);
    Twips::place(m_list, Margin, Margin, layout.listWidth, clientHeight - 2 * Margin);

    m_name = new QLabel(m_client);
    m_name->setObjectName(QStringLiteral("lblPreview"));
    m_name->setIndent(Twips::toPixels(60));
    Twips::place(m_name, column, nameTop, layout.columnWidth, NameHeight);
    m_nameEditor = new TextBox(m_client);
    m_nameEditor->setObjectName(QStringLiteral("txtPreview"));
    m_nameEditor->setFrame(false);
    // The editor takes the label's exact place and covers it when shown.
    m_nameEditor->setGeometry(m_name->geometry());
    m_nameEditor->setAccessibleName(tr("Name"));
    m_nameEditor->hide();
    m_nameEditor->installEventFilter(this);

    m_previewGeometry = QRect(Twips::toPixels(column), Twips::toPixels(previewTop), Twips::toPixels(layout.columnWidth),
                              Twips::toPixels(layout.previewHeight));

    m_editNameButton = new QPushButton(tr("Edit &Name"), m_client);
    m_removeButton = new QPushButton(tr("&Remove"), m_client);
    for (const QString &caption : layout.extraButtons)
        m_extraButtons.append(new QPushButton(caption, m_client));
    m_saveButton = new QPushButton(tr("&Save Changes"), m_client);
    m_cancelButton = new QPushButton(tr("&Cancel"), m_client);
    const QList<QPushButton *> editingButtons = QList<QPushButton *>{m_editNameButton, m_removeButton} + m_extraButtons;
    // For schemes, (2790 − 120) / 2 = 1335 twips per button.
    const int buttonWidth = (layout.columnWidth - (columns - 1) * Margin) / columns;
    const auto placeButton = [&](QPushButton *button, int index, int top) {
        const int left = column + (index % columns) * (buttonWidth + Margin);
        Twips::place(button, left, top + (index / columns) * ButtonStep, buttonWidth, ButtonHeight);
        // No button becomes the dialog's default when it takes focus, so Return does not press
        // one.
        button->setAutoDefault(false);
    };
    for (int i = 0; i < editingButtons.size(); ++i)
        placeButton(editingButtons[i], i, buttonsTop);
    // Save Changes and Cancel always share a row below the editing rows, after the extra GroupGap.
    const int closingTop = buttonsTop + editingRows * ButtonStep + GroupGap;
    placeButton(m_saveButton, 0, closingTop);
    placeButton(m_cancelButton, 1, closingTop);
    m_editNameButton->setObjectName(QStringLiteral("cmdEditName"));
    m_saveButton->setObjectName(QStringLiteral("cmdSaveChanges"));
    m_cancelButton->setObjectName(QStringLiteral("cmdCancel"));

    // While the list is refilled or a line is removed, m_refilling silences this, and the caller
    // then updates once itself.
    connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (!m_refilling)
            showSelected();
    });
    connect(m_editNameButton, &QPushButton::clicked, this, &OrganizeWindow::editName);
    connect(m_removeButton, &QPushButton::clicked, this, &OrganizeWindow::removeSelected);
    connect(m_saveButton, &QPushButton::clicked, this, &OrganizeWindow::saveChanges);
    connect(m_cancelButton, &QPushButton::clicked, this, &OrganizeWindow::cancel);

    // The frame is added so the client area gets its full computed size.
    m_size.setSize(clientWidth + Twips::FrameWidth, clientHeight + Twips::FrameHeight);
}

void OrganizeWindow::drawBorders()
{
    drawSunkenBorder(m_name);
    drawSunkenBorder(m_preview);
}

bool OrganizeWindow::readList(QWidget *owner)
{
    return takeList(RecordFile::read(dataFilePath(m_dataDirectory, m_fileName), m_recordLength, RecordFile::Stamp::Yes),
                    owner);
}

bool OrganizeWindow::takeList(const RecordFile::ReadResult &read, QWidget *owner)
{
    // On a read error the user is told, and the entries and stamp stay as they were.
    if (!read.error.isEmpty()) {
        showMessage(read.error, MessageButtons::Ok, owner);
        return false;
    }
    // Kept so saveChanges can tell whether the file changed after this read.
    m_stamp = read.stamp;
    // Editing ends first because the editor belongs to a line of the old list.
    if (m_editing)
        endEditing();
    {
        const QScopedValueRollback quiet(m_refilling, true);
        m_lines->replaceLines([&] {
            setEntries(read.records);
            m_names.clear();
            for (int i = 0; i <= lastIndex(); ++i)
                m_names.append(entryName(i));
        });
        // Selects the first line while the view is still quiet; showSelected below then fills the
        // preview once.
        m_list->setCurrentIndex(m_lines->index(0));
    }
    // Cleared so no stale name remains when no line is current.
    m_name->clear();
    showSelected();
    m_list->setFocus();
    return true;
}

void OrganizeWindow::display(bool modal, QWidget *owner)
{
    // A long list takes longer than a frame of the screen to read: it is read on a worker and the
    // window opens when it has been read. A newer request drops an older reading.
    constexpr qint64 ReadInBackgroundFrom = 64 * 1024;
    // Each request takes a new number, and a background result whose number is no longer the
    // latest is dropped.
    const quint64 reading = ++m_readings;
    const QString path = dataFilePath(m_dataDirectory, m_fileName);
    // Smaller files, and a missing one, whose size counts as 0, are read right away; a read error
    // is then shown by takeList.
    if (QFileInfo(path).size() < ReadInBackgroundFrom) {
        if (readList(owner))
            showRead(modal, owner);
        return;
    }
    // The worker gets copies of the path and the length, not the window.
    runInBackground(
        this, [path, length = m_recordLength] { return RecordFile::read(path, length, RecordFile::Stamp::Yes); },
        [this, reading, modal, owner = QPointer<QWidget>(owner)](const RecordFile::ReadResult &read) {
            if (reading == m_readings && takeList(read, owner))
                showRead(modal, owner);
        });
}

void OrganizeWindow::showRead(bool modal, QWidget *owner)
{
    // A window that is not modal is only shown, with no placement.
    if (!modal) {
        show();
        return;
    }
    if (m_centreOnOwner || !owner) {
        showModal(this, owner);
        return;
    }
    // Where the system puts a new window, but still in front of its owner.
    winId();
    windowHandle()->setTransientParent(owner->window()->windowHandle());
    // No owner is passed, so the window is not centred; the transient parent still keeps it in
    // front of its owner.
    showModal(this, nullptr);
}

QVariant OrganizeWindow::line(int row, int role) const
{
    // Out-of-range rows yield an empty name through value().
    if (role == Qt::DisplayRole)
        return m_names.value(row);
    if (role == Qt::DecorationRole)
        return entryDecoration(row);
    return {};
}

// first is taken before add runs, so only the names of the new entries are appended to the cache,
// inside appendLines.
void OrganizeWindow::appendEntries(int count, const std::function<void()> &add)
{
    m_lines->appendLines(count, [&] {
        const int first = entryCount();
        add();
        for (int i = first; i <= lastIndex(); ++i)
            m_names.append(entryName(i));
    });
}

int OrganizeWindow::selectedIndex() const
{
    // An invalid current index gives -1.
    return m_list->currentIndex().row();
}

void OrganizeWindow::showSelected()
{
    const int index = selectedIndex();
    // With no current line, the name and the preview keep what they showed.
    if (index >= 0) {
        m_name->setText(m_names.value(index));
        showEntry(index);
    }
    updateButtons();
}

void OrganizeWindow::updateButtons()
{
    const bool selected = selectedIndex() >= 0;
    m_editNameButton->setEnabled(selected);
    m_removeButton->setEnabled(selected);
}

void OrganizeWindow::editName()
{
    // A second click while editing is refused like any other button.
    if (m_editing) {
        refuseLeavingEditor();
        return;
    }
    if (selectedIndex() < 0)
        return;
    m_editing = true;
    // The list is disabled so the selected line cannot change under the editor.
    m_list->setEnabled(false);
    // The buttons take no focus while the editor shows: a click on one is refused by its handler
    // and the editor keeps the focus.
    for (QPushButton *button : allButtons())
        button->setFocusPolicy(Qt::NoFocus);
    m_nameEditor->setText(m_name->text());
    m_nameEditor->show();
    m_nameEditor->raise();
    m_nameEditor->setFocus();
}

bool OrganizeWindow::editorKeyPress(TypedKey typed)
{
    // Return commits the name to the cache and the entry, repaints that line and refreshes the
    // label and the preview.
    if (typed.key == Qt::Key_Return) {
        const int index = selectedIndex();
        if (index >= 0) {
            m_names[index] = m_nameEditor->text();
            setEntryName(index, m_names[index]);
            m_lines->lineChanged(index);
            showSelected();
        }
        endEditing();
        return true;
    }
    if (typed.key == Qt::Key_Escape) {
        endEditing();
        return true;
    }
    // Other keys are passed through to the editor.
    return false;
}

void OrganizeWindow::endEditing()
{
    m_editing = false;
    m_nameEditor->hide();
    // Focus returns to every button, extra ones included.
    for (QPushButton *button : allButtons())
        button->setFocusPolicy(Qt::StrongFocus);
    m_list->setEnabled(true);
    m_list->setFocus();
}

QList<QPushButton *> OrganizeWindow::allButtons() const
{
    return QList<QPushButton *>{m_editNameButton, m_removeButton, m_saveButton, m_cancelButton} + m_extraButtons;
}

// Lets the handlers of subclasses refuse in the same way as those here.
bool OrganizeWindow::refusedWhileEditing()
{
    if (!m_editing)
        return false;
    refuseLeavingEditor();
    return true;
}

void OrganizeWindow::refuseLeavingEditor()
{
    showMessage(tr("Push either <Enter> or <Escape>"), MessageButtons::Ok, this);
    // Editing can end while the message shows, because closing the window clears m_editing.
    if (m_editing)
        m_nameEditor->setFocus();
}

bool OrganizeWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Only the editor's events are watched, and only while editing.
    if (watched != m_nameEditor || !m_editing)
        return false;
    if (event->type() == QEvent::KeyPress) {
        const auto *press = static_cast<QKeyEvent *>(event);
        // Tab would move the focus out of the editor, so it is eaten and refused.
        if (press->key() == Qt::Key_Tab || press->key() == Qt::Key_Backtab) {
            refuseLeavingEditor();
            return true;
        }
        // Return and Escape are eaten once handled; other keys go on to the editor.
        return editorKeyPress(typedCharacter(press));
    } else if (event->type() == QEvent::FocusOut) {
        // Another window taking the focus (a message box, another program) is no leaving.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            reason != Qt::MenuBarFocusReason) {
            // After the focus change has ended, which a message box must not interrupt.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    // Checked again when the call runs, since editing may have ended or the window
                    // may have closed by then.
                    if (m_editing && isVisible())
                        refuseLeavingEditor();
                },
                Qt::QueuedConnection);
        }
    }
    return false;
}

void OrganizeWindow::removeSelected()
{
    if (m_editing) {
        refuseLeavingEditor();
        return;
    }
    const int index = selectedIndex();
    if (index < 0)
        return;
    if (showMessage(tr("Are you sure?"), MessageButtons::YesNo, this) != MessageAnswer::Yes)
        return;
    {
        // No line is selected afterwards; the preview keeps the removed entry until the user
        // selects another.
        const QScopedValueRollback quiet(m_refilling, true);
        // The entry and its cached name are removed together inside removeLine, keeping them in
        // step with the model.
        m_lines->removeLine(index, [&] {
            removeEntry(index);
            m_names.removeAt(index);
        });
        // Cleared while still quiet, so showSelected does not run.
        m_list->selectionModel()->clear();
    }
    // With no line selected, Edit Name and Remove are disabled.
    updateButtons();
    m_list->setFocus();
}

void OrganizeWindow::saveChanges()
{
    if (m_editing) {
        refuseLeavingEditor();
        return;
    }
    const QString path = dataFilePath(m_dataDirectory, m_fileName);
    // Compares the file with the stamp taken when the list was read.
    if (fileChangedSince(path, m_stamp)) {
        // Another copy of the program on this data directory saved the list meanwhile.
        const QString question = tr("%1 was changed by another program since this window read it.\n"
                                    "Save this list over it? No shows the list the file holds now, without the "
                                    "changes made here.")
                                     .arg(m_fileName);
        if (showMessage(question, MessageButtons::YesNo, this) != MessageAnswer::Yes) {
            // Answering No reloads the file, which drops this window's changes and keeps it open.
            readList(this);
            return;
        }
    }
    // The file is replaced as a whole: when that fails the old file stays as it was, and the
    // window stays open with the changes, to save again or cancel.
    const QString error = RecordFile::replace(path, recordsToSave());
    if (!error.isEmpty()) {
        showMessage(tr("The changes were not saved.\n%1").arg(error), MessageButtons::Ok, this);
        return;
    }
    // Emitted only after a successful write.
    emit listChanged();
    // The window is hidden rather than destroyed; the next display reads the file afresh.
    hide();
}

void OrganizeWindow::cancel()
{
    if (m_editing) {
        refuseLeavingEditor();
        return;
    }
    // Hiding drops the changes, because display reloads the file.
    hide();
}

void OrganizeWindow::reject()
{
    // Escape and the dialog's reject path go through cancel, so they are refused during editing
    // too.
    cancel();
}

void OrganizeWindow::closeEvent(QCloseEvent *event)
{
    // Clears the flag so that a queued focus check stops asking once the window closes.
    m_editing = false;
    QDialog::closeEvent(event);
}
