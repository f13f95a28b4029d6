#pragma once

#include "pagescheme.h"
#include "platform/dialogs.h"
#include "platform/formsize.h"
#include "platform/optionbutton.h"

#include <QMainWindow>
#include <array>
#include <cstdint>

class CommandButton;
class MultiLineTextBox;
class PreviewBox;
class PreviewLabel;
class QLabel;
class QPushButton;
class QScrollBar;
class TextBox;

// The main window: the colour editor (three scroll bars, three decimal fields and the
// hexadecimal field, always showing the selected element's colour), the page scheme with its
// preview and the body tag. It lives for the whole run; closing it ends the program.
class MainForm : public QMainWindow
{
public:
    MainForm();

    // Window heights of the classic and the advanced layout, in twips.
    int16_t DefaultSize = 3510;
    int16_t FullSize = 4080;

    PageScheme Scheme;
    // A colour held aside while the three scroll bars are set one after the other.
    int tempred = 0;
    int tempgreen = 0;
    int tempblue = 0;
    // True while a background picture is shown in the preview.
    bool PictureShown = false;

    // The modifier keys held at the last key press in the window, cleared at every key release.
    bool ShiftDown = false;
    bool CtrlDown = false;
    bool AltDown = false;
    void ClearModifierKeys();

    // Outer size and place of the window, in twips.
    int Width() const { return m_size.Width(); }
    int Height() const { return m_size.Height(); }
    void setHeight(int height);
    int Left() const { return m_size.Left(); }
    int Top() const { return m_size.Top(); }

    // Selects an element and gives it a colour written as six hexadecimal digits.
    void SetElementColor(OptionButton *option, const QString &hex);

    OptionButton *option(Element element) const;
    PreviewLabel *label(Element element) const; // nullptr for BG
    // The element whose option button is on, if any.
    bool selectedElement(Element &element) const;
    // The root directory of the web site, the base of the background picture's path.
    QString webRoot() const;

    // The colour editor.
    std::array<QScrollBar *, 3> hsbRGB{};
    QLabel *lblRed, *lblGreen, *lblBlue;
    TextBox *txtRed, *txtGreen, *txtBlue;
    TextBox *HTMLTAG;
    QLabel *Label1, *Label2, *Label3, *Label4;
    QLabel *Red, *Green, *Blue; // two hexadecimal digits of each scroll bar
    QLabel *lblBorder;
    MultiLineTextBox *TxtBodyTag;
    CommandButton *cmdPickColor;
    QPushButton *CmdCopytoClipBrd;
    QPushButton *CmdFull;

    // The page preview.
    PreviewBox *PicBG;
    PreviewBox *picPreviewBGColor; // the background colour beside a background picture
    PreviewBox *Pic;               // whichever of the two shows the background colour
    PreviewLabel *LblText, *LblLink, *LblVlink, *LblALink, *lblHover;
    OptionGroup Elements;
    OptionButton *OptText, *OptLink, *OptVlink, *OptALink, *optHover, *OptBG;
    CommonDialog CommonDialog1; // its FileName is the background picture

    // The menu bar.
    QMenu *mnuFile, *MnuEdit, *mnuOptions, *MnuPreset, *mnuHelp, *mnuColors, *MnuSchemes;
    QAction *MnuSaveDefaultSetting, *mnuFilePickSafeColor, *MnuGetColorPicture, *MnuOpenPicture, *MnuCancelPicture,
        *MnuExit;
    QAction *MnuCopy, *MnuCopyBodyTag, *line8, *mnuMakeSafeColor, *mnuMakeSchemeSafe;
    QAction *mnuSettings, *mnuSelectFonts, *mnuStyleTag, *MnuReset, *MnuAlwaysOnTop, *MnuFullSize, *MnuDefaultSize,
        *MnuMiniMode;
    QAction *mnuSaveColor, *mnuColorsOrganize, *mnuSaveCurrentScheme, *mnuSchemesOrganize;
    QAction *mnuHelpHelp, *mnuHelpSoftwareLicense, *mnuHelpReleaseNotes, *mnuHelpMailingList, *mnuHelpAbout;

    // Handlers of the colour editor.
    void hsbRGB_Change(int index);
    void txtRed_Change() { DecimalField_Change(0); }
    void txtGreen_Change() { DecimalField_Change(1); }
    void txtBlue_Change() { DecimalField_Change(2); }
    void DecimalField_KeyPress(TextBox *field, int &keyAscii);
    void HTMLTAG_KeyPress(int &keyAscii);
    void lblHover_Click();
    void MnuExit_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createEditor(QWidget *client);
    void createPreview(QWidget *client);
    void createMenus();
    void DecimalField_Change(int index);
    void SelectElement(Element element);
    void ShowStartScheme();
    void Form_KeyDown(const QKeyEvent *event);
    bool isMenuShortcut(const QKeyEvent *event) const;
    TextBox *decimalField(int index) const;
    int menuBarPixels() const;

    FormSize m_size{this};
};

// Sets the scroll bars of the main window to the background colour.
void ShowBackgroundColor(MainForm &window);
