#include "mainform.h"
#include "coloreditor.h"
#include "defaultsetting.h"
#include "platform/previewlabel.h"
#include "tagpanel.h"

#include "decoratemainwindow.h"
#include "presetmenus.h"
#include "tags/fontswindow.h"
#include "tags/hoverwindow.h"

#include "core/datafiles.h"
#include "core/version.h"
#include "platform/colornumber.h"
#include "platform/commandbutton.h"
#include "platform/fontsubstitutes.h"
#include "platform/programend.h"
#include "platform/surface.h"
#include "platform/textbox.h"
#include "platform/twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollBar>

namespace {

MainForm *g_mainForm = nullptr;

} // namespace

MainForm &TheMainForm()
{
    return *g_mainForm;
}

MainForm *LoadedMainForm()
{
    return g_mainForm;
}

MainForm::MainForm(const QString &dataDirectory) : m_preferences(dataDirectory)
{
    g_mainForm = this;
    setObjectName(QStringLiteral("MainForm"));
    InstallFontSubstitutes();
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // What the window draws on itself (borders, the fade) lasts, under its controls.
    auto *client = m_surface = new Surface(this);
    QFont font = client->font();
    font.setPointSize(8);
    font.setBold(true);
    client->setFont(font);
    setCentralWidget(client);
    createMenus();
    createViews(client);
    createLayoutControls(client);
    // The window sees every key before the focused control does.
    qApp->installEventFilter(this);

    DefaultSize = 3510;
    FullSize = 4080;
    m_size.setSize(5925, FullSize, menuBarPixels()); // the full family, as designed
    // The preferences are read before anything else uses them. The saved position comes first, so
    // that every save of the preferences from here on keeps it.
    loadPreferences();
    m_document.setWebRoot(m_preferences.record().RootDirectory);
    connect(&m_preferences, &Preferences::changed, this,
            [this] { m_document.setWebRoot(m_preferences.record().RootDirectory); });
    const bool startMini = m_preferences.record().StartupMini;
    applyPositionSettings();
    if (startMini)
        SwitchtoMini();
    setWindowTitle(QStringLiteral("Chromaset V") + VersionString() + QStringLiteral(" -- By (Tovan Maretto)"));
    setHeight(FullSize);
    // Without config.crs the program ends here.
    if (!loadDefaultSetting())
        return;
    MnuDefaultSize->setChecked(Height() == DefaultSize);
    MnuFullSize->setChecked(Height() == FullSize);
    // Preparing the font window reads fonts.crs and gives the preview its font.
    m_fontsWindow.get();
    m_document.refresh();
    LoadColorsMenu(*this);
    LoadSchemesMenu(*this);
    DecorateMainWindow(*this);
    applySettings();
}

// The end of the program: the window slots take the secondary windows with them, without their
// close handling.
MainForm::~MainForm()
{
    g_mainForm = nullptr;
}

// The views create their controls in the order the keyboard visits them; the window keeps
// pointers to the controls its commands and layouts use.
void MainForm::createViews(Surface *client)
{
    m_editor = new ColorEditor(m_document, client);
    for (int i = 0; i < 3; ++i)
        hsbRGB[size_t(i)] = m_editor->bar(i);
    lblRed = m_editor->caption(0);
    lblGreen = m_editor->caption(1);
    lblBlue = m_editor->caption(2);
    txtRed = m_editor->decimalField(0);
    txtGreen = m_editor->decimalField(1);
    txtBlue = m_editor->decimalField(2);
    Label1 = m_editor->hexDigitsCaption(0);
    Label2 = m_editor->hexDigitsCaption(1);
    Label3 = m_editor->hexDigitsCaption(2);
    Red = m_editor->hexDigits(0);
    Green = m_editor->hexDigits(1);
    Blue = m_editor->hexDigits(2);
    Label4 = m_editor->hexFieldCaption();
    HTMLTAG = m_editor->hexField();
    lblBorder = m_editor->panelFrame();
    cmdPickColor = m_editor->pickButton();
    CmdCopytoClipBrd = m_editor->copyButton();
    CmdFull = m_editor->layoutButton();
    connect(cmdPickColor, &QPushButton::clicked, this, &MainForm::cmdPickColor_Click);
    connect(CmdCopytoClipBrd, &QPushButton::clicked, this, &MainForm::CmdCopytoClipBrd_Click);

    m_preview = new PagePreview(m_document, m_modifiers, client);
    PicBG = m_preview->page();
    picPreviewBGColor = m_preview->backgroundStrip();
    LblText = m_preview->label(Element::Text);
    LblLink = m_preview->label(Element::Link);
    LblVlink = m_preview->label(Element::Vlink);
    LblALink = m_preview->label(Element::Alink);
    lblHover = m_preview->label(Element::Hover);
    OptText = m_preview->option(Element::Text);
    OptLink = m_preview->option(Element::Link);
    OptVlink = m_preview->option(Element::Vlink);
    OptALink = m_preview->option(Element::Alink);
    optHover = m_preview->option(Element::Hover);
    OptBG = m_preview->option(Element::BG);
    connect(m_preview, &PagePreview::colorsMenuRequested, this, [this] { ShowColorsMenu(2); });
    connect(m_preview, &PagePreview::hoverStyleRequested, this, [this] { m_hoverWindow->display(); });
    connect(m_preview, &PagePreview::pictureRequested, this, &MainForm::MnuOpenPicture_Click);
    connect(m_preview, &PagePreview::filesDropped, this, &MainForm::PicBG_OLEDragDrop);

    m_tagPanel = new TagPanel(m_document, client);
    TxtBodyTag = m_tagPanel->bodyTagField();
}

