/*
 * Builds and runs the Select Font window: installed font families at the left, the faces chosen
 * for the tag at the right, a size list, a sample and the generated tag text. The constructor
 * places every widget at fixed twip positions, fills the sizes and families, and only after
 * connecting the signals reads fonts.crs through DoSelectedFontsList. Each change to the size, the
 * faces or their order ends in UpdateTag, which rebuilds the tag from faces(), SizeAttribute and
 * the main form's tag scheme. OK applies the preview face and writes fonts.crs before hiding; the
 * close box applies and saves nothing.
 */
#include "fontsform.h"
#include "core/fontsfile.h"
#include "core/fonttag.h"

#include "app/mainform.h"
#include "app/previewlabel.h"
#include "core/datafiles.h"
#include "platform/clipboard.h"
#include "platform/colornumber.h"
#include "platform/datadirectory.h"
#include "platform/dialogs.h"
#include "platform/fontsubstitutes.h"
#include "platform/modal.h"
#include "platform/surface.h"
#include "platform/twips.h"
#include "window/decorations.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>

namespace {

// Layout in twips: the system's fonts and the chosen faces side by side, the size and the name
// of the font last clicked under them, then the sample, the tag and the preview-font options.
constexpr int Margin = 120;
constexpr int ListTop = 330;
constexpr int ListWidth = 2880;
constexpr int ListHeight = 2430;
// 120 + 2880 + 120 = 3120: the 480-wide arrow buttons sit 120 twips right of the installed list.
constexpr int ArrowLeft = Margin + ListWidth + 120;
// 3120 + 480 + 120 = 3720, the left edge of the chosen faces list.
constexpr int ChosenLeft = ArrowLeft + 480 + 120;
// 3720 + 2880 + 120 = 6720, the column of the small buttons right of the chosen list.
constexpr int MoveLeft = ChosenLeft + ListWidth + 120;
constexpr int SmallButton = 420;
// 6720 + 420 + 120 = 7260 twips of client width.
constexpr int ClientWidth = MoveLeft + SmallButton + Margin;
// 330 + 2430 + 165 = 2925: the size and name row starts under the lists.
constexpr int NameTop = ListTop + ListHeight + 165;
constexpr int PreviewTop = NameTop + 495;
constexpr int PreviewHeight = 2940; // three lines of the largest size
// 3420 + 2940 + 150 = 6510, since PreviewTop is 2925 + 495 = 3420.
constexpr int TagTop = PreviewTop + PreviewHeight + 150;
constexpr int TagHeight = 600;
constexpr int OptionsTop = TagTop + TagHeight + 165;
// OptionsTop is 6510 + 600 + 165 = 7275; two 270-twip option rows and the margin give a client
// height of 7935.
constexpr int ClientHeight = OptionsTop + 2 * 270 + Margin;

const QString DefaultPreviewFont = QStringLiteral("MS Sans Serif");
const QString DefaultFace = QStringLiteral("Times New Roman");

// Two sheets, the front one marked with what the button copies.
QIcon copyIcon(const QString &mark, const QPalette &palette)
{
    // Transparent 16×16 picture: the back sheet's outline covers pixels 0–10 by 0–11 and the front
    // sheet's 5–15 by 4–15, both inside the pixmap. The pen and fill come from the palette, so the
    // icon follows the button colours.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(palette.color(QPalette::ButtonText));
    painter.setBrush(palette.color(QPalette::Base));
    painter.drawRect(0, 0, 10, 11);
    painter.drawRect(5, 4, 10, 11);
    QFont font;
    font.setPixelSize(8);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(5, 4, 11, 12), Qt::AlignCenter, mark);
    return QIcon(pixmap);
}

QPushButton *pictureButton(const QIcon &icon, const QString &name, const QString &tip, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(name);
    button->setIcon(icon);
    button->setToolTip(tip);
    // The button shows only an icon, so its tooltip doubles as the name read out to screen
    // readers.
    button->setAccessibleName(tip);
    return button;
}

