/*
 * Builds the "Select Font" dialog in code and wires its controls to slots that keep one tag up to
 * date. The constructor lays the widgets out in twips, fills the size list and the installed
 * families, connects the signals, and only then calls showChoice, so that loading the saved choice
 * runs the same slots a user would. Every change to the chosen faces or the size ends in
 * updateTag, which joins faces(), m_sizeAttribute and the document's text colour. OK gives the
 * document its preview face, writes fonts.crs and hides the window; the close box only accepts the
 * close. QSignalBlocker is used wherever a programmatic selection change would otherwise re-enter
 * a slot.
 */
#include "fontswindow.h"

#include "core/datafiles.h"
#include "core/fontsfile.h"
#include "core/fonttag.h"
#include "document/pagedocument.h"
#include "platform/clipboard.h"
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
// Columns follow from the margins: ArrowLeft = 120 + 2880 + 120 = 3120, ChosenLeft = 3120 + 480 +
// 120 = 3720, MoveLeft = 3720 + 2880 + 120 = 6720, and ClientWidth = 6720 + 420 + 120 = 7260
// twips.
constexpr int ListTop = 330;
constexpr int ListWidth = 2880;
constexpr int ListHeight = 2430;
constexpr int ArrowLeft = Margin + ListWidth + 120;
constexpr int ChosenLeft = ArrowLeft + 480 + 120;
constexpr int MoveLeft = ChosenLeft + ListWidth + 120;
constexpr int SmallButton = 420;
constexpr int ClientWidth = MoveLeft + SmallButton + Margin;
// Rows follow the same way: NameTop = 330 + 2430 + 165 = 2925, PreviewTop = 3420, TagTop = 3420 +
// 2940 + 150 = 6510, OptionsTop = 7275, and ClientHeight = 7275 + 540 + 120 = 7935, the two option
// rows being 270 apart.
constexpr int NameTop = ListTop + ListHeight + 165;
constexpr int PreviewTop = NameTop + 495;
constexpr int PreviewHeight = 2940; // three lines of the largest size
constexpr int TagTop = PreviewTop + PreviewHeight + 150;
constexpr int TagHeight = 600;
constexpr int OptionsTop = TagTop + TagHeight + 165;
constexpr int ClientHeight = OptionsTop + 2 * 270 + Margin;

const QString DefaultPreviewFont = QStringLiteral("MS Sans Serif");

// Two sheets, the front one marked with what the button copies.
QIcon copyIcon(const QString &mark, const QPalette &palette)
{
    // The back sheet is drawn first so the front one overlaps it, and the pen and fill come from
    // the palette so the icon follows the desktop's colours.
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

// The button shows only an icon, so the tip also serves as its accessible name.
QPushButton *pictureButton(const QIcon &icon, const QString &name, const QString &tip, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(name);
    button->setIcon(icon);
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    return button;
}

// The buddy lets the "&" mnemonic in the caption's text move focus to that control.
QLabel *caption(const QString &text, QWidget *buddy, QWidget *parent, int left, int top)
{
    auto *label = new QLabel(text, parent);
    label->setBuddy(buddy);
    Twips::place(label, left, top);
    return label;
}

// The lists' backgrounds are light whatever the desktop's colours, so their text is black.
void setBase(QWidget *list, const QColor &color)
{
    // The list's own palette is copied so that only these two roles change.
    QPalette palette = list->palette();
    palette.setColor(QPalette::Base, color);
    palette.setColor(QPalette::Text, Qt::black);
    list->setPalette(palette);
}

} // namespace

