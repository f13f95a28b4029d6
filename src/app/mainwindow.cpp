#include "mainwindow.h"

#include "colorcommands.h"
#include "coloreditor.h"
#include "commanditem.h"
#include "copycommands.h"
#include "defaultsetting.h"
#include "helpcommands.h"
#include "historycommands.h"
#include "mainmenus.h"
#include "mainwindowtitle.h"
#include "picturecommands.h"
#include "preferencecommands.h"
#include "presetcommands.h"
#include "stylesheetcommands.h"
#include "tagpanel.h"
#include "visioncommands.h"
#include "windowlayout.h"

#include "contrast/contrastwindow.h"
#include "contrast/visionmodename.h"
#include "pictures/pictureloader.h"
#include "platform/accessibleroles.h"
#include "platform/commandbutton.h"
#include "platform/fontsubstitutes.h"
#include "platform/notice.h"
#include "platform/previewlabel.h"
#include "platform/programend.h"
#include "platform/startupwarmup.h"
#include "platform/surface.h"
#include "platform/twips.h"
#include "tags/fontswindow.h"
#include "tags/hoverwindow.h"
#include "tags/styletagwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>

#include <utility>

MainWindow::MainWindow(const QString &dataDirectory) : m_preferences(dataDirectory)
{
    setObjectName(QStringLiteral("MainForm"));
    installFontSubstitutes();
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // What the window draws on itself (borders, the fade) lasts, under its controls.
    m_surface = new Surface(this);
    Twips::useLayoutFont(m_surface, true);
    setCentralWidget(m_surface);
    // The views measure their captions, the menu bar reads its icons: each waits for its warm-up.
    finishFontWarmUp();
    installAccessibleRoles();
    createViews();
    finishPictureFormatWarmUp();
    // The objects make the items of their commands; the menus then put them in order.
    const MainMenus menus = createMainMenus(menuBar());
    createCommandItems();
    m_layout =
        std::make_unique<WindowLayout>(*this, *m_surface, *m_editor, *m_preview, *menus.options, m_preferences, m_size);
    m_preferenceCommands = std::make_unique<PreferenceCommands>(*this, *m_surface, m_preferences, m_size, *m_layout);
    connect(m_layout.get(), &WindowLayout::switchedFamily, this, &MainWindow::saveAndApplyPreferences);
    m_copyCommands =
        std::make_unique<CopyCommands>(m_document, m_history, m_preferences, *menus.edit, *m_preview->page(), *this);
    m_presetCommands = std::make_unique<PresetCommands>(m_document, m_history, *m_editor, m_preferences, this);
    m_pictureCommands = std::make_unique<PictureCommands>(m_document, m_history, *m_editor, m_preferences, this);
    m_colorCommands = std::make_unique<ColorCommands>(m_document, m_history, m_preferences, this);
    m_helpCommands = std::make_unique<HelpCommands>(m_preferences, m_info, this);
    m_visionCommands = std::make_unique<VisionCommands>(*m_preview, this);
    connect(m_visionCommands.get(), &VisionCommands::modeChanged, this, &MainWindow::showCaption);
    m_styleSheetCommands = new StyleSheetCommands(m_document, m_history, m_styleSheet, m_preferences, this);
    connect(&m_styleSheet, &AuthorStyleSheet::stateChanged, this, &MainWindow::showCaption);
    new HistoryCommands(m_history, this);
    fillMainMenus(menus, this);
    connectViews();
    // The window sees every key before the focused control does.
    qApp->installEventFilter(this);

    setSizeInTwips(5925, m_layout->advancedHeight()); // the full family, as designed
    // The preferences are read before anything else uses them. The saved position comes first, so
    // that every save of the preferences from here on keeps it.
    m_preferenceCommands->loadPreferences();
    m_document.setWebRoot(m_preferences.record().rootDirectory);
    connect(&m_preferences, &Preferences::changed, this,
            [this] { m_document.setWebRoot(m_preferences.record().rootDirectory); });
    const bool startMini = m_preferences.record().startupMini;
    m_preferenceCommands->applyPositionSettings();
    if (startMini)
        m_layout->switchToMini();
    setWindowTitle(mainWindowTitle());
    setSizeInTwips(m_size.outerWidth(), m_layout->advancedHeight());
    // Without config.crs the program ends here. The window does not wait for the background picture.
    if (!loadDefaultSetting(PictureTiming::Later))
        return;
    m_layout->showLayoutChecks();
    // fonts.crs gives the preview its font; the font window is built when first shown.
    m_startFontChoice = readFontChoice(m_preferences.dataDirectory(), nullptr);
    m_document.setPreviewFace(previewFace(m_startFontChoice->selection));
    m_document.refresh();
    m_presetCommands->loadColorsMenu();
    m_presetCommands->loadSchemesMenu();
    m_layout->decorate();
    m_preferenceCommands->applySettings();
    // The page as the start-up left it is where undo ends; so is the background picture that
    // arrives after the window shows.
    m_history.clear();
    if (PictureLoad *load = pendingDefaultPictureLoad(m_document))
        connect(load, &PictureLoad::finished, this, [this] { m_history.absorbPending(); });
}