QLabel *caption(const QString &text, QWidget *buddy, QWidget *parent, int left, int top)
{
    auto *label = new QLabel(text, parent);
    // The buddy lets the label's & mnemonic move the focus to that widget.
    label->setBuddy(buddy);
    Twips::place(label, left, top);
    return label;
}

void setBase(QWidget *list, const QColor &color)
{
    // Only the Base role changes, on the list's own palette; every other colour stays as it was.
    QPalette palette = list->palette();
    palette.setColor(QPalette::Base, color);
    list->setPalette(palette);
}

} // namespace

FontTagBox::FontTagBox(QWidget *parent) : QTextEdit(parent)
{
    // Plain text only, centred, with tooltip colours, and wrapped to the width since there is
    // never a horizontal scroll bar.
    setAcceptRichText(false);
    setFrameStyle(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QTextOption centred = document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    document()->setDefaultTextOption(centred);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, colours.color(QPalette::ToolTipBase));
    colours.setColor(QPalette::Text, colours.color(QPalette::ToolTipText));
    setPalette(colours);
}

void FontTagBox::setText(const QString &text)
{
    // setPlainText would move the cursor to the start and clear the undo history, so a tag that
    // comes out unchanged leaves both alone.
    if (text != toPlainText())
        setPlainText(text);
}

