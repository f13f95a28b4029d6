#pragma once

#include "core/datafiles.h"
#include "core/pagescheme.h"
#include "document/pagedocument.h"
#include "document/preferences.h"
#include "help/aboutwindow.h"
#include "help/infowindow.h"
#include "pagepreview.h"
#include "pictures/colorsamplerwindow.h"
#include "platform/dialogs.h"
#include "platform/formsize.h"
#include "platform/optionbutton.h"
#include "platform/windowslot.h"
#include "presets/organizecolorswindow.h"
#include "presets/organizeschemeswindow.h"
#include "tags/fontswindow.h"
#include "tags/hoverwindow.h"
#include "window/preferenceswindow.h"

#include <QImage>
#include <QMainWindow>
#include <QUrl>
#include <array>
#include <cstdint>

class ColorEditor;
class CommandButton;
class MultiLineTextBox;
class PreviewBox;
class PreviewLabel;
class QLabel;
class QPushButton;
class QScrollBar;
class Surface;
class TagPanel;
class TextBox;

// The main window: the colour editor (three scroll bars, three decimal fields and the
// hexadecimal field, always showing the selected element's colour), the page scheme with its
// preview and the body tag. It lives for the whole run; closing it ends the program.
class MainForm : public QMainWindow
{
public:
    explicit MainForm(const QString &dataDirectory);
    ~MainForm() override;

    // Window heights of the classic and the advanced layout, in twips.
    int16_t DefaultSize = 3510;
    int16_t FullSize = 4080;

    // The page being edited; the editor, the preview and the tag panel are its views.
    PageDocument &document() { return m_document; }
    const PageDocument &document() const { return m_document; }
    // The user's preferences, read at start-up.
    Preferences &preferences() { return m_preferences; }
    const Preferences &preferences() const { return m_preferences; }
    // A data file of the data directory, found whatever the case of its name.
    QString dataFile(const QString &name) const { return DataFilePath(m_preferences.dataDirectory(), name); }
    PagePreview &preview() const { return *m_preview; }
    ColorEditor &editor() const { return *m_editor; }
    // The hover style window, created on first use.
    HoverWindow &hoverWindow() { return *m_hoverWindow; }
    // The read-only text window that the Help menu and the style tag show their texts in.
    InfoWindow &infoWindow() { return *m_info; }

    // The modifier keys held at the last key press in the window, cleared at every key release.
    const ModifierKeys &modifierKeys() const { return m_modifiers; }
    void ClearModifierKeys();

    // Outer size and place of the window, in twips.
    int Width() const { return m_size.Width(); }
    int Height() const { return m_size.Height(); }
    void setHeight(int height);
    int Left() const { return m_size.Left(); }
    int Top() const { return m_size.Top(); }

    // A press of the right button (2; 1 is the left, 4 the middle) on a preview element offers
    // the named colours for the element it selected.
    void ShowColorsMenu(int button);

    OptionButton *option(Element element) const;
    PreviewLabel *label(Element element) const; // nullptr for BG
    // The root directory of the web site, the base of the background picture's path.
    QString webRoot() const { return m_preferences.record().RootDirectory; }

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
    PreviewLabel *LblText, *LblLink, *LblVlink, *LblALink, *lblHover;
    OptionButton *OptText, *OptLink, *OptVlink, *OptALink, *optHover, *OptBG;
    CommonDialog CommonDialog1; // the picture dialog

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
    // Applies the preferences to the window: see the definition.
    void applySettings();
    // Moves the window to the saved position when "Remember Window Position" is set.
    void applyPositionSettings();
    // The window is DefaultSize tall while "Hide Body Tag" is set, else FullSize.
    void hideBodyTag();
    // Saves the preferences as OK in the preferences window does, and applies them.
    void saveAndApplyPreferences();
    void mnuSelectFonts_Click();
    // The window's own drawing surface, under its controls.
    Surface *surface() const { return m_surface; }
    // Moves the window's outer top-left corner, in twips.
    void setPosition(int left, int top) { m_size.move(left, top); }

    // The default setting, config.crs.
    void MnuSaveDefaultSetting_Click();
    void MnuReset_Click();
    void MnuOpenPicture_Click();
    void PicBG_OLEDragDrop(const QList<QUrl> &files);
    void MnuCancelPicture_Click();
    // Takes a picture that has been loaded as the background picture of the file given.
    void ShowBackgroundPicture(const QString &file, const QImage &picture);

    // Colours from a picture, the colour dialog and the web-safe colours.
    void MnuGetColorPicture_Click();
    void cmdPickColor_Click();
    void mnuMakeSafeColor_Click();
    void mnuMakeSchemeSafe_Click();
    void mnuFilePickSafeColor_Click();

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
    void createViews(Surface *client);
    void createMenus();
    void Form_KeyDown(const QKeyEvent *event);
    bool isMenuShortcut(const QKeyEvent *event) const;
    int menuBarPixels() const;
    void createLayoutControls(Surface *client);
    void placeFamily(bool mini);

    void MinimizeAfterCopy();
    // Reads config.crs; false when it is missing and the program ends.
    bool loadDefaultSetting();
    PreferencesWindow *createPreferencesWindow();
    QWidget *preferencesMessageOwner();
    void loadPreferences();
    void savePreferences(SettingsRecord record);
    HoverWindow *createHoverWindow();
    AboutWindow *newAboutWindow();
    OrganizeColorsWindow *newOrganizeColorsWindow();
    OrganizeSchemesWindow *newOrganizeSchemesWindow();

    Surface *m_surface = nullptr;
    PageDocument m_document;
    Preferences m_preferences;
    WindowSlot<PreferencesWindow> m_preferencesWindow{[this] { return createPreferencesWindow(); }};
    WindowSlot<ColorSamplerWindow> m_sampler{[this] { return new ColorSamplerWindow(m_document, this); }};
    WindowSlot<HoverWindow> m_hoverWindow{[this] { return createHoverWindow(); }};
    WindowSlot<FontsWindow> m_fontsWindow{
        [this] { return new FontsWindow(m_document, m_preferences.dataDirectory(), this); }};
    WindowSlot<InfoWindow> m_info{[] { return new InfoWindow; }};
    WindowSlot<AboutWindow> m_about{[this] { return newAboutWindow(); }};
    WindowSlot<OrganizeColorsWindow> m_organizeColors{[this] { return newOrganizeColorsWindow(); }};
    WindowSlot<OrganizeSchemesWindow> m_organizeSchemes{[this] { return newOrganizeSchemesWindow(); }};
    ModifierKeys m_modifiers;
    ColorEditor *m_editor = nullptr;
    PagePreview *m_preview = nullptr;
    TagPanel *m_tagPanel = nullptr;
    FormSize m_size{this};
    bool m_shownBeforeSwitch = false;
};

// The program's main window; the other windows read and change the page scheme through it.
MainForm &TheMainForm();
// The main window, or nullptr before it exists (a window used on its own, as in its tests).
MainForm *LoadedMainForm();
