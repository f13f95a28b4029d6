/*
 * Builds the about dialog by hand: the constructor creates every control on one drawing surface,
 * then lays them out in twips from fixed constants, widening the window only when the bottom row
 * of buttons needs it. The banner artwork is painted into a pixmap at the window's pixel width and
 * device pixel ratio. Clicks on the address labels, on the block under them and on the visit
 * button reach four MouseSignals objects through this window's event filter and end in
 * openAddress. The visit button's border rises, sinks and flattens as the pointer moves.
 * createControls must run before placeControls, which measures the controls it made.
 */
#include "aboutwindow.h"
#include "core/helptexts.h"
#include "openaddress.h"
#include "programicon.h"

#include "core/version.h"
#include "platform/linklabel.h"
#include "platform/surface.h"
#include "platform/twips.h"
#include "window/decorations.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>

namespace {

// Layout in twips. The window is at least MinClientWidth wide, wider when the bottom row of the
// visit button, the licence button and OK needs it in the font at hand.
constexpr int MinClientWidth = 6600;
constexpr int Margin = 240;
constexpr int BannerHeight = 96; // pixels
// The banner height is in pixels, so BlockTop converts it to twips and adds a 240-twip gap. Each
// later top follows from the one above, so changing a height moves everything below: BlockHeight
// is 930, NoticeTop is BlockTop + 1110, RequestTop is NoticeTop + 540, ButtonTop is RequestTop +
// 600 and ClientHeight is BlockTop + 2805 twips.
constexpr int BlockTop = BannerHeight * Twips::PerPixel + 240;
constexpr int RowHeight = 270;
constexpr int BlockHeight = 3 * RowHeight + 120;
constexpr int NoticeTop = BlockTop + BlockHeight + 180;
constexpr int NoticeHeight = 480;
constexpr int RequestTop = NoticeTop + NoticeHeight + 60;
constexpr int ButtonTop = RequestTop + NoticeHeight + 120;
constexpr int ButtonHeight = 375;
constexpr int ButtonGap = 120;
constexpr int ClientHeight = ButtonTop + ButtonHeight + 180;

// Plain text keeps captions and addresses from being read as rich text, so characters such as < or
// & show as typed.
QLabel *newLabel(const QString &caption, QWidget *parent)
{
    auto *label = new QLabel(caption, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Places labels that size themselves side by side, the row centred across the client area.
void centreRow(std::initializer_list<QLabel *> labels, int top, int clientWidth)
{
    constexpr int Gap = 6; // pixels
    // Starting at -Gap leaves no gap after the last label. Two labels 80 and 120 pixels wide
    // measure -6 + 86 + 126 = 206. In a 440-pixel client the row starts at (440 - 206) / 2 = 117
    // and the second label at 117 + 80 + 6 = 203.
    int width = -Gap;
    for (QLabel *label : labels)
        width += label->sizeHint().width() + Gap;
    // A row wider than the client gets a negative left and overhangs both edges alike.
    int left = (Twips::toPixels(clientWidth) - width) / 2;
    for (QLabel *label : labels) {
        label->setGeometry(left, Twips::toPixels(top), label->sizeHint().width(), label->sizeHint().height());
        left += label->width() + Gap;
    }
}

} // namespace

QPixmap aboutArtwork(int width, int height, qreal devicePixelRatio)
{
    // The pixmap holds device pixels while the painter works in the logical size: 440 by 96 at
    // ratio 2 gives 880 by 192 pixels, and the coordinates below stay within 440 by 96.
    QPixmap artwork(QSize(width, height) * devicePixelRatio);
    artwork.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&artwork);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // The gradient runs from the top edge to the bottom edge and fills the whole pixmap, whose
    // contents are otherwise undefined.
    QLinearGradient night(0, 0, 0, height);
    night.setColorAt(0, QColor(0x2B, 0x3A, 0x67));
    night.setColorAt(1, QColor(0x14, 0x1B, 0x33));
    painter.fillRect(QRect(0, 0, width, height), night);

    // The icon at the right, a little larger than the banner so that its own tile melts into it.
    const int iconSize = height + 8;
    // With height 96 the icon is 104 pixels square at x = width - 108 and y = -4. It overhangs the
    // banner by 4 pixels above and below and ends 4 pixels inside the right edge.
    QSvgRenderer(programIconResource()).render(&painter, QRectF(width - iconSize - 4, -4, iconSize, iconSize));

    QFont title = painter.font();
    title.setPointSize(22);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(Qt::white);
    // The title and subtitle boxes end iconSize pixels short of the right edge, so longer text is
    // clipped near where the icon starts.
    painter.drawText(QRect(16, 26, width - iconSize - 16, 40), Qt::AlignLeft | Qt::AlignVCenter,
                     AboutWindow::tr("Chromaset"));
    // The subtitle font starts from the painter's current font, which is the bold title font, so
    // bold must be switched off again.
    QFont subtitle = painter.font();
    subtitle.setPointSize(9);
    subtitle.setBold(false);
    painter.setFont(subtitle);
    painter.setPen(QColor(0xC8, 0xD2, 0xF0));
    painter.drawText(QRect(18, 64, width - iconSize - 18, 20), Qt::AlignLeft | Qt::AlignVCenter,
                     AboutWindow::tr("Colours and tags for web pages"));
    return artwork;
}

// The surface must exist before createControls, because every control is made its child.
// placeControls reads the controls' size hints, so it must follow createControls.
AboutWindow::AboutWindow(const QString &programTitle, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmAbout"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // The layout font is set before any control exists, so the controls inherit it and are
    // measured in it.
    Twips::useLayoutFont(this);
    m_client = new Surface(this);
    m_client->setObjectName(QStringLiteral("Client"));
    createControls();
    placeControls();
    setWindowTitle(tr("About ") + programTitle);
    // The version label was laid out while empty; adjustSize after the text is set makes it as
    // large as the version string.
    m_version->setText(versionString());
    m_version->adjustSize();
}

AboutWindow::~AboutWindow() = default;

// The block is created before the labels it lies under, so that they, not it, take the clicks on
// them.
void AboutWindow::createControls()
{
    m_artwork = new QLabel(m_client);
    m_artwork->setObjectName(QStringLiteral("Picture1"));

    // The version label is a child of the artwork label, so its position is within the banner.
    // Bold white text keeps it readable on the dark gradient.
    m_version = newLabel(QString(), m_artwork);
    m_version->setObjectName(QStringLiteral("LblVersion"));
    QFont bold = m_version->font();
    bold.setBold(true);
    m_version->setFont(bold);
    QPalette white = m_version->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    m_version->setPalette(white);

    // The block has no text. It carries the raised border drawn on the surface and takes clicks on
    // the parts of the block that the labels leave free.
    m_addressBlock = newLabel(QString(), m_client);
    m_addressBlock->setObjectName(QStringLiteral("Label7"));
    m_addressBlock->setCursor(Qt::PointingHandCursor);
    m_byline = newLabel(tr("Programmed By:"), m_client);
    m_byline->setObjectName(QStringLiteral("Label2"));
    m_author = newLabel(tr("Tovan Maretto"), m_client);
    m_author->setObjectName(QStringLiteral("Label3"));
    m_author->setFont(bold);
    m_webAddress = new LinkLabel(Addresses::WebSite, m_client);
    m_webAddress->setObjectName(QStringLiteral("LblURL"));
    m_webAddress->showAsLink();
    m_mailAddress = new LinkLabel(Addresses::Mail, m_client);
    m_mailAddress->setObjectName(QStringLiteral("Label5"));
    m_mailAddress->showAsLink();

    // With word wrap, the notice breaks into lines within the fixed box that placeControls gives
    // it.
    m_freeware = newLabel(tr("Chromaset is freeware: use it as long as you like and share unchanged copies "
                             "with anyone. Thank you for using Chromaset!"),
                          m_client);
    m_freeware->setObjectName(QStringLiteral("Label6"));
    m_freeware->setWordWrap(true);
    m_freeware->setAlignment(Qt::AlignCenter);
    m_feedback = newLabel(tr("Please feel free to send me feed back. and ways to modify this program to suit "
                             "your needs."),
                          m_client);
    m_feedback->setObjectName(QStringLiteral("Label4"));
    QFont italic = m_feedback->font();
    italic.setItalic(true);
    m_feedback->setFont(italic);
    m_feedback->setWordWrap(true);
    m_feedback->setAlignment(Qt::AlignCenter);

    // Mouse tracking gives the button move events while no mouse button is held, which is what
    // raises its border under the pointer.
    m_webSiteButton = new LinkLabel(tr("Click Here To Visit My Web Site"), m_client);
    m_webSiteButton->setObjectName(QStringLiteral("MyWebSite"));
    m_webSiteButton->setFont(bold);
    m_webSiteButton->setAlignment(Qt::AlignCenter);
    m_webSiteButton->setMouseTracking(true);
    m_licenseButton = new QPushButton(tr("License Information"), m_client);
    m_licenseButton->setObjectName(QStringLiteral("cmdLicense"));
    m_okButton = new QPushButton(tr("OK"), m_client);
    m_okButton->setObjectName(QStringLiteral("cmdOK"));
    m_okButton->setDefault(true);
    // The window opens with the keyboard on OK, so that Enter closes it; Tab reaches the links.
    m_okButton->setFocus();

    // OK goes through close(), so closeEvent runs and closed() is emitted. The licence button only
    // signals the opener.
    connect(m_licenseButton, &QPushButton::clicked, this, &AboutWindow::licenseRequested);
    connect(m_okButton, &QPushButton::clicked, this, &AboutWindow::close);

    // Each clickable control has its own MouseSignals object. Pointer clicks and the LinkLabels'
    // activated signal lead to the same open call. The visit button also sinks when pressed and
    // rises when the pointer moves over it.
    connect(&m_webSiteMouse, &MouseSignals::pressed, this, &AboutWindow::sinkWebSiteButton);
    connect(&m_webSiteMouse, &MouseSignals::moved, this, &AboutWindow::raiseWebSiteButton);
    connect(&m_webSiteMouse, &MouseSignals::clicked, this, &AboutWindow::openWebSite);
    connect(&m_urlMouse, &MouseSignals::clicked, this, &AboutWindow::openWebSite);
    connect(&m_mailMouse, &MouseSignals::clicked, this, &AboutWindow::openMailProgram);
    connect(&m_blockMouse, &MouseSignals::clicked, this, &AboutWindow::openWebSite);
    connect(m_webSiteButton, &LinkLabel::activated, this, &AboutWindow::openWebSite);
    connect(m_webAddress, &LinkLabel::activated, this, &AboutWindow::openWebSite);
    connect(m_mailAddress, &LinkLabel::activated, this, &AboutWindow::openMailProgram);
    // These four controls send their events to eventFilter, which hands each one to that control's
    // MouseSignals object.
    for (QWidget *control : {static_cast<QWidget *>(m_webSiteButton), static_cast<QWidget *>(m_webAddress),
                             static_cast<QWidget *>(m_mailAddress), static_cast<QWidget *>(m_addressBlock)})
        control->installEventFilter(this);

    // With tracking on, any pointer move that the surface receives erases the visit button's
    // border. aboutToPaint has the block's raised frame drawn again before each paint of the
    // surface.
    m_client->setMouseTracking(true);
    m_client->installEventFilter(this);
    connect(m_client, &Surface::aboutToPaint, this, &AboutWindow::drawBlockBorder);
}

void AboutWindow::placeControls()
{
    // The bottom row decides the width: the visit button with room around its text for the border
    // that rises under the pointer, then the two buttons at the right.
    const int webSiteWidth = qMax(3000, Twips::fromPixels(m_webSiteButton->sizeHint().width() + 16));
    const int licenseWidth = qMax(1560, Twips::fromPixels(m_licenseButton->sizeHint().width()));
    const int okWidth = qMax(900, Twips::fromPixels(m_okButton->sizeHint().width()));
    // At the minimum widths the row needs 240 + 3000 + 240 + 1560 + 120 + 900 + 240 = 6300 twips,
    // which is under MinClientWidth, so the client is 6600 wide. A font that makes the licence
    // button 2000 twips wide gives 6740 and widens the window.
    const int clientWidth =
        qMax(MinClientWidth, Margin + webSiteWidth + 2 * ButtonGap + licenseWidth + ButtonGap + okWidth + Margin);
    // m_size holds the outer size, so the frame is added to the client size here.
    m_size.setSize(clientWidth + Twips::FrameWidth, ClientHeight + Twips::FrameHeight);
    m_client->setGeometry(0, 0, Twips::toPixels(clientWidth), Twips::toPixels(ClientHeight));

    const int bannerWidth = Twips::toPixels(clientWidth);
    // The banner is drawn at the client's pixel width and the screen's pixel ratio, so it spans
    // the window and stays sharp on scaled screens.
    m_artwork->setPixmap(aboutArtwork(bannerWidth, BannerHeight, devicePixelRatioF()));
    m_artwork->setGeometry(0, 0, bannerWidth, BannerHeight);
    // These are pixels from the banner's top-left corner, because the label is the artwork's
    // child.
    m_version->move(6, 4);

    Twips::place(m_addressBlock, Margin, BlockTop, clientWidth - 2 * Margin, BlockHeight);
    // Each row starts 60 twips inside the block, and rows are RowHeight apart, so the three rows
    // take 60 + 3 * 270 = 870 of the block's 930 twips.
    centreRow({m_byline, m_author}, BlockTop + 60, clientWidth);
    centreRow({m_webAddress}, BlockTop + 60 + RowHeight, clientWidth);
    centreRow({m_mailAddress}, BlockTop + 60 + 2 * RowHeight, clientWidth);
    Twips::place(m_freeware, Margin, NoticeTop, clientWidth - 2 * Margin, NoticeHeight);
    Twips::place(m_feedback, Margin, RequestTop, clientWidth - 2 * Margin, NoticeHeight);

    // The visit button is 15 twips shorter than the push buttons at both top and bottom, so it
    // sits centred on their row.
    Twips::place(m_webSiteButton, Margin, ButtonTop + 15, webSiteWidth, ButtonHeight - 30);
    Twips::place(m_okButton, clientWidth - Margin - okWidth, ButtonTop, okWidth, ButtonHeight);
    // The licence button is placed from the right edge. Any width beyond the row's need, plus the
    // second ButtonGap reserved in the width sum, therefore falls between the visit button and the
    // licence button.
    Twips::place(m_licenseButton, clientWidth - Margin - okWidth - ButtonGap - licenseWidth, ButtonTop, licenseWidth,
                 ButtonHeight);
}

void AboutWindow::openWebSite()
{
    // The address opened is the one the label shows, so the two cannot differ.
    openAddress(m_webAddress->text());
}

void AboutWindow::openMailProgram()
{
    // The label shows the bare address, and openAddress accepts only the http, https and mailto
    // schemes. Without the prefix the address would have no scheme and nothing would open.
    openAddress(QStringLiteral("mailto:") + Addresses::Mail);
}

// This runs before each paint of the surface, so the block's raised frame is drawn anew at every
// repaint.
void AboutWindow::drawBlockBorder()
{
    drawRaisedBorder(m_addressBlock);
}

// The visit button's border is raised while the pointer moves over it, sunken while it is pressed,
// and erased once the pointer moves over the surface.
void AboutWindow::raiseWebSiteButton()
{
    drawRaisedBorder(m_webSiteButton);
}

void AboutWindow::sinkWebSiteButton()
{
    drawSunkenBorder(m_webSiteButton);
}

void AboutWindow::flattenWebSiteButton()
{
    eraseBorder(m_webSiteButton);
}

bool AboutWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The surface's events are only watched and never consumed: returning false lets the surface
    // paint and handle them as usual.
    if (watched == m_client) {
        if (event->type() == QEvent::MouseMove)
            flattenWebSiteButton();
        return false;
    }
    // Each control's MouseSignals object reads the event and emits its signals, and its return
    // value decides whether the control still sees the event.
    if (watched == m_webSiteButton)
        return m_webSiteMouse.handle(m_webSiteButton, event);
    if (watched == m_webAddress)
        return m_urlMouse.handle(m_webAddress, event);
    if (watched == m_mailAddress)
        return m_mailMouse.handle(m_mailAddress, event);
    if (watched == m_addressBlock)
        return m_blockMouse.handle(m_addressBlock, event);
    return QDialog::eventFilter(watched, event);
}

// Keys the buttons leave end here. Escape hides the window; the rest work as in any dialog (Enter
// presses OK).
void AboutWindow::keyPressEvent(QKeyEvent *event)
{
    // hide() sends no close event, so closed() is not emitted and the window keeps its state for
    // the next show.
    if (event->key() == Qt::Key_Escape) {
        hide();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void AboutWindow::closeEvent(QCloseEvent *event)
{
    // closed() goes out before QDialog's own handling, on every close request that reaches this
    // window.
    emit closed();
    QDialog::closeEvent(event);
}
