#pragma once

#include "core/pagescheme.h"
#include "platform/dialogs.h"
#include "platform/formsize.h"
#include "platform/optionbutton.h"

#include <QImage>
#include <QMainWindow>
#include <QUrl>
#include <array>
#include <cstdint>

class CommandButton;
class MultiLineTextBox;
class PreviewBox;
class PreviewLabel;
class QLabel;
class QPushButton;
class QScrollBar;
class Surface;
class TextBox;

// The main window: the colour editor (three scroll bars, three decimal fields and the
// hexadecimal field, always showing the selected element's colour), the page scheme with its
// preview and the body tag. It lives for the whole run; closing it ends the program.
class MainForm : public QMainWindow
{
public:
    MainForm();
    ~MainForm() override;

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

    // A press of the right button (2; 1 is the left, 4 the middle) on a preview element offers
    // the named colours for the element it selected.
    void ShowColorsMenu(int button);
    // The control whose colour drag a release of the mouse button ends.
    QWidget *DragSource = nullptr;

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
    void placeBackgroundStrip();
    PreviewBox *Pic; // whichever of the two shows the background colour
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
    // The named colours and schemes: item i stands for record i + 1 of colors.crs or schemes.crs.
    QList<QAction *> mnuColor, mnuScheme;

    // Handlers of the colour editor.
    void hsbRGB_Change(int index);
    void txtRed_Change() { DecimalField_Change(0); }
    void txtGreen_Change() { DecimalField_Change(1); }
    void txtBlue_Change() { DecimalField_Change(2); }
    void DecimalField_KeyPress(TextBox *field, int &keyAscii);
    void HTMLTAG_KeyPress(int &keyAscii);
    void lblHover_Click();
    void MnuExit_Click();

    // Copying to the clipboard.
    void MnuCopy_Click();
    void MnuCopyBodyTag_Click();
    void CmdCopytoClipBrd_Click();
    void lblBorder_MouseDown(int button);
    void mnuStyleTag_Click();

    // The named colours and schemes.
    void mnuColor_Click(int index);
    void mnuSaveColor_Click();
    void mnuColorsOrganize_Click();
    void mnuScheme_Click(int index);
    void mnuSaveCurrentScheme_Click();
    void mnuSchemesOrganize_Click();

    // Layouts: the full and the mini family of positions, classic and advanced, always on top,
    // the preferences and the font windows.
    QPushButton *cmdSwitchtoFull; // shown in the mini family only
    QPushButton *ChkOnTop;        // a push-button check box, shown in the mini family only
    void SwitchtoMini();
    void SwitchtoFull();
    void CommonSwitch();
    void MnuMiniMode_Click();
    void cmdSwitchtoFull_Click();
    void ChkOnTop_Click();
    void MnuAlwaysOnTop_Click();
    void Form_MouseDown(int button);
    void CmdFull_Click();
    void MnuDefaultSize_Click();
    void MnuFullSize_Click();
    void mnuSettings_Click();
    void mnuSelectFonts_Click();
    // The window's own drawing surface, under its controls.
    Surface *surface() const;
    // Moves the window's outer top-left corner, in twips.
    void setPosition(int left, int top) { m_size.move(left, top); }

    // Pressing an element's label or the preview selects the element; Shift with the left
    // button, or the middle button, drags its colour onto another element.
    void Label_MouseDown(Element element, int button);
    void PicBG_MouseDown(int button, const QPoint &globalPosition);
    void Preview_MouseMove(const QPoint &globalPosition);
    void Preview_MouseUp(const QPoint &globalPosition);
    void Element_DragDrop(Element target);

    // The default setting, config.crs.
    void MnuSaveDefaultSetting_Click();
    void MnuReset_Click();
    // Selects every element once, the background last, and shows the background colour: the end
    // of loading a scheme.
    void ShowSchemeElements();

    // The background picture, tiled in the preview; a null image while there is none.
    QImage PicTemp;
    void MnuOpenPicture_Click();
    void PicBG_OLEDragDrop(const QList<QUrl> &files);
    void MnuCancelPicture_Click();
    // Shows the preview as PicTemp says: the picture tiled and the background colour beside it,
    // or the background colour alone.
    void PicBG_Paint();

    // Colours from a picture, the colour dialog and the web-safe colours.
    void MnuGetColorPicture_Click();
    void cmdPickColor_Click();
    void mnuMakeSafeColor_Click();
    void mnuMakeSchemeSafe_Click();
    void mnuFilePickSafeColor_Click();
    // Lets the user move a control inside the window with the mouse, from where the button was
    // pressed until it is released.
    void BeginWindowMove(QWidget *control, const QPoint &pressedAt);

    // The Help menu.
    void mnuHelpHelp_Click();
    void mnuHelpSoftwareLicense_Click();
    void mnuHelpReleaseNotes_Click();
    void mnuHelpMailingList_Click();
    void mnuHelpAbout_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createEditor(QWidget *client);
    void createPreview(QWidget *client);
    void createMenus();
    void DecimalField_Change(int index);
    void SelectElement(Element element);
    // Takes a picture that has been loaded as the background picture of the file given.
    void ShowBackgroundPicture(const QString &file, const QImage &picture);
    void Form_KeyDown(const QKeyEvent *event);
    bool isMenuShortcut(const QKeyEvent *event) const;
    TextBox *decimalField(int index) const;
    int menuBarPixels() const;
    void createLayoutControls(Surface *client);
    void placeFamily(bool mini);

    void MinimizeAfterCopy();
    void BeginDrag(QWidget *source);
    void EndDrag();
    // The element whose preview control lies under a point of the screen, if any.
    bool elementAt(const QPoint &globalPosition, Element &element) const;

    FormSize m_size{this};
    bool m_dragging = false;
    QWidget *m_moving = nullptr; // the control BeginWindowMove moves
    QPoint m_movedFrom;
    bool m_shownBeforeSwitch = false;
};

// The program's main window; the other windows read and change the page scheme through it.
MainForm &TheMainForm();
// The main window, or nullptr before it exists (a window used on its own, as in its tests).
MainForm *LoadedMainForm();

// Sets the scroll bars of the main window to the background colour.
void ShowBackgroundColor(MainForm &window);
