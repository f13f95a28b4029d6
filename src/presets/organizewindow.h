#pragma once

#include "core/filestamp.h"
#include "core/recordfile.h"
#include "platform/textbox.h"
#include "platform/twipsgeometry.h"

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QStringList>

#include <functional>

class EntryLines;
class QLabel;
class QListView;
class QPushButton;
class Surface;

// What the two organize windows share: a list of the names of a record file, a preview of the
// selected entry, renaming in place and removing after a question. The file is read by display()
// and written only by Save Changes; until then every change lives in the window, and Cancel or
// the close box drop them all.
class OrganizeWindow : public QDialog
{
    Q_OBJECT

public:
    // Loads the file into the list, selects its first line and shows the window, modally over
    // owner when modal is set. A file that cannot be read is told to the user and the window
    // stays closed. A long file is read on a worker thread: the window opens when it has been read.
    void display(bool modal, QWidget *owner);

    // The index of the last entry (the number of entries minus 1).
    int lastIndex() const { return entryCount() - 1; }

signals:
    // Save Changes wrote the file: the menus made from it are out of date.
    void listChanged();

protected:
    // Sizes in twips: the list at the left, the column right of it holds the name, the preview
    // and the buttons (in one or two columns). The window's own buttons (extraButtons, their
    // captions) follow Edit Name and Remove, above Save Changes and Cancel.
    struct Layout
    {
        int listWidth;
        int columnWidth;
        int previewHeight;
        int buttonColumns;
        QStringList extraButtons = {};
    };

    // The window's file is fileName in dataDirectory.
    OrganizeWindow(const QString &caption, const QString &dataDirectory, const QString &fileName,
                   qsizetype recordLength, const Layout &layout, QWidget *parent);

    // The entries, as the window's record type holds them.
    virtual void setEntries(const QList<QByteArray> &records) = 0;
    virtual int entryCount() const = 0;
    virtual QString entryName(int index) const = 0;
    virtual void setEntryName(int index, const QString &name) = 0;
    virtual void removeEntry(int index) = 0;
    // The records Save Changes writes: those with a name.
    virtual QList<QByteArray> recordsToSave() const = 0;
    // Shows the entry in the preview.
    virtual void showEntry(int index) = 0;
    // What the list shows before an entry's name (a colour for its swatch), or nothing.
    virtual QVariant entryDecoration(int) const { return {}; }
    // add appends count entries at the end; the list shows them.
    void appendEntries(int count, const std::function<void()> &add);

    // Closing the window or Escape drops the changes, as Cancel does.
    void reject() override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // True, after telling the user, while a name is being edited: the name must be confirmed or
    // dropped before the window's own buttons do anything.
    bool refusedWhileEditing();

    Surface *m_client;
    QListView *m_list;
    QPushButton *m_removeButton;
    QList<QPushButton *> m_extraButtons; // as Layout::extraButtons names them
    QWidget *m_preview = nullptr;        // placed by the window's own constructor at previewGeometry()
    QRect previewGeometry() const { return m_previewGeometry; }
    // Draws the sunken borders around the name and the preview.
    void drawBorders();
    // Whether the window opens centred on its owner or where the system puts it.
    bool m_centreOnOwner = true;

protected slots:
    void editName();

private slots:
    void showSelected();
    // Asks first; afterwards no line is selected.
    void removeSelected();
    void saveChanges();
    void cancel();

private:
    // The selected line, or -1.
    int selectedIndex() const;
    // What line row of the list shows in role: the entry's name and decoration.
    QVariant line(int row, int role) const;
    // Enter takes the typed name, Escape drops it.
    // Enter takes the edited name, Escape drops it; true when the editor must not see the key.
    bool editorKeyPress(TypedKey typed);
    void endEditing();
    // The name must be confirmed or dropped before anything else happens.
    void refuseLeavingEditor();
    // Reads the file into the list; an error is told to owner and leaves the list as it was.
    bool readList(QWidget *owner);
    bool takeList(const RecordFile::ReadResult &read, QWidget *owner);
    // Shows the window once its list has been read.
    void showRead(bool modal, QWidget *owner);
    void updateButtons();
    QList<QPushButton *> allButtons() const;

    QLabel *m_name;
    TextBox *m_nameEditor; // lying over m_name while it shows
    QPushButton *m_editNameButton;
    QPushButton *m_saveButton;
    QPushButton *m_cancelButton;
    QString m_dataDirectory;
    QString m_fileName;
    qsizetype m_recordLength;
    QRect m_previewGeometry;
    bool m_editing = false;
    quint64 m_readings = 0;   // the newest display request; an older reading is dropped
    bool m_refilling = false; // the list changes its current line while it is filled or a line removed
    EntryLines *m_lines;      // the list's lines: every change of the entries goes through it
    // The names as the list shows them: as typed, though the record keeps fewer characters.
    QStringList m_names;
    // The file as the list was read from it: another copy of the program may change it meanwhile.
    FileStamp m_stamp;
    TwipsGeometry m_size{this};
};

// The entries of one record type.
template <class Preset> class PresetOrganizeWindow : public OrganizeWindow
{
public:
    // One per line of the list, in the same order.
    const QList<Preset> &entries() const { return m_entries; }

protected:
    using OrganizeWindow::OrganizeWindow;

    void setEntries(const QList<QByteArray> &records) override
    {
        m_entries.clear();
        for (const QByteArray &record : records)
            m_entries.append(Preset::decode(record));
    }
    int entryCount() const override { return int(m_entries.size()); }
    QString entryName(int index) const override { return m_entries[index].name(); }
    void setEntryName(int index, const QString &name) override { m_entries[index].setName(name); }
    void removeEntry(int index) override { m_entries.removeAt(index); }
    QList<QByteArray> recordsToSave() const override
    {
        QList<QByteArray> records;
        for (const Preset &entry : m_entries) {
            if (!entry.name().isEmpty())
                records.append(entry.encode());
        }
        return records;
    }

    QList<Preset> m_entries;
};
