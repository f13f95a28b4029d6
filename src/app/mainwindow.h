#pragma once

#include "defaultsetting.h"
#include "document/authorstylesheet.h"
#include "document/pagedocument.h"
#include "document/pagehistory.h"
#include "document/preferences.h"
#include "help/infowindow.h"
#include "pagepreview.h"
#include "platform/twipsgeometry.h"
#include "platform/windowslot.h"
#include "tags/fontchoice.h"
#include "tags/styletagwindow.h"
#include "window/scalewindow.h"

#include <QMainWindow>
#include <memory>
#include <optional>

class ColorCommands;
class ColorEditor;
class ContrastWindow;
class CopyCommands;
class FontsWindow;
class HelpCommands;
class HoverWindow;
class PictureCommands;
class PreferenceCommands;
class StyleSheetCommands;
class PresetCommands;
class Surface;
class TagPanel;
class VisionCommands;
class WindowLayout;

// The main window: the colour editor, the page preview and the body tag, each a view of the
// document, under the menu bar. Its commands live in small command objects that it connects to the
// menus and buttons. It lives for the whole run; closing it ends the program.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(const QString &dataDirectory);
    ~MainWindow() override;

    // The page being edited; the editor, the preview and the tag panel are its views.
    PageDocument &document() { return m_document; }
    const PageDocument &document() const { return m_document; }
    // The page's undo history.
    PageHistory &history() { return m_history; }
    // The user's preferences, read at start-up.
    Preferences &preferences() { return m_preferences; }
    const Preferences &preferences() const { return m_preferences; }

    PagePreview &preview() const { return *m_preview; }
    WindowLayout &windowLayout() const { return *m_layout; }
    PresetCommands &presetCommands() const { return *m_presetCommands; }
    // The window's own drawing surface, under its controls.
    Surface *surface() const { return m_surface; }

    // Outer place and size in twips; the height follows the layout, the width the family.
    const TwipsGeometry &geometryInTwips() const { return m_size; }
    // The modifier keys held at the last key press in the window, cleared at every key release.
    const ModifierKeys &modifierKeys() const { return m_modifiers; }

    // What OK in the preferences window does, for the preferences as they are now.
    void saveAndApplyPreferences();

    // The author's style sheet open beside the page, and its commands.
    AuthorStyleSheet &styleSheet() { return m_styleSheet; }
    StyleSheetCommands &styleSheetCommands() const { return *m_styleSheetCommands; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createViews();
    // Sets the outer size in twips; the client area leaves room for the menu bar while it shows.
    void setSizeInTwips(int width, int height);
    void createCommandItems();
    void showCaption();
    // The end of the program, after asking about a style sheet's unsaved changes; false when the
    // user cancels.
    bool mayEnd();
    void connectViews();
    void rememberModifierKeys(const QKeyEvent *event);
    bool isMenuShortcut(const QKeyEvent *event) const;
    bool loadDefaultSetting(PictureTiming timing = PictureTiming::Wait);
    void saveDefaultSetting();
    HoverWindow *createHoverWindow();
    ContrastWindow *createContrastWindow();
    ScaleWindow *createScaleWindow();
    FontsWindow *createFontsWindow();

    PageDocument m_document;
    PageHistory m_history{m_document};
    AuthorStyleSheet m_styleSheet{m_document};
    Preferences m_preferences;
    Surface *m_surface = nullptr;
    ColorEditor *m_editor = nullptr;
    PagePreview *m_preview = nullptr;
    TagPanel *m_tagPanel = nullptr;
    ModifierKeys m_modifiers;
    TwipsGeometry m_size{this};

    WindowSlot<HoverWindow> m_hoverWindow{[this] { return createHoverWindow(); }};
    // fonts.crs as read at start-up, until the font window is first built from it.
    std::optional<FontChoice> m_startFontChoice;
    WindowSlot<FontsWindow> m_fontsWindow{[this] { return createFontsWindow(); }};
    WindowSlot<InfoWindow> m_info{[] { return new InfoWindow; }};
    WindowSlot<StyleTagWindow> m_styleTag{[this] { return new StyleTagWindow(m_document, m_preferences); }};
    WindowSlot<ContrastWindow> m_contrastWindow{[this] { return createContrastWindow(); }};
    WindowSlot<ScaleWindow> m_scaleWindow{[this] { return createScaleWindow(); }};

    std::unique_ptr<WindowLayout> m_layout;
    std::unique_ptr<PreferenceCommands> m_preferenceCommands;
    std::unique_ptr<CopyCommands> m_copyCommands;
    std::unique_ptr<PresetCommands> m_presetCommands;
    std::unique_ptr<PictureCommands> m_pictureCommands;
    std::unique_ptr<ColorCommands> m_colorCommands;
    std::unique_ptr<HelpCommands> m_helpCommands;
    std::unique_ptr<VisionCommands> m_visionCommands;
    StyleSheetCommands *m_styleSheetCommands = nullptr;
};
