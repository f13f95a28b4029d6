#include "mainform.h"
#include "decimalfield.h"
#include "preview.h"
#include "previewlabel.h"

#include "color/colorvalue.h"
#include "platform/colornumber.h"
#include "platform/commandbutton.h"
#include "platform/formref.h"
#include "platform/textbox.h"
#include "platform/twips.h"
#include "platform/version.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>

namespace {

QLabel *newLabel(const QString &caption, QWidget *parent, int left, int top, int width = -1, int height = -1)
{
    auto *label = new QLabel(caption, parent);
    Twips::place(label, left, top, width, height);
    return label;
}

QAction *newItem(QMenu *menu, const char *name, const QString &caption, const QKeySequence &shortcut = {})
{
    QAction *item = menu->addAction(caption);
    item->setObjectName(QLatin1String(name));
    item->setShortcut(shortcut);
    // Commands are enabled as they are connected to their handlers.
    item->setEnabled(false);
    return item;
}

QAction *newSeparator(QMenu *menu, const char *name)
{
    QAction *line = menu->addSeparator();
    line->setObjectName(QLatin1String(name));
    return line;
}

QMenu *newMenu(QMenuBar *bar, const char *name, const QString &caption)
{
    QMenu *menu = bar->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

QMenu *newSubmenu(QMenu *parent, const char *name, const QString &caption)
{
    QMenu *menu = parent->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name));
    menu->menuAction()->setEnabled(false);
    return menu;
}

MainForm *g_mainForm = nullptr;

} // namespace

MainForm &TheMainForm()
{
    return *g_mainForm;
}

MainForm::MainForm()
{
    g_mainForm = this;
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    auto *client = new QWidget(this);
    QFont font = client->font();
    font.setPointSize(8);
    font.setBold(true);
    client->setFont(font);
    setCentralWidget(client);
    createMenus();
    createEditor(client);
    createPreview(client);
    // The window sees every key before the focused control does.
    qApp->installEventFilter(this);

    DefaultSize = 3510;
    FullSize = 4080;
    setWindowTitle(QStringLiteral("Chromaset V") + VersionString() + QStringLiteral(" -- By (Tovan Maretto)"));
    m_size.setSize(5925, FullSize, menuBarPixels());
    ShowStartScheme();
    MnuDefaultSize->setChecked(Height() == DefaultSize);
    MnuFullSize->setChecked(Height() == FullSize);
    UpdatePreview(*this);
}

MainForm::~MainForm()
{
    // The end of the program: the secondary windows go without their close handling.
    FormRefBase::UnloadAll();
    g_mainForm = nullptr;
}

void MainForm::ShowColorsMenu(int button)
{
    if (button == 2 && mnuColors->menuAction()->isEnabled())
        mnuColors->exec(QCursor::pos());
}