FontTagBox::FontTagBox(QWidget *parent) : QTextEdit(parent)
{
    // Plain text only, so pasted rich text cannot enter the tag; the frame is dropped because
    // drawBorders gives the box a sunken border.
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

void FontTagBox::setTag(const QString &text)
{
    // Called on every size or face change and on each display, so most calls find the same text.
    if (text != toPlainText())
        setPlainText(text);
}

FontsWindow::FontsWindow(PageDocument &document, const QString &dataDirectory, const FontChoice &choice, QWidget *owner)
    : m_document(document), m_dataDirectory(dataDirectory), m_owner(owner)
{
    setObjectName(QStringLiteral("frmFonts"));
    installFontSubstitutes();
    // CustomizeWindowHint with only these hints leaves no minimise, maximise or help buttons, and
    // the size is fixed.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(tr("Select Font"));
    Twips::useLayoutFont(this);
    m_client = new Surface(this);
    // All controls are children of this surface, which is sized in pixels from the client's twips.
    m_client->setGeometry(0, 0, Twips::toPixels(ClientWidth), Twips::toPixels(ClientHeight));

    m_installed = new QListWidget(m_client);
    m_installed->setObjectName(QStringLiteral("lstFonts"));
    m_installed->setUniformItemSizes(true);
    caption(tr("&Installed fonts"), m_installed, m_client, Margin, 90);
    // A list is not named by its caption for assistive technology: it is named here.
    m_installed->setAccessibleName(tr("Installed fonts"));
    Twips::place(m_installed, Margin, ListTop, ListWidth, ListHeight);

    m_addButton = new QPushButton(tr(">"), m_client);
    m_addButton->setObjectName(QStringLiteral("cmdAdd"));
    m_addButton->setToolTip(tr("Add the font to the tag"));
    // The arrow buttons sit 630 and 1110 twips below the lists' top, the same rows the move
    // buttons use at the right.
    Twips::place(m_addButton, ArrowLeft, ListTop + 630, 480, 375);
    m_removeButton = new QPushButton(tr("<"), m_client);
    m_removeButton->setObjectName(QStringLiteral("Command1"));
    m_removeButton->setToolTip(tr("Remove the font from the tag"));
    Twips::place(m_removeButton, ArrowLeft, ListTop + 1110, 480, 375);

    m_chosen = new QListWidget(m_client);
    m_chosen->setObjectName(QStringLiteral("lstSelectedFonts"));
    m_chosen->setUniformItemSizes(true);
    caption(tr("Fonts in the ta&g"), m_chosen, m_client, ChosenLeft, 90);
    m_chosen->setAccessibleName(tr("Fonts in the tag"));
    Twips::place(m_chosen, ChosenLeft, ListTop, ListWidth, ListHeight);

    m_upButton =
        pictureButton(style()->standardIcon(QStyle::SP_ArrowUp), QStringLiteral("cmdMoveUP"), tr("Move Up"), m_client);
    Twips::place(m_upButton, MoveLeft, ListTop + 630, SmallButton, 375);
    m_downButton = pictureButton(style()->standardIcon(QStyle::SP_ArrowDown), QStringLiteral("cmdMoveDown"),
                                 tr("Move Down"), m_client);
    Twips::place(m_downButton, MoveLeft, ListTop + 1110, SmallButton, 375);

    m_size = new QComboBox(m_client);
    m_size->setObjectName(QStringLiteral("cmbSize"));
    caption(tr("Si&ze"), m_size, m_client, Margin, NameTop + 45);
    Twips::place(m_size, 600, NameTop, 1335, 330);

    m_fontName = new QLabel(m_client);
    m_fontName->setObjectName(QStringLiteral("lblFontName"));
    QFont nameFont(DefaultPreviewFont);
    nameFont.setPointSizeF(8.25);
    nameFont.setBold(true);
    m_fontName->setFont(nameFont);
    m_fontName->setAlignment(Qt::AlignCenter);
    // The name spans from 2160 to MoveLeft - 120 = 6600, a width of 4440 twips, leaving the copy
    // button its column.
    Twips::place(m_fontName, 2160, NameTop + 15, MoveLeft - 120 - 2160, 300);
    m_copyNameButton = pictureButton(copyIcon(QStringLiteral("A"), palette()), QStringLiteral("cmdCopyFontName"),
                                     tr("Copy Font Name"), m_client);
    Twips::place(m_copyNameButton, MoveLeft, NameTop - 15, SmallButton, 360);

    m_sample = new QLabel(tr("The Quick Brown Fox Jumped Over The Lazy Dog"), m_client);
    m_sample->setObjectName(QStringLiteral("lblPreview"));
    m_sample->setWordWrap(true);
    m_sample->setAlignment(Qt::AlignCenter);
    m_sample->setAutoFillBackground(true);
    // The sample spans the client less both margins: 7260 - 240 = 7020 twips.
    Twips::place(m_sample, Margin, PreviewTop, ClientWidth - 2 * Margin, PreviewHeight);

    m_tag = new FontTagBox(m_client);
    m_tag->setObjectName(QStringLiteral("txtTag"));
    m_tag->setAccessibleName(tr("Font tag"));
    m_tag->setTabChangesFocus(true);
    // The tag is 6720 - 120 - 120 = 6480 twips wide, ending one gap before the copy button.
    Twips::place(m_tag, Margin, TagTop, MoveLeft - 120 - Margin, TagHeight);
    m_copyTagButton = pictureButton(copyIcon(QStringLiteral("<>"), palette()), QStringLiteral("cmdCopyFontTag"),
                                    tr("Copy Font Tag"), m_client);
    Twips::place(m_copyTagButton, MoveLeft, TagTop + 120, SmallButton, 375);

    m_defaultFont = new QRadioButton(tr("Use &Default Preview Font"), m_client);
    m_defaultFont->setObjectName(QStringLiteral("optDefaultFont"));
    Twips::place(m_defaultFont, Margin, OptionsTop, 3600, 255);
    m_useFont = new QRadioButton(tr("Use &Selected as Preview Font"), m_client);
    m_useFont->setObjectName(QStringLiteral("optUseFont"));
    // Checked only until showChoice sets the saved option.
    m_useFont->setChecked(true);
    Twips::place(m_useFont, Margin, OptionsTop + 270, 3600, 255);

    m_okButton = new QPushButton(tr("&OK"), m_client);
    // The OK button keeps the name "cmdClose", but it is connected to applyAndSave.
    m_okButton->setObjectName(QStringLiteral("cmdClose"));
    m_okButton->setDefault(true);
    Twips::place(m_okButton, ClientWidth - Margin - 1260, OptionsTop + 60, 1260, 375);

    // The frame is added so that the client area inside it is exactly ClientWidth by ClientHeight.
    m_formSize.setSize(ClientWidth + Twips::FrameWidth, ClientHeight + Twips::FrameHeight);

    // These run after every widget exists, because fillSizeList ends in showSize and so in
    // updateTag, which reads m_tag and the chosen list (still empty here).
    drawBorders();
    fillSizeList();
    fillInstalledList();

    connect(m_size, &QComboBox::currentIndexChanged, this, &FontsWindow::showSize);
    connect(m_installed, &QListWidget::currentRowChanged, this, &FontsWindow::showInstalledFace);
    // Clicking the item that is already current emits no currentRowChanged, so itemClicked shows
    // its name again after the other list has shown another; setFontName ignores a repeat of the
    // same name.
    connect(m_installed, &QListWidget::itemClicked, this, &FontsWindow::showInstalledFace);
    connect(m_installed, &QListWidget::itemDoubleClicked, this, &FontsWindow::addInstalledFace);
    connect(m_chosen, &QListWidget::currentRowChanged, this, &FontsWindow::showChosenFace);
    connect(m_chosen, &QListWidget::itemClicked, this, &FontsWindow::showChosenFace);
    connect(m_chosen, &QListWidget::itemDoubleClicked, this, &FontsWindow::removeChosenFace);
    connect(m_addButton, &QPushButton::clicked, this, &FontsWindow::addInstalledFace);
    connect(m_removeButton, &QPushButton::clicked, this, &FontsWindow::removeChosenFace);
    connect(m_upButton, &QPushButton::clicked, this, &FontsWindow::moveFaceUp);
    connect(m_downButton, &QPushButton::clicked, this, &FontsWindow::moveFaceDown);
    connect(m_copyNameButton, &QPushButton::clicked, this, &FontsWindow::copyFontName);
    connect(m_copyTagButton, &QPushButton::clicked, this, &FontsWindow::copyFontTag);
    connect(m_okButton, &QPushButton::clicked, this, &FontsWindow::applyAndSave);
    // The filter recolours the two lists as focus moves between them.
    m_installed->installEventFilter(this);
    m_chosen->installEventFilter(this);

    // Called after the connections so that setting the saved size index runs showSize.
    showChoice(choice);
}

void FontsWindow::drawBorders()
{
    drawRaisedBorder(m_fontName);
    drawSunkenBorder(m_tag);
    drawSunkenBorder(m_sample);
}

void FontsWindow::fillSizeList()
{
    {
        // The first addItem makes index 0 current and would emit currentIndexChanged; the signal
        // is blocked and showSize is run once afterwards. Each item's data is the point size the
        // sample uses.
        const QSignalBlocker quiet(m_size);
        for (int index = 0; index < FontSizeCount; ++index)
            m_size->addItem(index == 0 ? tr("Normal") : fontSizeText(index), fontSizePoints(index));
        m_size->setCurrentIndex(0);
    }
    showSize();
}

void FontsWindow::fillInstalledList()
{
    QStringList families;
    for (QString family : QFontDatabase::families()) {
        if (QFontDatabase::isPrivateFamily(family))
            continue;
        // A family that several foundries make is listed as "Name [Foundry]"; a page names it
        // by its name alone.
        if (const qsizetype bracket = family.lastIndexOf(QLatin1String(" [")); bracket > 0 && family.endsWith(u']'))
            family.truncate(bracket);
        families << family;
    }
    // A case-insensitive sort puts names differing only in case next to each other, which
    // std::unique needs, since it removes only adjacent duplicates; the sort is not stable, so
    // which spelling survives is not fixed.
    std::sort(families.begin(), families.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    families.erase(
        std::unique(families.begin(), families.end(),
                    [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }),
        families.end());
    m_installed->addItems(families);
}

void FontsWindow::showChoice(const FontChoice &choice)
{
    m_unreadFile = choice.unreadFile;
    const FontSelection &selection = choice.selection;
    m_size->setCurrentIndex(selection.sizeIndex);
    (selection.useFont ? m_useFont : m_defaultFont)->setChecked(true);
    // addItems appends to what the list already holds.
    m_chosen->addItems(selection.faces);
    {
        // setCurrentRow also selects row 0, so showChosenFace shows the first face; with no faces
        // nothing is selected and the name stays as it was.
        const QSignalBlocker quiet(m_chosen);
        m_chosen->setCurrentRow(0);
    }
    showChosenFace();
    applyPreviewFace();
    updateTag();
}

QStringList FontsWindow::faces() const
{
    QStringList names;
    names.reserve(m_chosen->count());
    for (int row = 0; row < m_chosen->count(); ++row)
        names << m_chosen->item(row)->text();
    return names;
}

void FontsWindow::updateTag()
{
    m_tag->setTag(fontTag(faces(), m_sizeAttribute, m_document.scheme().text.tag));
}

void FontsWindow::showSize()
{
    const int index = m_size->currentIndex();
    // The index is -1 while the combo has no current item.
    if (index < 0)
        return;
    // From the size, not the item's text, which is in the user's language.
    m_sizeAttribute = fontSizeAttribute(fontSizeText(index));
    QFont sample = m_sample->font();
    // Only the size changes here; the sample keeps the family set by setFontName.
    sample.setPointSize(m_size->itemData(index).toInt());
    m_sample->setFont(sample);
    updateTag();
}

void FontsWindow::setFontName(const QString &name)
{
    // A repeated name returns early, so the sample font is not rebuilt; bold and italic are
    // cleared so the face is shown in its regular style.
    if (m_fontName->text() == name)
        return;
    m_fontName->setText(name);
    QFont sample = m_sample->font();
    sample.setFamily(name);
    sample.setBold(false);
    sample.setItalic(false);
    m_sample->setFont(sample);
}

void FontsWindow::showInstalledFace()
{
    // A current item that the user has deselected is ignored, as in addInstalledFace.
    if (QListWidgetItem *item = m_installed->currentItem(); item && item->isSelected())
        setFontName(item->text());
}

void FontsWindow::addInstalledFace()
{
    if (QListWidgetItem *item = m_installed->currentItem(); item && item->isSelected())
        addFace(item->text());
}

void FontsWindow::addFace(const QString &name)
{
    // MatchFixedString compares without regard to case.
    if (!m_chosen->findItems(name, Qt::MatchFixedString).isEmpty())
        return;
    // The face goes to the end of the list, unselected; the preview face changes only on OK.
    m_chosen->addItem(name);
    updateTag();
}

int FontsWindow::selectedFace() const
{
    QListWidgetItem *item = m_chosen->currentItem();
    // Returns -1 both when there is no current item and when the current item is not selected,
    // which disables remove and move.
    return item && item->isSelected() ? m_chosen->row(item) : -1;
}

void FontsWindow::showChosenFace()
{
    if (const int row = selectedFace(); row >= 0)
        setFontName(m_chosen->item(row)->text());
}

void FontsWindow::removeChosenFace()
{
    const int row = selectedFace();
    if (row < 0)
        return;
    {
        // Blocked so removing the current row does not make a neighbour current and show its name;
        // current and selection are then cleared, so the arrows do nothing until another face is
        // clicked.
        const QSignalBlocker quiet(m_chosen);
        // takeItem hands the item to the caller, so it is deleted here.
        delete m_chosen->takeItem(row);
        m_chosen->setCurrentItem(nullptr);
        m_chosen->clearSelection();
    }
    updateTag();
}

void FontsWindow::moveFace(int by)
{
    const int row = selectedFace();
    const int target = row + by;
    // Row 0 moved up gives target -1, and the last row moved down gives target == count; both are
    // ignored.
    if (row < 0 || target < 0 || target >= m_chosen->count())
        return;
    // The texts are swapped, not the items, and the current row then follows the moved name to the
    // target.
    QListWidgetItem *from = m_chosen->item(row);
    QListWidgetItem *to = m_chosen->item(target);
    const QString name = from->text();
    from->setText(to->text());
    to->setText(name);
    {
        const QSignalBlocker quiet(m_chosen);
        m_chosen->setCurrentRow(target);
    }
    showChosenFace();
    updateTag();
}

void FontsWindow::moveFaceUp()
{
    moveFace(-1);
}

void FontsWindow::moveFaceDown()
{
    moveFace(1);
}

void FontsWindow::copyFontName()
{
    // Empty until a face has been shown.
    clipboardSetText(m_fontName->text());
}

void FontsWindow::copyFontTag()
{
    // Copies the box's text as it stands, including any edit typed into it.
    clipboardSetText(m_tag->toPlainText());
}

void FontsWindow::applyPreviewFace()
{
    // The selection is built as saveChosenFaces builds it, so the preview matches what OK saves.
    m_document.setPreviewFace(previewFace({m_size->currentIndex(), m_useFont->isChecked(), faces()}));
}

void FontsWindow::saveChosenFaces()
{
    // If the user answers No, nothing is written and m_unreadFile is kept, so the next OK asks
    // again; after Yes, later saves write without asking.
    if (!m_unreadFile.isEmpty()) {
        const QString question = tr("%1\nReplace the file with the selection shown?").arg(m_unreadFile);
        if (showMessage(question, MessageButtons::YesNo, this) != MessageAnswer::Yes)
            return;
        m_unreadFile.clear();
    }
    const FontSelection selection{m_size->currentIndex(), m_useFont->isChecked(), faces()};
    // An empty string means the write succeeded.
    const QString error = writeFontsFile(dataFilePath(m_dataDirectory, QStringLiteral("fonts.crs")), selection);
    if (!error.isEmpty())
        showMessage(error, MessageButtons::Ok, this);
}

void FontsWindow::applyAndSave()
{
    // The preview face is applied even when saving is declined or fails, and the window hides in
    // every case.
    applyPreviewFace();
    saveChosenFaces();
    hide();
}

// The sample shows the page's text on the page's background.
void FontsWindow::display()
{
    // The sample fills its background, so its Window role paints the page colour behind the text.
    QPalette colours = m_sample->palette();
    colours.setColor(QPalette::Window, m_document.elementColor(Element::BG));
    colours.setColor(QPalette::WindowText, m_document.elementColor(Element::Text));
    m_sample->setPalette(colours);
    // Rebuilt because the page's text colour may have changed since the window last showed.
    updateTag();
    showModal(this, m_owner);
}

// Nothing is applied or saved: the next use prepares the window anew from fonts.crs.
void FontsWindow::closeEvent(QCloseEvent *event)
{
    // Accepting lets the close go ahead with the choice neither applied nor saved.
    event->accept();
}

// The list the user works in is white, the other grey.
bool FontsWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Only focus arriving in one of the two lists recolours them, white for it and grey (200, 200,
    // 200) for the other; the event is still passed on so focus handling continues.
    if (event->type() == QEvent::FocusIn && (watched == m_installed || watched == m_chosen)) {
        QWidget *other = watched == m_installed ? m_chosen : m_installed;
        setBase(static_cast<QWidget *>(watched), QColor(255, 255, 255));
        setBase(other, QColor(200, 200, 200));
    }
    return QDialog::eventFilter(watched, event);
}