// The end of the program: the window slots take the secondary windows with them, without their
// close handling.
MainWindow::~MainWindow() = default;

// The views create their controls in the order the keyboard visits them.
void MainWindow::createViews()
{
    m_editor = new ColorEditor(m_document, m_history, m_surface);
    m_preview = new PagePreview(m_document, m_modifiers, m_surface);
    m_tagPanel = new TagPanel(m_document, m_surface);
}

// The window's own commands: the default setting, the secondary windows it holds, the end.
void MainWindow::createCommandItems()
{
    newCommandItem(this, m_history, "MnuSaveDefaultSetting", tr("&Save as Default Setting"), {},
                   [this] { saveDefaultSetting(); });
    newCommandItem(this, "MnuExit", tr("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_Q), [this] {
        if (mayEnd())
            endProgram(0); // without saving anything else
    });
    newCommandItem(this, "mnuSelectFonts", tr("Select &Font"), {}, [this] { m_fontsWindow->display(); });
    newCommandItem(this, "mnuStyleTag", tr("&View Style Tag"), {}, [this] { m_styleTag->display(this); });
    newCommandItem(this, "mnuHoverStyle", tr("&Hover Style..."), {}, [this] { m_hoverWindow->display(); });
    newCommandItem(this, "mnuContrast", tr("Check C&ontrast"), QKeySequence(Qt::Key_F6),
                   [this] { m_contrastWindow->display(); });
    newCommandItem(this, "mnuGenerateScale", tr("&Generate Scale..."), {}, [this] {
        m_scaleWindow->show();
        m_scaleWindow->raise();
        m_scaleWindow->activateWindow();
    });
    newCommandItem(this, m_history, "MnuReset", tr("&Reset"), QKeySequence(Qt::Key_F2),
                   [this] { loadDefaultSetting(); });
}

// The buttons and the preview ask for commands with signals.
void MainWindow::connectViews()
{
    connect(m_editor->pickButton(), &QPushButton::clicked, this, [this] { m_colorCommands->pickColor(); });
    connect(m_editor->copyButton(), &QPushButton::clicked, this, [this] { m_copyCommands->copyButtonPressed(); });
    connect(m_preview, &PagePreview::colorsMenuRequested, this, [this] { m_presetCommands->showColorsMenu(); });
    connect(m_preview, &PagePreview::hoverStyleRequested, this, [this] { m_hoverWindow->display(); });
    connect(m_preview, &PagePreview::pictureRequested, this, [this] { m_pictureCommands->openPicture(); });
    connect(m_preview, &PagePreview::filesDropped, this,
            [this](const QList<QUrl> &files) { m_pictureCommands->dropPicture(files); });
}

HoverWindow *MainWindow::createHoverWindow()
{
    auto *window = new HoverWindow(m_document, this);
    connect(window, &HoverWindow::samplePressed, this, [this](Qt::MouseButton button) {
        if (button == Qt::RightButton)
            m_presetCommands->showColorsMenu();
        m_preview->setDragSource(m_preview->label(Element::Hover));
    });
    return window;
}