void MainForm::createMenus()
{
    QMenuBar *bar = menuBar();
    mnuFile = newMenu(bar, "mnuFile", QStringLiteral("&File"));
    MnuSaveDefaultSetting = newItem(mnuFile, "MnuSaveDefaultSetting", QStringLiteral("&Save as Default Setting"));
    newSeparator(mnuFile, "line2");
    mnuFilePickSafeColor = newItem(mnuFile, "mnuFilePickSafeColor", QStringLiteral("&Pick a Safe Color"));
    MnuGetColorPicture = newItem(mnuFile, "MnuGetColorPicture", QStringLiteral("&Get Color from Picture"));
    MnuOpenPicture = newItem(mnuFile, "MnuOpenPicture", QStringLiteral("Get &Background Picture"));
    MnuCancelPicture = newItem(mnuFile, "MnuCancelPicture", QStringLiteral("&Cancel Picture"));
    newSeparator(mnuFile, "line1");
    MnuExit = newItem(mnuFile, "MnuExit", QStringLiteral("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_Q));

    MnuEdit = newMenu(bar, "MnuEdit", QStringLiteral("&Edit"));
    MnuCopy = newItem(MnuEdit, "MnuCopy", QStringLiteral("&Copy Color Code to Clipboard"), QKeySequence(Qt::CTRL | Qt::Key_C));
    MnuCopyBodyTag = newItem(MnuEdit, "MnuCopyBodyTag", QStringLiteral("Copy &Body tag to Clipboard"),
                             QKeySequence(Qt::CTRL | Qt::Key_B));
    line8 = newSeparator(MnuEdit, "line8");
    mnuMakeSafeColor = newItem(MnuEdit, "mnuMakeSafeColor", QStringLiteral("&Make Color a Safe Color"),
                               QKeySequence(Qt::CTRL | Qt::Key_M));
    mnuMakeSchemeSafe = newItem(MnuEdit, "mnuMakeSchemeSafe", QStringLiteral("Convert &everything to Safe Colors"));

    mnuOptions = newMenu(bar, "mnuOptions", QStringLiteral("&Options"));
    mnuSettings = newItem(mnuOptions, "mnuSettings", QStringLiteral("&Preferences"), QKeySequence(Qt::Key_F4));
    mnuSelectFonts = newItem(mnuOptions, "mnuSelectFonts", QStringLiteral("Select &Font"));
    mnuStyleTag = newItem(mnuOptions, "mnuStyleTag", QStringLiteral("&View Style Tag"));
    newSeparator(mnuOptions, "MnuLine");
    MnuReset = newItem(mnuOptions, "MnuReset", QStringLiteral("&Reset"), QKeySequence(Qt::Key_F2));
    MnuAlwaysOnTop = newItem(mnuOptions, "MnuAlwaysOnTop", QStringLiteral("Always on &top"), QKeySequence(Qt::Key_F5));
    newSeparator(mnuOptions, "MnuLine1");
    MnuFullSize = newItem(mnuOptions, "MnuFullSize", QStringLiteral("&Advanced Mode"));
    MnuDefaultSize = newItem(mnuOptions, "MnuDefaultSize", QStringLiteral("&Classic Mode"));
    newSeparator(mnuOptions, "MnuLine2");
    MnuMiniMode = newItem(mnuOptions, "MnuMiniMode", QStringLiteral("&Switch to Mini Mode"));
    for (QAction *checkable : {MnuAlwaysOnTop, MnuFullSize, MnuDefaultSize, MnuMiniMode})
        checkable->setCheckable(true);

    MnuPreset = newMenu(bar, "MnuPreset", QStringLiteral("&Presettings"));
    mnuSaveColor = newItem(MnuPreset, "mnuSaveColor", QStringLiteral("&Add Current Color to Colors List"));
    mnuColors = newSubmenu(MnuPreset, "mnuColors", QStringLiteral("&Colors"));
    newItem(mnuColors, "mnuColor", QStringLiteral("List of Colors"));
    newSeparator(mnuColors, "line6");
    mnuColorsOrganize = newItem(mnuColors, "mnuColorsOrganize", QStringLiteral("&Organi&ze"));
    newSeparator(MnuPreset, "line5");
    mnuSaveCurrentScheme = newItem(MnuPreset, "mnuSaveCurrentScheme", QStringLiteral("A&dd Current Scheme to List"));
    MnuSchemes = newSubmenu(MnuPreset, "MnuSchemes", QStringLiteral("&Schemes"));
    newItem(MnuSchemes, "mnuScheme", QStringLiteral("List of Schemes"));
    newSeparator(MnuSchemes, "line7");
    mnuSchemesOrganize = newItem(MnuSchemes, "mnuSchemesOrganize", QStringLiteral("Organi&ze"));

    mnuHelp = newMenu(bar, "mnuHelp", QStringLiteral("&Help"));
    mnuHelpHelp = newItem(mnuHelp, "mnuHelpHelp", QStringLiteral("&Chromaset Help"));
    mnuHelpSoftwareLicense = newItem(mnuHelp, "mnuHelpSoftwareLicense", QStringLiteral("&Software License"));
    mnuHelpReleaseNotes = newItem(mnuHelp, "mnuHelpReleaseNotes", QStringLiteral("&Release Notes && Version History"));
    mnuHelpMailingList = newItem(mnuHelp, "mnuHelpMailingList", QStringLiteral("About the &Mailing List"));
    mnuHelpAbout = newItem(mnuHelp, "mnuHelpAbout", QStringLiteral("&About"));

    MnuExit->setEnabled(true);
    connect(MnuExit, &QAction::triggered, this, [this] { MnuExit_Click(); });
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

        QScrollBar *bar = hsbRGB[i] = new QScrollBar(Qt::Horizontal, client);
        bar->setRange(0, 255);
        bar->setSingleStep(1);
        bar->setPageStep(20);
        bar->setValue(255);
        bar->setFocusPolicy(Qt::TabFocus);
        Twips::place(bar, 570, 120 + 360 * i, 4455, 225);
        connect(bar, &QScrollBar::valueChanged, this, [this, i] { hsbRGB_Change(i); });

        TextBox *field = *fields[i] = new TextBox(client);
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
    Twips::place(cmdPickColor, 5550, 60, 285, 1035);
    cmdPickColor->setEnabled(false);

    Label1 = newLabel(QStringLiteral("Red"), client, 285, 1410);
    Red = newLabel(QStringLiteral("00"), client, 1005, 1410, 225, 195);
    Label2 = newLabel(QStringLiteral("Green"), client, 285, 1620);
    Green = newLabel(QStringLiteral("00"), client, 1005, 1620, 225, 195);
    Label3 = newLabel(QStringLiteral("Blue"), client, 285, 1800);
    Blue = newLabel(QStringLiteral("00"), client, 1005, 1800, 225, 195);

    Label4 = newLabel(QStringLiteral("#"), client, 255, 2025);
    HTMLTAG = new TextBox(client);
    HTMLTAG->setMaxLength(6);
    HTMLTAG->setText(QStringLiteral("AFAFAF"));
    QPalette white = HTMLTAG->palette();
    white.setColor(QPalette::Base, Qt::white);
    HTMLTAG->setPalette(white);
    Twips::place(HTMLTAG, 405, 1995, 885, 285);
    HTMLTAG->setKeyPressHandler([this](int &keyAscii) { HTMLTAG_KeyPress(keyAscii); });
    Label4->setBuddy(HTMLTAG);

    CmdCopytoClipBrd = new QPushButton(QStringLiteral("&Copy"), client);
    Twips::place(CmdCopytoClipBrd, 210, 2295, 1215, 255);
    CmdCopytoClipBrd->setEnabled(false);
    CmdFull = new QPushButton(QStringLiteral("<< Classic"), client);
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
    picPreviewBGColor->setFrameStyle(QFrame::NoFrame);
    picPreviewBGColor->setGeometry(PicBG->width() - Twips::toPixels(255), 0, Twips::toPixels(255), PicBG->height());
    picPreviewBGColor->hide();

    struct LabelSpec
    {
        PreviewLabel *&label;
        const char *name;
        const char *caption;
        int top;
        int32_t color;
        bool underline;
    };
    const LabelSpec labels[] = {
        {LblText, "LblText", "Text Color (ABCDEFGHIJKLMNOPQ)", 105, 0x000000, false},
        {LblLink, "LblLink", "Link Color (ABCDEFGHIJKLMNOPQ)", 285, 0xFF0000, true},
        {LblVlink, "LblVlink", "Visited Link Color (ABCDEFGHIJKL)", 480, 0xFF00FF, true},
        {LblALink, "LblALink", "Active Link Color (ABCDEFGHIJKL)", 675, 0x0000FF, true},
        {lblHover, "lblHover", "Hover Color (ABCDEFGHIJKLMNOP)", 885, 0x0080FF, true},
    };
    for (const LabelSpec &spec : labels) {
        spec.label = new PreviewLabel(QLatin1String(spec.caption), PicBG);
        spec.label->setObjectName(QLatin1String(spec.name));
        spec.label->setForeColor(spec.color);
        spec.label->setFontUnderline(spec.underline);
        Twips::place(spec.label, 105, spec.top);
    }
    lblHover->setBackColor(ColorNumber::WindowBackground);
    lblHover->setBackStyle(1);
    lblHover->Mouse.Click = [this] { lblHover_Click(); };

    for (Element element : {Element::Text, Element::Link, Element::Vlink, Element::Alink, Element::Hover}) {
        MouseHandlers &mouse = label(element)->Mouse;
        mouse.MouseDown = [this, element](int button, const QPoint &) { Label_MouseDown(element, button); };
        mouse.MouseMove = [this](const QPoint &at) { Preview_MouseMove(at); };
        mouse.MouseUp = [this](int, const QPoint &at) { Preview_MouseUp(at); };
    }
    PicBG->Mouse.MouseDown = [this](int button, const QPoint &at) { PicBG_MouseDown(button, at); };
    PicBG->Mouse.MouseMove = [this](const QPoint &at) { Preview_MouseMove(at); };
    PicBG->Mouse.MouseUp = [this](int, const QPoint &at) { Preview_MouseUp(at); };
    PicBG->setCursor(Qt::PointingHandCursor);
    PicBG->setFocusPolicy(Qt::ClickFocus);

    struct OptionSpec
    {
        OptionButton *&option;
        const char *name;
        int top;
        Element element;
    };
    const OptionSpec options[] = {
        {OptText, "OptText", 1470, Element::Text},   {OptLink, "OptLink", 1650, Element::Link},
        {OptVlink, "OptVlink", 1845, Element::Vlink}, {OptALink, "OptALink", 2040, Element::Alink},
        {optHover, "optHover", 2250, Element::Hover}, {OptBG, "OptBG", 2595, Element::BG},
    };
    for (const OptionSpec &spec : options) {
        spec.option = new OptionButton(Elements, client);
        spec.option->setObjectName(QLatin1String(spec.name));
        Twips::place(spec.option, 1650, spec.top, 210, 195);
        spec.option->Click = [this, element = spec.element] { SelectElement(element); };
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
    for (Element candidate : {Element::Text, Element::Link, Element::Vlink, Element::BG, Element::Alink, Element::Hover}) {
        if (option(candidate)->isChecked()) {
            element = candidate;
            return true;
        }
    }
    return false;
}

QString MainForm::webRoot() const
{
    // The preferences that hold the web site's root directory are not part of the program yet:
    // until then picture paths are relative to the file system's root.
    return QString();
}

TextBox *MainForm::decimalField(int index) const
{
    return index == 0 ? txtRed : index == 1 ? txtGreen : txtBlue;
}

void MainForm::hsbRGB_Change(int)
{
    UpdatePreview(*this);
}

// The value of a decimal field moves its scroll bar; out of range, the field is clamped first
// (an emptied blue field counts as 0).
void MainForm::DecimalField_Change(int index)
{
    TextBox *field = decimalField(index);
    const double value = LeadingNumber(field->text());
    if (value > 255)
        field->setText(QStringLiteral("255"));
    else if (value < 0)
        field->setText(index == 2 ? QString() : QStringLiteral("0"));
    else
        hsbRGB[index]->setValue(RoundHalfEven(value));
}

// Digits overwrite the character after the caret; other keys go into the field as usual.
void MainForm::DecimalField_KeyPress(TextBox *field, int &keyAscii)
{
    if (keyAscii < '0' || keyAscii > '9')
        return;
    const int start = field->hasSelectedText() ? field->selectionStart() : field->cursorPosition();
    field->setSelection(start, 1);
    field->insert(QString(QChar(keyAscii)));
    keyAscii = 0;
}

// Only hexadecimal digits and Backspace reach the field; Enter pads the entry on the right to
// six digits and gives that colour to the selected element.
void MainForm::HTMLTAG_KeyPress(int &keyAscii)
{
    keyAscii = QChar(keyAscii).toUpper().unicode();
    if (keyAscii == 13) {
        HTMLTAG->setText((HTMLTAG->text() + QStringLiteral("000000")).left(6));
        clsColors &colors = SharedColors();
        colors.setHTMLColor(HTMLTAG->text());
        const int16_t red = colors.Red(), green = colors.Green(), blue = colors.Blue();
        txtRed->setText(QString::number(red));
        txtGreen->setText(QString::number(green));
        txtBlue->setText(QString::number(blue));
        HTMLTAG->selectAll();
    }
    const bool accepted = (keyAscii >= '0' && keyAscii <= '9') || (keyAscii >= 'A' && keyAscii <= 'F') || keyAscii == 8;
    if (!accepted)
        keyAscii = 0;
}

// Loads the element's colour onto the scroll bars. The colour is put aside first because each
// scroll bar that moves refreshes, and the refresh stores all three bars into the element.
void MainForm::SelectElement(Element element)
{
    const ElementColor &color = Scheme[element];
    tempred = color.Red;
    tempgreen = color.Green;
    tempblue = color.Blue;
    hsbRGB[0]->setValue(tempred);
    hsbRGB[1]->setValue(tempgreen);
    hsbRGB[2]->setValue(tempblue);
    PicBG->update();
}

void MainForm::SetElementColor(OptionButton *option, const QString &hex)
{
    option->setChecked(true);
    clsColors &colors = SharedColors();
    colors.setHTMLColor(hex);
    const int16_t red = colors.Red(), green = colors.Green(), blue = colors.Blue();
    txtRed->setText(QString::number(red));
    txtGreen->setText(QString::number(green));
    txtBlue->setText(QString::number(blue));
}

// The scheme the program starts with: a white page with black text, blue links, purple visited
// links and red active links and hover, in plain type, the hover without a style of its own.
void MainForm::ShowStartScheme()
{
    for (Element element : {Element::Text, Element::Link, Element::Vlink, Element::Alink, Element::Hover})
        label(element)->setFontBold(false);
    lblHover->setFontUnderline(false);
    lblHover->setBackStyle(0);
    lblHover->setBackColor(ColorNumber::WindowBackground);

    const std::pair<Element, const char *> colors[] = {
        {Element::BG, "FFFFFF"},    {Element::Text, "000000"},  {Element::Link, "0000FF"},
        {Element::Vlink, "800080"}, {Element::Alink, "FF0000"}, {Element::Hover, "FF0000"},
    };
    for (const auto &[element, hex] : colors) {
        clsColors &value = SharedColors();
        value.setHTMLColor(QLatin1String(hex));
        ElementColor &color = Scheme[element];
        color.Tag = u'#' + QLatin1String(hex);
        color.Red = value.Red();
        color.Green = value.Green();
        color.Blue = value.Blue();
    }

    // Select every element once so that each shows its colour and every tag is rebuilt; the
    // background comes last and stays selected.
    for (Element element : {Element::Hover, Element::Alink, Element::Vlink, Element::Link, Element::Text, Element::BG}) {
        const int before[3] = {hsbRGB[0]->value(), hsbRGB[1]->value(), hsbRGB[2]->value()};
        OptionButton *button = option(element);
        if (button->isChecked())
            SelectElement(element);
        else
            button->setChecked(true);
        if (before[0] == hsbRGB[0]->value() && before[1] == hsbRGB[1]->value() && before[2] == hsbRGB[2]->value())
            UpdatePreview(*this);
    }
    ShowBackgroundColor(*this);
}

void MainForm::lblHover_Click()
{
    optHover->setChecked(true);
    UpdatePreview(*this);
}

void MainForm::Label_MouseDown(Element element, int button)
{
    // Selecting the pressed element again, even when it is selected, keeps the drag colour
    // equal to its current colour.
    if (option(element)->isChecked())
        SelectElement(element);
    else
        option(element)->setChecked(true);
    ShowColorsMenu(button);
    DragSource = label(element);
    if (button == 4 || (button == 1 && ShiftDown))
        BeginDrag(DragSource);
}

void MainForm::PicBG_MouseDown(int button, const QPoint &globalPosition)
{
    if (OptBG->isChecked())
        SelectElement(Element::BG);
    else
        OptBG->setChecked(true);
    ShowColorsMenu(button);
    if (button == 1 && CtrlDown && AltDown && !ShiftDown)
        BeginWindowMove(PicBG, globalPosition);
    if (button == 4 || (button == 1 && ShiftDown))
        BeginDrag(PicBG);
}

void MainForm::BeginDrag(QWidget *source)
{
    DragSource = source;
    if (!m_dragging)
        QApplication::setOverrideCursor(Qt::DragCopyCursor);
    m_dragging = true;
}

void MainForm::EndDrag()
{
    if (m_dragging)
        QApplication::restoreOverrideCursor();
    m_dragging = false;
}

void MainForm::BeginWindowMove(QWidget *control, const QPoint &pressedAt)
{
    m_moving = control;
    m_movedFrom = pressedAt;
}

void MainForm::Preview_MouseMove(const QPoint &globalPosition)
{
    if (!m_moving)
        return;
    // The new place is not kept: the layouts put the control back in its own.
    m_moving->move(m_moving->pos() + globalPosition - m_movedFrom);
    m_movedFrom = globalPosition;
}

// A release ends a drag: over one of the six elements it drops the colour there, elsewhere it
// does nothing.
void MainForm::Preview_MouseUp(const QPoint &globalPosition)
{
    m_moving = nullptr;
    if (!m_dragging)
        return;
    EndDrag();
    Element target;
    if (elementAt(globalPosition, target))
        Element_DragDrop(target);
}

bool MainForm::elementAt(const QPoint &globalPosition, Element &element) const
{
    const QWidget *client = centralWidget();
    for (const QWidget *under = client->childAt(client->mapFromGlobal(globalPosition)); under;
         under = under->parentWidget()) {
        for (Element candidate :
             {Element::Text, Element::Link, Element::Vlink, Element::Alink, Element::Hover, Element::BG}) {
            const QWidget *shown = candidate == Element::BG ? static_cast<const QWidget *>(PicBG) : label(candidate);
            if (under == shown && shown->isVisible()) {
                element = candidate;
                return true;
            }
        }
    }
    return false;
}

// The target takes the colour of the element the press selected, whatever was dragged.
void MainForm::Element_DragDrop(Element target)
{
    ElementColor &color = Scheme[target];
    color.Red = tempred;
    color.Green = tempgreen;
    color.Blue = tempblue;
    const int32_t number = ColorNumber::fromRGB(tempred, tempgreen, tempblue);
    if (target == Element::BG)
        PicBG->setBackColor(number);
    else
        label(target)->setForeColor(number);
    option(target)->setChecked(true);
    UpdatePreview(*this);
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
    event->accept();
    QCoreApplication::quit();
}

void MainForm::MnuExit_Click()
{
    QCoreApplication::quit();
}

void ShowBackgroundColor(MainForm &window)
{
    window.hsbRGB[0]->setValue(window.Scheme.BG.Red);
    window.hsbRGB[1]->setValue(window.Scheme.BG.Green);
    window.hsbRGB[2]->setValue(window.Scheme.BG.Blue);
}
