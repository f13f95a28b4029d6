#pragma once

#include "fontchoice.h"

#include "platform/twipsgeometry.h"

#include <QDialog>
#include <QPointer>
#include <QTextEdit>

class PageDocument;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class Surface;

// The font tag as the window shows it: centred, editable; the program replaces it whole.
class FontTagBox : public QTextEdit
{
public:
    explicit FontTagBox(QWidget *parent);

    // Replaces the text unless it is the same, so that an unchanged tag keeps the cursor.
    void setTag(const QString &text);
};

// "Select Font": builds a font tag from faces chosen among the system's fonts, an HTML size and
// the page's text colour, shows a sample, and copies the tag or a font name. The choice is kept in
// fonts.crs; the first chosen face (or the default font, as the user chooses) becomes the
// document's preview face. The window is built when first shown, from the choice read at the
// program's start, and kept between openings; OK applies and saves, the close box discards (the
// next opening reads fonts.crs anew).
class FontsWindow : public QDialog
{
    Q_OBJECT

public:
    // Shows choice and gives the preview its face; OK saves to fonts.crs of dataDirectory; owner:
    // the window its messages and its showing are over.
    FontsWindow(PageDocument &document, const QString &dataDirectory, const FontChoice &choice, QWidget *owner);

    // Shows the window modally over its owner, with the page's current colours, and returns when
    // it is hidden or closed.
    void display();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The close box discards the window; Escape closes it the same way.
    void closeEvent(QCloseEvent *event) override;
    void reject() override { close(); }

private Q_SLOTS:
    void showSize();
    void showInstalledFace();
    void addInstalledFace();
    void showChosenFace();
    void removeChosenFace();
    void moveFaceUp();
    void moveFaceDown();
    void copyFontName();
    void copyFontTag();
    void applyAndSave();

private:
    void drawBorders();
    void fillSizeList();
    // Fills the installed list with the system's font families, in alphabetical order.
    void fillInstalledList();
    // Shows the size, the options and the chosen faces, then applies the preview face and builds
    // the tag.
    void showChoice(const FontChoice &choice);
    void saveChosenFaces();
    void applyPreviewFace();
    // Rebuilds the tag from the chosen faces, the size and the page's text colour.
    void updateTag();
    // Shows a name as the font last clicked; a change gives the sample that font.
    void setFontName(const QString &name);
    // The chosen row that is selected, or -1.
    int selectedFace() const;
    void addFace(const QString &name);
    void moveFace(int by);
    QStringList faces() const;

    PageDocument &m_document;
    QString m_dataDirectory;
    QPointer<QWidget> m_owner;
    // " Size=" and the size in quotes, or empty for "Normal".
    QString m_sizeAttribute;
    // Why fonts.crs could not be read, when it could not: OK replaces it only when the user says so.
    QString m_unreadFile;

    QComboBox *m_size;
    QListWidget *m_installed;
    QPushButton *m_addButton;
    QPushButton *m_removeButton;
    QListWidget *m_chosen;
    QPushButton *m_upButton;
    QPushButton *m_downButton;
    QLabel *m_sample;
    QLabel *m_fontName;
    FontTagBox *m_tag;
    QPushButton *m_copyNameButton;
    QPushButton *m_copyTagButton;
    QRadioButton *m_defaultFont;
    QRadioButton *m_useFont;
    QPushButton *m_okButton;

    TwipsGeometry m_formSize{this};
    Surface *m_client;
};