HoverWindow *MainForm::createHoverWindow()
{
    auto *window = new HoverWindow(m_document, this);
    connect(window, &HoverWindow::samplePressed, this, [this](Qt::MouseButton button) {
        ShowColorsMenu(button == Qt::RightButton ? 2 : 0);
        m_preview->setDragSource(lblHover);
    });
    return window;
}

void MainForm::mnuSelectFonts_Click()
{
    m_fontsWindow->display();
}

void MainForm::setHeight(int height)
{
    m_size.setSize(m_size.Width(), height, menuBarPixels());
}

int MainForm::menuBarPixels() const
{
    return menuBar()->isHidden() ? 0 : menuBar()->sizeHint().height();
}

OptionButton *MainForm::option(Element element) const
{
    return m_preview->option(element);
}

PreviewLabel *MainForm::label(Element element) const
{
    return m_preview->label(element);
}

// The hover window's colour dialog remembers the hover background the default setting gives.
bool MainForm::loadDefaultSetting()
{
    const std::optional<DefaultSetting> setting =
        LoadDefaultSetting(m_document, m_preferences.dataDirectory(), isVisible() ? this : nullptr);
    if (setting)
        m_hoverWindow->setRememberedColor(setting->HoverBackColor);
    return setting.has_value();
}

void MainForm::MnuReset_Click()
{
    loadDefaultSetting();
}

void MainForm::MnuSaveDefaultSetting_Click()
{
    SaveDefaultSetting(m_document, m_preferences.dataDirectory(), isVisible() ? this : nullptr);
}

void MainForm::ClearModifierKeys()
{
    m_modifiers = {};
}

void MainForm::Form_KeyDown(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers held = event->modifiers();
    m_modifiers.shift = (held & Qt::ShiftModifier) || event->key() == Qt::Key_Shift;
    m_modifiers.ctrl = (held & Qt::ControlModifier) || event->key() == Qt::Key_Control;
    m_modifiers.alt = (held & Qt::AltModifier) || event->key() == Qt::Key_Alt;
}

bool MainForm::isMenuShortcut(const QKeyEvent *event) const
{
    const QKeySequence pressed(event->keyCombination());
    const QList<QAction *> items = findChildren<QAction *>();
    return std::any_of(items.begin(), items.end(), [&pressed](const QAction *item) {
        return item->isEnabled() && !item->shortcut().isEmpty() && item->shortcut() == pressed;
    });
}

bool MainForm::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // The labels inside the colour-code panel are part of its frame: a press on them is a press
    // on the frame.
    if (type == QEvent::MouseButtonPress && m_editor->isPanelLabel(watched)) {
        lblBorder_MouseDown(static_cast<QMouseEvent *>(event)->button() == Qt::RightButton ? 2 : 1);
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
        Form_KeyDown(key);
        break;
    default:
        ClearModifierKeys();
        break;
    }
    return false;
}

void MainForm::closeEvent(QCloseEvent *event)
{
    if (m_preferences.record().SaveWorkOnExit)
        MnuSaveDefaultSetting_Click();
    event->accept();
    EndProgram(0);
}

// Ends the program without saving anything.
void MainForm::MnuExit_Click()
{
    EndProgram(0);
}
