#pragma once

#include "platform/formsize.h"

#include <QByteArray>
#include <QDialog>
#include <QList>

class QLabel;
class QListWidget;
class QPushButton;
class Surface;
class TextBox;

// What the two organize windows share: a list of the names of a record file, a preview of the
// selected entry, renaming in place and removing after a question. The file is read by Display
// and written only by Save Changes; until then every change lives in the window, and Cancel or
// the close box drop them all.
class OrganizeForm : public QDialog
{
public:
    // Loads the file into the list, selects its first line and shows the window, modally over
    // owner when modal is set. A file that cannot be read is told to the user and the window
    // stays closed.
    void Display(bool modal, QWidget *owner);

    // The index of the last entry (the number of entries minus 1).
    int LastIndex() const { return entryCount() - 1; }

    QLabel *lblPreview;
    TextBox *txtPreview; // the name editor, lying over lblPreview while it shows
    QPushButton *cmdEditName;
    QPushButton *cmdSaveChanges;
    QPushButton *cmdCancel;

    void cmdEditName_Click();
    // Asks first; afterwards no line is selected.
    void cmdRemove_Click();
    void cmdSaveChanges_Click();
    void cmdCancel_Click();
    void txtPreview_KeyPress(int &keyAscii);

protected:
    // Sizes in twips: the list at the left, the column right of it holds the name, the preview
    // and the buttons (in one or two columns).
    struct Layout
    {
        int listWidth;
        int columnWidth;
        int previewHeight;
        int buttonColumns;
    };

    OrganizeForm(const QString &caption, const QString &fileName, qsizetype recordLength, const Layout &layout);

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
    // Rebuilds the main window's submenu from the file.
    virtual void rebuildMenu() = 0;

    // The selected line, or -1.
    int selectedIndex() const;
    void lstClick();

    // Closing the window or Escape drops the changes, as Cancel does.
    void reject() override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    Surface *client;
    QListWidget *list;
    QPushButton *cmdRemove;
    QWidget *preview = nullptr; // placed by the window's own constructor at previewGeometry
    QRect previewGeometry() const { return m_previewGeometry; }
    // Draws the sunken borders around the name and the preview.
    void drawBorders();
    // Whether the window opens centred on its owner or where the system puts it.
    bool centreOnOwner = true;

private:
    void endEditing();
    // The name must be confirmed or dropped before anything else happens.
    void refuseLeavingEditor();
    void updateButtons();

    QString m_fileName;
    qsizetype m_recordLength;
    QRect m_previewGeometry;
    bool m_editing = false;
    FormSize m_size{this};
};

// The entries of one record type.
template <class Preset> class PresetOrganizeForm : public OrganizeForm
{
public:
    // One per line of the list, in the same order.
    QList<Preset> Entries;

protected:
    using OrganizeForm::OrganizeForm;

    void setEntries(const QList<QByteArray> &records) override
    {
        Entries.clear();
        for (const QByteArray &record : records)
            Entries.append(Preset::decode(record));
    }
    int entryCount() const override { return int(Entries.size()); }
    QString entryName(int index) const override { return Entries[index].name(); }
    void setEntryName(int index, const QString &name) override { Entries[index].setName(name); }
    void removeEntry(int index) override { Entries.removeAt(index); }
    QList<QByteArray> recordsToSave() const override
    {
        QList<QByteArray> records;
        for (const Preset &entry : Entries) {
            if (!entry.name().isEmpty())
                records.append(entry.encode());
        }
        return records;
    }
};
