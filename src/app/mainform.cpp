#include "mainform.h"
#include "defaultsetting.h"
#include "preview.h"
#include "previewlabel.h"

#include "presets/presetmenus.h"
#include "tags/fontsform.h"
#include "tags/hoverform.h"
#include "window/decoratemainwindow.h"
#include "window/settingsform.h"

#include "core/version.h"
#include "platform/colornumber.h"
#include "platform/commandbutton.h"
#include "platform/fontsubstitutes.h"
#include "platform/formref.h"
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

QLabel *newLabel(const QString &caption, QWidget *parent, int left, int top, int width = -1, int height = -1)
{
    auto *label = new QLabel(caption, parent);
    Twips::place(label, left, top, width, height);
    return label;
}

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

MainForm::MainForm()
{
    g_mainForm = this;
    setObjectName(QStringLiteral("MainForm"));
    InstallFontSubstitutes();
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // What the window draws on itself (borders, the fade) lasts, under its controls.
    auto *client = new Surface(this);
    QFont font = client->font();
    font.setPointSize(8);
    font.setBold(true);
    client->setFont(font);
    setCentralWidget(client);
    createMenus();
    createEditor(client);
    createPreview(client);
    createLayoutControls(client);
    // The window sees every key before the focused control does.
    qApp->installEventFilter(this);

    DefaultSize = 3510;
    FullSize = 4080;
    m_size.setSize(5925, FullSize, menuBarPixels()); // the full family, as designed
    // The preferences are read before anything else uses them: the first use creates their
    // window, which reads settings.crs. The saved position comes first, so that every save of
    // the preferences from here on keeps it.
    const bool startMini = frmSettings->chkStartup_MiniMode->isChecked();
    frmSettings->ApplyPositionSettings();
    if (startMini)
        SwitchtoMini();
    DragSource = PicBG;
    setWindowTitle(QStringLiteral("Chromaset V") + VersionString() + QStringLiteral(" -- By (Tovan Maretto)"));
    setHeight(FullSize);
    // Without config.crs the program ends here.
    if (!LoadDefaultSetting(*this))
        return;
    MnuDefaultSize->setChecked(Height() == DefaultSize);
    MnuFullSize->setChecked(Height() == FullSize);
    // Preparing the font window reads fonts.crs and gives the preview its font.
    frmFonts.get();
    UpdatePreview(*this);
    LoadColorsMenu(*this);
    LoadSchemesMenu(*this);
    DecorateMainWindow(*this);
    frmSettings->ApplySettings();
}

MainForm::~MainForm()
{
    // The end of the program: the secondary windows go without their close handling.
    FormRefBase::UnloadAll();
    g_mainForm = nullptr;
}