FontsForm::FontsForm()
{
    setObjectName(QStringLiteral("frmFonts"));
    InstallFontSubstitutes();
    // A fixed-size dialog frame with title, system menu and close box, and no minimise or maximise
    // buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("Select Font"));
    m_client = new Surface(this);
    // The client surface takes the full layout, 7260 × 7935 twips, turned into pixels.
    m_client->setGeometry(0, 0, Twips::toPixels(ClientWidth), Twips::toPixels(ClientHeight));

    lstFonts = new QListWidget(m_client);
    lstFonts->setObjectName(QStringLiteral("lstFonts"));
    lstFonts->setUniformItemSizes(true);
    caption(QStringLiteral("&Installed fonts"), lstFonts, m_client, Margin, 90);
    Twips::place(lstFonts, Margin, ListTop, ListWidth, ListHeight);

    cmdAdd = new QPushButton(QStringLiteral(">"), m_client);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdAdd->setToolTip(QStringLiteral("Add the font to the tag"));
    Twips::place(cmdAdd, ArrowLeft, ListTop + 630, 480, 375);
    Command1 = new QPushButton(QStringLiteral("<"), m_client);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setToolTip(QStringLiteral("Remove the font from the tag"));
    Twips::place(Command1, ArrowLeft, ListTop + 1110, 480, 375);

    lstSelectedFonts = new QListWidget(m_client);
    lstSelectedFonts->setObjectName(QStringLiteral("lstSelectedFonts"));
    lstSelectedFonts->setUniformItemSizes(true);
    caption(QStringLiteral("Fonts in the ta&g"), lstSelectedFonts, m_client, ChosenLeft, 90);
    Twips::place(lstSelectedFonts, ChosenLeft, ListTop, ListWidth, ListHeight);

    cmdMoveUP = pictureButton(style()->standardIcon(QStyle::SP_ArrowUp), QStringLiteral("cmdMoveUP"),
                              QStringLiteral("Move Up"), m_client);
    Twips::place(cmdMoveUP, MoveLeft, ListTop + 630, SmallButton, 375);
    cmdMoveDown = pictureButton(style()->standardIcon(QStyle::SP_ArrowDown), QStringLiteral("cmdMoveDown"),
                                QStringLiteral("Move Down"), m_client);
    Twips::place(cmdMoveDown, MoveLeft, ListTop + 1110, SmallButton, 375);

    cmbSize = new QComboBox(m_client);
    cmbSize->setObjectName(QStringLiteral("cmbSize"));
    caption(QStringLiteral("Si&ze"), cmbSize, m_client, Margin, NameTop + 45);
    Twips::place(cmbSize, 600, NameTop, 1335, 330);

    lblFontName = new QLabel(m_client);
    lblFontName->setObjectName(QStringLiteral("lblFontName"));
    QFont nameFont(DefaultPreviewFont);
    nameFont.setPointSizeF(8.25);
    nameFont.setBold(true);
    lblFontName->setFont(nameFont);
    lblFontName->setAlignment(Qt::AlignCenter);
    // The name label fills from 2160 twips to 120 short of the small buttons at 6720, i.e. 4440
    // twips wide.
    Twips::place(lblFontName, 2160, NameTop + 15, MoveLeft - 120 - 2160, 300);
    cmdCopyFontName = pictureButton(copyIcon(QStringLiteral("A"), palette()), QStringLiteral("cmdCopyFontName"),
                                    QStringLiteral("Copy Font Name"), m_client);
    Twips::place(cmdCopyFontName, MoveLeft, NameTop - 15, SmallButton, 360);

    lblPreview = new QLabel(QStringLiteral("The Quick Brown Fox Jumped Over The Lazy Dog"), m_client);
    lblPreview->setObjectName(QStringLiteral("lblPreview"));
    lblPreview->setWordWrap(true);
    lblPreview->setAlignment(Qt::AlignCenter);
    lblPreview->setAutoFillBackground(true);
    Twips::place(lblPreview, Margin, PreviewTop, ClientWidth - 2 * Margin, PreviewHeight);

    txtTag = new FontTagBox(m_client);
    txtTag->setObjectName(QStringLiteral("txtTag"));
    txtTag->setAccessibleName(QStringLiteral("Font tag"));
    txtTag->setTabChangesFocus(true);
    Twips::place(txtTag, Margin, TagTop, MoveLeft - 120 - Margin, TagHeight);
    cmdCopyFontTag = pictureButton(copyIcon(QStringLiteral("<>"), palette()), QStringLiteral("cmdCopyFontTag"),
                                   QStringLiteral("Copy Font Tag"), m_client);
    Twips::place(cmdCopyFontTag, MoveLeft, TagTop + 120, SmallButton, 375);

    optDefaultFont = new QRadioButton(QStringLiteral("Use &Default Preview Font"), m_client);
    optDefaultFont->setObjectName(QStringLiteral("optDefaultFont"));
    Twips::place(optDefaultFont, Margin, OptionsTop, 3600, 255);
    optUseFont = new QRadioButton(QStringLiteral("Use &Selected as Preview Font"), m_client);
    optUseFont->setObjectName(QStringLiteral("optUseFont"));
    // The preview uses the selected face by default; the stored flag may change this in
    // DoSelectedFontsList.
    optUseFont->setChecked(true);
    Twips::place(optUseFont, Margin, OptionsTop + 270, 3600, 255);

    cmdClose = new QPushButton(QStringLiteral("&OK"), m_client);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setDefault(true);
    Twips::place(cmdClose, ClientWidth - Margin - 1260, OptionsTop + 60, 1260, 375);

    // The window's size is the client's plus the frame's.
    m_size.setSize(ClientWidth + Twips::FrameWidth, ClientHeight + Twips::FrameHeight);

    DrawBorders();
    // FillSizeList calls cmbSize_Click itself, because the combo's signal is not connected yet.
    FillSizeList();
    DoFontsList();

    connect(cmbSize, &QComboBox::currentIndexChanged, this, [this] { cmbSize_Click(); });
    // Both connections are needed: keyboard moves only change the current row, and clicking the
    // current row again only gives itemClicked.
    connect(lstFonts, &QListWidget::currentRowChanged, this, [this] { lstFonts_Click(); });
    connect(lstFonts, &QListWidget::itemClicked, this, [this] { lstFonts_Click(); });
    connect(lstFonts, &QListWidget::itemDoubleClicked, this, [this] { lstFonts_DblClick(); });
    connect(lstSelectedFonts, &QListWidget::currentRowChanged, this, [this] { lstSelectedFonts_Click(); });
    connect(lstSelectedFonts, &QListWidget::itemClicked, this, [this] { lstSelectedFonts_Click(); });
    connect(lstSelectedFonts, &QListWidget::itemDoubleClicked, this, [this] { lstSelectedFonts_DblClick(); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(cmdMoveUP, &QPushButton::clicked, this, [this] { cmdMoveUP_Click(); });
    connect(cmdMoveDown, &QPushButton::clicked, this, [this] { cmdMoveDown_Click(); });
    connect(cmdCopyFontName, &QPushButton::clicked, this, [this] { cmdCopyFontName_Click(); });
    connect(cmdCopyFontTag, &QPushButton::clicked, this, [this] { cmdCopyFontTag_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    // The filter recolours the two lists when either takes the focus.
    lstFonts->installEventFilter(this);
    lstSelectedFonts->installEventFilter(this);

    // Comes after the connections, so setting the stored size index reaches cmbSize_Click and
    // updates SizeAttribute and the sample.
    DoSelectedFontsList();
}

void FontsForm::DrawBorders()
{
    DrawRaisedBorder(lblFontName);
    DrawSunkenBorder(txtTag);
    DrawSunkenBorder(lblPreview);
}

void FontsForm::FillSizeList()
{
    {
        // Adding the first item makes index 0 current and emits; blocking avoids calls while the
        // list fills, leaving one call at the end.
        const QSignalBlocker quiet(cmbSize);
        for (int index = 0; index < FontSizeCount; ++index)
            cmbSize->addItem(FontSizeText(index), FontSizePoints(index));
        cmbSize->setCurrentIndex(0);
    }
    cmbSize_Click();
}

void FontsForm::DoFontsList()
{
    QStringList families;
    // family is a copy, so truncating it leaves the database's list untouched.
    for (QString family : QFontDatabase::families()) {
        if (QFontDatabase::isPrivateFamily(family))
            continue;
        // A family that several foundries make is listed as "Name [Foundry]"; a page names it
        // by its name alone.
        if (const qsizetype bracket = family.lastIndexOf(QLatin1String(" [")); bracket > 0 && family.endsWith(u']'))
            family.truncate(bracket);
        families << family;
    }
    // The case-insensitive sort puts names that differ only in case or lost foundry next to each
    // other, so unique can drop all but one of each run, e.g. two "Sans" entries become one.
    std::sort(families.begin(), families.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    families.erase(
        std::unique(families.begin(), families.end(),
                    [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }),
        families.end());
    lstFonts->addItems(families);
}

void FontsForm::DoSelectedFontsList()
{
    FontsFileRead read = ReadFontsFile(DataFilePath(QStringLiteral("Fonts.crs")));
    if (read.Missing) {
        MainForm *main = LoadedMainForm();
        // During construction this window is not visible yet, so the message goes over the main
        // form if it shows, otherwise over no window.
        QWidget *owner = isVisible() ? static_cast<QWidget *>(this) : main && main->isVisible() ? main : nullptr;
        MsgBox(QStringLiteral("Selected Fonts data doesn't exist.  Press okay to fix"), MsgBoxButtons::Ok, owner);
        // The new file holds the window's own defaults: the size "Normal", the preview in the
        // first face, and no face.
        const QString error = WriteFontsFile(DataFilePath(QStringLiteral("fonts.crs")), FontSelection());
        if (error.isEmpty())
            read = ReadFontsFile(DataFilePath(QStringLiteral("Fonts.crs")));
        else
            MsgBox(error, MsgBoxButtons::Ok, owner);
    }

    // A damaged file ends the reading; what was read stays, and the window is made ready all the same.
    const FontsFileContents &contents = read.Contents;
    // Faces and the flag are only taken once the size was read; without a size the list stays
    // empty and gets the default face below.
    if (contents.HasSize) {
        cmbSize->setCurrentIndex(contents.SizeIndex);
        if (contents.HasFlag)
            (contents.UseFont ? optUseFont : optDefaultFont)->setChecked(true);
        lstSelectedFonts->addItems(contents.Faces);
    }
    // An empty list gets DefaultFace, so the tag and the preview always have at least one face.
    if (lstSelectedFonts->count() == 0)
        lstSelectedFonts->addItem(DefaultFace);
    {
        // Blocked so that making row 0 current does not run lstSelectedFonts_Click through the
        // signal as well as the direct call below.
        const QSignalBlocker quiet(lstSelectedFonts);
        lstSelectedFonts->setCurrentRow(0);
    }
    lstSelectedFonts_Click();
    ApplyPreviewFont();
    UpdateTag();
}

QStringList FontsForm::faces() const
{
    // Faces in list order, top first; ApplyPreviewFont uses the top one.
    QStringList names;
    names.reserve(lstSelectedFonts->count());
    for (int row = 0; row < lstSelectedFonts->count(); ++row)
        names << lstSelectedFonts->item(row)->text();
    return names;
}

void FontsForm::UpdateTag()
{
    const MainForm *main = LoadedMainForm();
    // Without a loaded main form the tag is built with an empty scheme string.
    txtTag->setText(FontTag(faces(), SizeAttribute, main ? main->document().scheme().Text.Tag : QString()));
}

void FontsForm::cmbSize_Click()
{
    const int index = cmbSize->currentIndex();
    // The index is -1 while the combo holds no current item; then neither the attribute nor the
    // sample changes.
    if (index < 0)
        return;
    // The tag attribute comes from the shown text, the sample's point size from the item's data.
    SizeAttribute = FontSizeAttribute(cmbSize->itemText(index));
    QFont sample = lblPreview->font();
    sample.setPointSize(cmbSize->itemData(index).toInt());
    lblPreview->setFont(sample);
    UpdateTag();
}

void FontsForm::setFontName(const QString &name)
{
    // Only a new name restyles the sample, so clicking the same font again does nothing.
    if (lblFontName->text() == name)
        return;
    lblFontName->setText(name);
    lblFontName_Change();
}

void FontsForm::lblFontName_Change()
{
    QFont sample = lblPreview->font();
    sample.setFamily(lblFontName->text());
    // The sample always shows the face plain: bold and italic are cleared each time its family
    // changes.
    sample.setBold(false);
    sample.setItalic(false);
    lblPreview->setFont(sample);
}

void FontsForm::lstFonts_Click()
{
    // A current item need not be selected, e.g. after the selection is cleared; only a selected
    // one counts.
    if (QListWidgetItem *item = lstFonts->currentItem(); item && item->isSelected())
        setFontName(item->text());
}

void FontsForm::lstFonts_DblClick()
{
    cmdAdd_Click();
}

void FontsForm::cmdAdd_Click()
{
    if (QListWidgetItem *item = lstFonts->currentItem(); item && item->isSelected())
        addFace(item->text());
}

void FontsForm::addFace(const QString &name)
{
    // MatchFixedString compares without regard to case.
    if (!lstSelectedFonts->findItems(name, Qt::MatchFixedString).isEmpty())
        return;
    lstSelectedFonts->addItem(name);
    UpdateTag();
}

int FontsForm::selectedFace() const
{
    QListWidgetItem *item = lstSelectedFonts->currentItem();
    // The row of the selected chosen face, or -1 when the current item is missing or not selected.
    return item && item->isSelected() ? lstSelectedFonts->row(item) : -1;
}

void FontsForm::lstSelectedFonts_Click()
{
    if (const int row = selectedFace(); row >= 0)
        setFontName(lstSelectedFonts->item(row)->text());
}

void FontsForm::lstSelectedFonts_DblClick()
{
    Command1_Click();
}

void FontsForm::Command1_Click()
{
    const int row = selectedFace();
    if (row < 0)
        return;
    {
        // Taking the item moves the current row; blocked so the neighbour's name is not shown.
        // Afterwards no line is current or selected, and the name label keeps the removed face.
        const QSignalBlocker quiet(lstSelectedFonts);
        delete lstSelectedFonts->takeItem(row);
        lstSelectedFonts->setCurrentItem(nullptr);
        lstSelectedFonts->clearSelection();
    }
    UpdateTag();
}

void FontsForm::moveFace(int by)
{
    const int row = selectedFace();
    const int target = row + by;
    // Out-of-range moves do nothing, e.g. Move Up on row 0 gives target -1.
    if (row < 0 || target < 0 || target >= lstSelectedFonts->count())
        return;
    QListWidgetItem *from = lstSelectedFonts->item(row);
    QListWidgetItem *to = lstSelectedFonts->item(target);
    // Only the texts change places; the items stay where they are.
    const QString name = from->text();
    from->setText(to->text());
    to->setText(name);
    {
        const QSignalBlocker quiet(lstSelectedFonts);
        // Blocked, then one explicit click, so the moved face's name is set once.
        lstSelectedFonts->setCurrentRow(target);
    }
    lstSelectedFonts_Click();
    UpdateTag();
}

void FontsForm::cmdMoveUP_Click()
{
    moveFace(-1);
}

void FontsForm::cmdMoveDown_Click()
{
    moveFace(1);
}

void FontsForm::cmdCopyFontName_Click()
{
    ClipboardSetText(lblFontName->text());
}

void FontsForm::cmdCopyFontTag_Click()
{
    ClipboardSetText(txtTag->Text());
}

void FontsForm::ApplyPreviewFont()
{
    MainForm *main = LoadedMainForm();
    if (!main)
        return;
    QString face = DefaultPreviewFont;
    // The first chosen face becomes the preview face only when that option is checked; otherwise,
    // or with no faces, DefaultPreviewFont is used.
    if (optUseFont->isChecked() && lstSelectedFonts->count() > 0)
        face = lstSelectedFonts->item(0)->text();
    main->document().setPreviewFace(face);
}

void FontsForm::SaveSelectedFonts()
{
    // What fonts.crs holds: the size index, whether the chosen face is the preview font, and the
    // faces in order.
    const FontSelection selection{cmbSize->currentIndex(), optUseFont->isChecked(), faces()};
    const QString error = WriteFontsFile(DataFilePath(QStringLiteral("fonts.crs")), selection);
    if (!error.isEmpty())
        MsgBox(error, MsgBoxButtons::Ok, this);
}

void FontsForm::cmdClose_Click()
{
    // The preview face is applied before writing; a failed write is reported, yet the window still
    // hides and the face stays applied.
    ApplyPreviewFont();
    SaveSelectedFonts();
    hide();
}

// The sample shows the page's text on the page's background.
void FontsForm::Display(bool modal, QWidget *owner)
{
    // Without a loaded main form the sample keeps its previous colours.
    if (const MainForm *main = LoadedMainForm()) {
        QPalette colours = lblPreview->palette();
        colours.setColor(QPalette::Window, main->document().elementColor(Element::BG));
        colours.setColor(QPalette::WindowText, main->document().elementColor(Element::Text));
        lblPreview->setPalette(colours);
    }
    // Rebuilt on every display, since the main form's tag scheme may have changed while the window
    // was hidden.
    UpdateTag();
    if (modal) {
        ShowModal(this, owner);
    } else {
        // Non-modal: centred on owner when given, then shown and brought to the front.
        if (owner)
            CenterOnOwner(this, owner);
        show();
        activateWindow();
    }
}

// Nothing is applied or saved: the next use prepares the window anew from fonts.crs.
void FontsForm::closeEvent(QCloseEvent *event)
{
    // The close is simply allowed; the window's controls keep their state.
    event->accept();
}

// The list the user works in is white, the other grey.
bool FontsForm::eventFilter(QObject *watched, QEvent *event)
{
    // Only focus arriving at one of the two lists is handled; every event is still passed on to
    // QDialog.
    if (event->type() == QEvent::FocusIn && (watched == lstFonts || watched == lstSelectedFonts)) {
        QWidget *other = watched == lstFonts ? lstSelectedFonts : lstFonts;
        setBase(static_cast<QWidget *>(watched), QColor(255, 255, 255));
        setBase(other, QColor(200, 200, 200));
    }
    return QDialog::eventFilter(watched, event);
}

void MainForm::mnuSelectFonts_Click()
{
    // The menu opens the font window modally over the main form.
    frmFonts->Display(true, this);
}