// The contrast window measures what the preview shows: it follows the colour-vision simulation.
ContrastWindow *MainWindow::createContrastWindow()
{
    auto *window = new ContrastWindow(m_document, this);
    window->setVisionMode(m_visionCommands->mode());
    connect(m_visionCommands.get(), &VisionCommands::modeChanged, window, &ContrastWindow::setVisionMode);
    return window;
}

// A scale's named colours join the Colors list.
ScaleWindow *MainWindow::createScaleWindow()
{
    auto *window = new ScaleWindow(m_document, this);
    connect(window, &ScaleWindow::namedColorsWanted, this,
            [this](const QList<std::pair<QString, Rgb>> &colors) { m_presetCommands->addColors(colors); });
    return window;
}

// The first window shows what start-up read; one built after the close box reads fonts.crs anew.
FontsWindow *MainWindow::createFontsWindow()
{
    const QString dataDirectory = m_preferences.dataDirectory();
    const FontChoice choice = m_startFontChoice ? *std::exchange(m_startFontChoice, std::nullopt)
                                                : readFontChoice(dataDirectory, isVisible() ? this : nullptr);
    return new FontsWindow(m_document, dataDirectory, choice, this);
}

void MainWindow::setSizeInTwips(int width, int height)
{
    m_layout->setSizeInTwips(width, height);
}

void MainWindow::saveAndApplyPreferences()
{
    m_preferenceCommands->saveAndApplyPreferences();
}

// The hover window's colour dialog remembers the hover background the default setting gives.
// Without config.crs, which the user has been told of, the program ends.
bool MainWindow::loadDefaultSetting(PictureTiming timing)
{
    const std::optional<DefaultSetting> setting =
        ::loadDefaultSetting(m_document, m_preferences.dataDirectory(), isVisible() ? this : nullptr, timing, this);
    if (!setting) {
        endProgram(1);
        return false;
    }
    m_hoverWindow->setRememberedColor(setting->hover.background);
    return true;
}

void MainWindow::saveDefaultSetting()
{
    if (::saveDefaultSetting(m_document, m_preferences.dataDirectory(), isVisible() ? this : nullptr))
        showNotice(this, tr("Saved as the default setting"));
}

void MainWindow::rememberModifierKeys(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers held = event->modifiers();
    m_modifiers.shift = (held & Qt::ShiftModifier) || event->key() == Qt::Key_Shift;
    m_modifiers.ctrl = (held & Qt::ControlModifier) || event->key() == Qt::Key_Control;
    m_modifiers.alt = (held & Qt::AltModifier) || event->key() == Qt::Key_Alt;
}

bool MainWindow::isMenuShortcut(const QKeyEvent *event) const
{
    const QKeySequence pressed(event->keyCombination());
    const QList<QAction *> items = findChildren<QAction *>();
    return std::any_of(items.begin(), items.end(), [&pressed](const QAction *item) {
        return item->isEnabled() && item->shortcuts().contains(pressed);
    });
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // The labels inside the colour-code panel are part of its frame: a press on them is a press
    // on the frame, and a right press there offers the Edit menu.
    if (type == QEvent::MouseButtonPress && m_editor->isPanelLabel(watched)) {
        if (static_cast<QMouseEvent *>(event)->button() == Qt::RightButton)
            m_copyCommands->showEditMenu();
        return true;
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget->window() != this)
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    switch (type) {
    case QEvent::ShortcutOverride:
        // The menu's shortcuts win over a text field's own use of the same keys (Ctrl+C copies
        // the colour code, not the field's selection).
        return isMenuShortcut(key);
    case QEvent::KeyPress:
        rememberModifierKeys(key);
        break;
    default:
        m_modifiers = {};
        break;
    }
    return false;
}

bool MainWindow::mayEnd()
{
    return m_styleSheetCommands->mayLeaveEdits();
}

void MainWindow::showCaption()
{
    const VisionMode mode = m_visionCommands->mode();
    setWindowTitle(mainWindowCaption(mode == VisionMode::Normal ? QString() : visionModeName(mode),
                                     m_styleSheet.hasSheet() ? m_styleSheet.sheetName() : QString()));
    setWindowModified(m_styleSheet.isModified());
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!mayEnd()) {
        event->ignore();
        return;
    }
    if (m_preferences.record().saveWorkOnExit)
        saveDefaultSetting();
    event->accept();
    endProgram(0);
}