// Controls are created in the order the keyboard visits them.
void MainForm::createEditor(QWidget *client)
{
    // The frame of the colour-code panel lies under the controls it frames.
    lblBorder = newLabel(QString(), client, 135, 1350, 1380, 1230);
    lblBorder->setObjectName(QStringLiteral("lblBorder"));

    const QString captions[3] = {QStringLiteral("&Red"), QStringLiteral("&Green"), QStringLiteral("&Blue")};
    const int labelLefts[3] = {30, 15, 30};
    const int labelTops[3] = {120, 465, 840};
    QLabel **labels[3] = {&lblRed, &lblGreen, &lblBlue};
    TextBox **fields[3] = {&txtRed, &txtGreen, &txtBlue};
    for (int i = 0; i < 3; ++i) {
        QLabel *label = *labels[i] = newLabel(captions[i], client, labelLefts[i], labelTops[i], 615, 255);
        label->setObjectName(QStringLiteral("lbl") + captions[i].mid(1));

        QScrollBar *bar = hsbRGB[i] = new QScrollBar(Qt::Horizontal, client);
        bar->setObjectName(QStringLiteral("hsbRGB(%1)").arg(i));
        bar->setRange(0, 255);
        bar->setSingleStep(1);
        bar->setPageStep(20);
        bar->setValue(255);
        bar->setFocusPolicy(Qt::TabFocus);
        Twips::place(bar, 570, 120 + 360 * i, 4455, 225);
        connect(bar, &QScrollBar::valueChanged, this, [this, i] { hsbRGB_Change(i); });

        TextBox *field = *fields[i] = new TextBox(client);
        field->setObjectName(QStringLiteral("txt") + captions[i].mid(1));
        field->setMaxLength(3);
        field->setText(QStringLiteral("00"));
        Twips::place(field, 5070, 90 + 360 * i, 435, 285);
        field->setKeyPressHandler([this, field](int &keyAscii) { DecimalField_KeyPress(field, keyAscii); });
        label->setBuddy(field);
    }
    connect(txtRed, &QLineEdit::textChanged, this, [this] { txtRed_Change(); });
    connect(txtGreen, &QLineEdit::textChanged, this, [this] { txtGreen_Change(); });
    connect(txtBlue, &QLineEdit::textChanged, this, [this] { txtBlue_Change(); });

    cmdPickColor = new CommandButton(QStringLiteral("PICK"), client);
    cmdPickColor->setObjectName(QStringLiteral("cmdPickColor"));
    Twips::place(cmdPickColor, 5550, 60, 285, 1035);
    connect(cmdPickColor, &QPushButton::clicked, this, [this] { cmdPickColor_Click(); });

    Label1 = newLabel(QStringLiteral("Red"), client, 285, 1410);
    Red = newLabel(QStringLiteral("00"), client, 1005, 1410, 225, 195);
    Label2 = newLabel(QStringLiteral("Green"), client, 285, 1620);
    Green = newLabel(QStringLiteral("00"), client, 1005, 1620, 225, 195);
    Label3 = newLabel(QStringLiteral("Blue"), client, 285, 1800);
    Blue = newLabel(QStringLiteral("00"), client, 1005, 1800, 225, 195);
    Label1->setObjectName(QStringLiteral("Label1"));
    Red->setObjectName(QStringLiteral("Red"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Green->setObjectName(QStringLiteral("Green"));
    Label3->setObjectName(QStringLiteral("Label3"));
    Blue->setObjectName(QStringLiteral("Blue"));

    Label4 = newLabel(QStringLiteral("#"), client, 255, 2025);
    Label4->setObjectName(QStringLiteral("Label4"));
    HTMLTAG = new TextBox(client);
    HTMLTAG->setObjectName(QStringLiteral("HTMLTAG"));
    HTMLTAG->setMaxLength(6);
    HTMLTAG->setText(QStringLiteral("AFAFAF"));
    QPalette white = HTMLTAG->palette();
    white.setColor(QPalette::Base, Qt::white);
    HTMLTAG->setPalette(white);
    Twips::place(HTMLTAG, 405, 1995, 885, 285);
    HTMLTAG->setKeyPressHandler([this](int &keyAscii) { HTMLTAG_KeyPress(keyAscii); });
    Label4->setBuddy(HTMLTAG);

    CmdCopytoClipBrd = new QPushButton(QStringLiteral("&Copy"), client);
    CmdCopytoClipBrd->setObjectName(QStringLiteral("CmdCopytoClipBrd"));
    Twips::place(CmdCopytoClipBrd, 210, 2295, 1215, 255);
    connect(CmdCopytoClipBrd, &QPushButton::clicked, this, [this] { CmdCopytoClipBrd_Click(); });
    CmdFull = new QPushButton(QStringLiteral("<< Classic"), client);
    CmdFull->setObjectName(QStringLiteral("CmdFull"));
    Twips::place(CmdFull, 15, 2595, 1590, 255);
    CmdFull->setEnabled(false);
}

void MainForm::createPreview(QWidget *client)
{
    PicBG = new PreviewBox(client);
    PicBG->setObjectName(QStringLiteral("PicBG"));
    PicBG->setBackColor(0xFFFFFF);
    Twips::place(PicBG, 1860, 1320, 3975, 1485);
    Pic = PicBG;

    picPreviewBGColor = new PreviewBox(PicBG);
    picPreviewBGColor->setObjectName(QStringLiteral("picPreviewBGColor"));
    picPreviewBGColor->setFrameStyle(QFrame::NoFrame);
    placeBackgroundStrip();
    picPreviewBGColor->hide();

    struct LabelLayout
    {
        PreviewLabel *&label;
        const char *name;
        const char *caption;
        int top;
        int32_t color;
        bool underline;
    };
    const LabelLayout labels[] = {
        {LblText, "LblText", "Text Color (ABCDEFGHIJKLMNOPQ)", 105, 0x000000, false},
        {LblLink, "LblLink", "Link Color (ABCDEFGHIJKLMNOPQ)", 285, 0xFF0000, true},
        {LblVlink, "LblVlink", "Visited Link Color (ABCDEFGHIJKL)", 480, 0xFF00FF, true},
        {LblALink, "LblALink", "Active Link Color (ABCDEFGHIJKL)", 675, 0x0000FF, true},
        {lblHover, "lblHover", "Hover Color (ABCDEFGHIJKLMNOP)", 885, 0x0080FF, true},
    };
    for (const LabelLayout &entry : labels) {
        entry.label = new PreviewLabel(QLatin1String(entry.caption), PicBG);
        entry.label->setObjectName(QLatin1String(entry.name));
        entry.label->setForeColor(entry.color);
        entry.label->setFontUnderline(entry.underline);
        Twips::place(entry.label, 105, entry.top);
    }
    lblHover->setBackColor(ColorNumber::WindowBackground);
    lblHover->setBackStyle(1);
    lblHover->Mouse.Click = [this] { lblHover_Click(); };
    lblHover->Mouse.DblClick = [] { frmHover->Display(); };

    for (Element element : {Element::Text, Element::Link, Element::Vlink, Element::Alink, Element::Hover}) {
        MouseHandlers &mouse = label(element)->Mouse;
        mouse.MouseDown = [this, element](int button, const QPoint &) { Label_MouseDown(element, button); };
        mouse.MouseMove = [this](const QPoint &at) { Preview_MouseMove(at); };
        mouse.MouseUp = [this](int, const QPoint &at) { Preview_MouseUp(at); };
    }
    PicBG->Mouse.MouseDown = [this](int button, const QPoint &at) { PicBG_MouseDown(button, at); };
    PicBG->Mouse.MouseMove = [this](const QPoint &at) { Preview_MouseMove(at); };
    PicBG->Mouse.MouseUp = [this](int, const QPoint &at) { Preview_MouseUp(at); };
    PicBG->Mouse.DblClick = [this] { MnuOpenPicture_Click(); };
    PicBG->OLEDragDrop = [this](const QList<QUrl> &files) { PicBG_OLEDragDrop(files); };
    PicBG->setAcceptDrops(true);
    PicBG->setCursor(Qt::PointingHandCursor);
    PicBG->setFocusPolicy(Qt::ClickFocus);

    struct OptionLayout
    {
        OptionButton *&option;
        const char *name;
        int top;
        Element element;
    };
    const OptionLayout options[] = {
        {OptText, "OptText", 1470, Element::Text},    {OptLink, "OptLink", 1650, Element::Link},
        {OptVlink, "OptVlink", 1845, Element::Vlink}, {OptALink, "OptALink", 2040, Element::Alink},
        {optHover, "optHover", 2250, Element::Hover}, {OptBG, "OptBG", 2595, Element::BG},
    };
    for (const OptionLayout &entry : options) {
        entry.option = new OptionButton(Elements, client);
        entry.option->setObjectName(QLatin1String(entry.name));
        Twips::place(entry.option, 1650, entry.top, 210, 195);
        entry.option->Click = [this, element = entry.element] { SelectElement(element); };
    }
    OptText->setAccessibleName(QStringLiteral("Text"));
    OptLink->setAccessibleName(QStringLiteral("Link"));
    OptVlink->setAccessibleName(QStringLiteral("Visited link"));
    OptALink->setAccessibleName(QStringLiteral("Active link"));
    optHover->setAccessibleName(QStringLiteral("Hover"));
    OptBG->setAccessibleName(QStringLiteral("Background"));

    TxtBodyTag = new MultiLineTextBox(client);
    TxtBodyTag->setObjectName(QStringLiteral("TxtBodyTag"));
    Twips::place(TxtBodyTag, 0, 2880, 5835, 525);
}

// Inside the preview's frame, along its right edge, 135 twips wide.
void MainForm::placeBackgroundStrip()
{
    const QRect inside = PicBG->contentsRect();
    picPreviewBGColor->setGeometry(inside.right() + 1 - Twips::toPixels(135), inside.top(), Twips::toPixels(135),
                                   inside.height());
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
    switch (element) {
    case Element::Text:
        return OptText;
    case Element::Link:
        return OptLink;
    case Element::Vlink:
        return OptVlink;
    case Element::Alink:
        return OptALink;
    case Element::Hover:
        return optHover;
    case Element::BG:
        break;
    }
    return OptBG;
}

PreviewLabel *MainForm::label(Element element) const
{
    switch (element) {
    case Element::Text:
        return LblText;
    case Element::Link:
        return LblLink;
    case Element::Vlink:
        return LblVlink;
    case Element::Alink:
        return LblALink;
    case Element::Hover:
        return lblHover;
    case Element::BG:
        break;
    }
    return nullptr;
}

bool MainForm::selectedElement(Element &element) const
{
    for (Element candidate :
         {Element::Text, Element::Link, Element::Vlink, Element::BG, Element::Alink, Element::Hover}) {
        if (option(candidate)->isChecked()) {
            element = candidate;
            return true;
        }
    }
    return false;
}

QString MainForm::webRoot() const
{
    return frmSettings->txtRoot->text();
}

TextBox *MainForm::decimalField(int index) const
{
    return index == 0 ? txtRed : index == 1 ? txtGreen : txtBlue;
}

void MainForm::ClearModifierKeys()
{
    ShiftDown = CtrlDown = AltDown = false;
}

void MainForm::Form_KeyDown(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers held = event->modifiers();
    ShiftDown = (held & Qt::ShiftModifier) || event->key() == Qt::Key_Shift;
    CtrlDown = (held & Qt::ControlModifier) || event->key() == Qt::Key_Control;
    AltDown = (held & Qt::AltModifier) || event->key() == Qt::Key_Alt;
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
    if (watched == lblBorder && type == QEvent::MouseButtonPress) {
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
    if (frmSettings->chkSaveWorkonExit->isChecked())
        MnuSaveDefaultSetting_Click();
    event->accept();
    EndProgram(0);
}

// Ends the program without saving anything.
void MainForm::MnuExit_Click()
{
    EndProgram(0);
}
