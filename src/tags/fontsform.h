#pragma once

#include "platform/formref.h"
#include "platform/formsize.h"

#include <QDialog>
#include <QTextEdit>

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

    QString Text() const { return toPlainText(); }
    void setText(const QString &text);
};

// "Select Font": builds a font tag from faces chosen among the system's fonts, an HTML size and
// the page's text colour, shows a sample, and copies the tag or a font name. The choice is kept in
// fonts.crs; the first chosen face (or the default font, as the user chooses) becomes the font of
// the main window's preview. The window is prepared hidden at the main window's start-up (which
// reads fonts.crs) and kept between openings; OK applies and saves, the close box discards.
class FontsForm : public QDialog
{
public:
    FontsForm();

    // Shows the window over owner, modally when asked, with the page's current colours.
    void Display(bool modal, QWidget *owner);
    // Fills lstFonts with the system's font families, in alphabetical order.
    void DoFontsList();
    // Reads fonts.crs into the size, the options and lstSelectedFonts (appending to it), then
    // applies the preview font and builds the tag. A missing file is told and created anew; a
    // damaged one is read up to the damage. It ends with at least one face, "Times New Roman".
    void DoSelectedFontsList();
    // Rebuilds txtTag from the chosen faces, the size and the page's text colour.
    void UpdateTag();

    // " Size=" and the size in quotes, or empty for "Normal".
    QString SizeAttribute;

    QComboBox *cmbSize;
    QListWidget *lstFonts;
    QPushButton *cmdAdd;
    QPushButton *Command1; // removes the selected face
    QListWidget *lstSelectedFonts;
    QPushButton *cmdMoveUP;
    QPushButton *cmdMoveDown;
    QLabel *lblPreview;
    QLabel *lblFontName;
    FontTagBox *txtTag;
    QPushButton *cmdCopyFontName;
    QPushButton *cmdCopyFontTag;
    QRadioButton *optDefaultFont;
    QRadioButton *optUseFont;
    QPushButton *cmdClose;

    void cmbSize_Click();
    void lstFonts_Click();
    void lstFonts_DblClick();
    void cmdAdd_Click();
    void lstSelectedFonts_Click();
    void lstSelectedFonts_DblClick();
    void Command1_Click();
    void cmdMoveUP_Click();
    void cmdMoveDown_Click();
    void cmdCopyFontName_Click();
    void cmdCopyFontTag_Click();
    void cmdClose_Click();

    // Outer size in twips.
    int Width() const { return m_size.Width(); }
    int Height() const { return m_size.Height(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The close box discards the window; Escape closes it the same way.
    void closeEvent(QCloseEvent *event) override;
    void reject() override { close(); }

private:
    void DrawBorders();
    void FillSizeList();
    void SaveSelectedFonts();
    void ApplyPreviewFont();
    // Shows a name in lblFontName; a change gives the sample that font.
    void setFontName(const QString &name);
    void lblFontName_Change();
    // The row of lstSelectedFonts that is selected, or -1.
    int selectedFace() const;
    void addFace(const QString &name);
    void moveFace(int by);
    QStringList faces() const;

    FormSize m_size{this};
    Surface *m_client;
};

inline FormRef<FontsForm> frmFonts;
