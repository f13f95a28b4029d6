/*
 * Builds the About dialog on a Surface client. createControls makes the labels and buttons and
 * wires their clicks, and placeControls then sizes everything in twips and paints the banner with
 * AboutArtwork. Mouse events of the four clickable labels and of the client pass through
 * eventFilter to per-label handlers, which call the _Click, _MouseDown and _MouseMove methods.
 * Links open through a CShell created on first use. The visit label gets a raised border when the
 * pointer moves over it, a sunken one when pressed, and loses it when the pointer moves over the
 * client; closing the dialog re-enables the main form.
 */
#include "aboutform.h"
#include "core/helptexts.h"
#include "programicon.h"

#include "app/mainform.h"
#include "core/version.h"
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
// Each top is derived from the block above it, so changing any height shifts everything below it
// and ClientHeight too.
constexpr int BlockTop = BannerHeight * Twips::PerPixel + 240;
constexpr int RowHeight = 270;
// Room for the three rows (credit, site, mail) plus padding.
constexpr int BlockHeight = 3 * RowHeight + 120;
constexpr int NoticeTop = BlockTop + BlockHeight + 180;
constexpr int NoticeHeight = 480;
// The request text uses the same height as the notice above it.
constexpr int RequestTop = NoticeTop + NoticeHeight + 60;
constexpr int ButtonTop = RequestTop + NoticeHeight + 120;
constexpr int ButtonHeight = 375;
constexpr int ButtonGap = 120;
constexpr int ClientHeight = ButtonTop + ButtonHeight + 180;

const QColor LinkBlue(0, 0, 255);

// Plain text, so captions are never parsed as rich text.
QLabel *newLabel(const QString &caption, QWidget *parent)
{
    auto *label = new QLabel(caption, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

void makeLink(QLabel *label)
{
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, LinkBlue);
    label->setPalette(colours);
    label->setCursor(Qt::PointingHandCursor);
}

// Places labels that size themselves side by side, the row centred across the client area.
void centreRow(std::initializer_list<QLabel *> labels, int top, int clientWidth)
{
    constexpr int Gap = 6; // pixels
    // Starting at -Gap adds one gap fewer than there are labels: widths of 80 and 100 give -6 + 86
    // + 106 = 186.
    int width = -Gap;
    for (QLabel *label : labels)
        width += label->sizeHint().width() + Gap;
    // On a 400-pixel client that row starts at (400 - 186) / 2 = 107.
    int left = (Twips::toPixels(clientWidth) - width) / 2;
    for (QLabel *label : labels) {
        label->setGeometry(left, Twips::toPixels(top), label->sizeHint().width(), label->sizeHint().height());
        left += label->width() + Gap;
    }
}

} // namespace

QPixmap AboutArtwork(int width, int height, qreal devicePixelRatio)
{
    // The pixmap is sized in device pixels but painted in logical ones: 400 by 96 at a ratio of
    // 1.5 gives 600 by 144.
    QPixmap artwork(QSize(width, height) * devicePixelRatio);
    artwork.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&artwork);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient night(0, 0, 0, height);
    night.setColorAt(0, QColor(0x2B, 0x3A, 0x67));
    night.setColorAt(1, QColor(0x14, 0x1B, 0x33));
    painter.fillRect(QRect(0, 0, width, height), night);

    // The icon at the right, a little larger than the banner so that its own tile melts into it.
    const int iconSize = height + 8;
    // Drawn from -4 to height + 4, so the icon overflows the banner by 4 pixels at the top and
    // bottom and ends 4 pixels short of the right edge.
    QSvgRenderer(ProgramIconResource()).render(&painter, QRectF(width - iconSize - 4, -4, iconSize, iconSize));

    QFont title = painter.font();
    title.setPointSize(22);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(Qt::white);
    // The text rectangles stop where the icon begins.
    painter.drawText(QRect(16, 26, width - iconSize - 16, 40), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Chromaset"));
    QFont subtitle = painter.font();
    subtitle.setPointSize(9);
    subtitle.setBold(false);
    painter.setFont(subtitle);
    painter.setPen(QColor(0xC8, 0xD2, 0xF0));
    painter.drawText(QRect(18, 64, width - iconSize - 18, 20), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Colours and tags for web pages"));
    return artwork;
}

AboutForm::AboutForm()
{
    setObjectName(QStringLiteral("FrmAbout"));
    // A fixed-size dialog with a title and a close button only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    QFont font = this->font();
    font.setPointSize(8);
    setFont(font);
    Client = new Surface(this);
    Client->setObjectName(QStringLiteral("Client"));
    // Placing needs the size hints of the created controls, and Form_Load then fills in the
    // version text.
    createControls();
    placeControls();
    Form_Load();
}

// Label7 is created before the labels it lies under, so that they, not it, take the clicks on them.
void AboutForm::createControls()
{
    Picture1 = new QLabel(Client);
    Picture1->setObjectName(QStringLiteral("Picture1"));

    // A child of the banner, drawn white on it.
    LblVersion = newLabel(QString(), Picture1);
    LblVersion->setObjectName(QStringLiteral("LblVersion"));
    QFont bold = LblVersion->font();
    bold.setBold(true);
    LblVersion->setFont(bold);
    QPalette white = LblVersion->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    LblVersion->setPalette(white);

    Label7 = newLabel(QString(), Client);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->setCursor(Qt::PointingHandCursor);
    Label2 = newLabel(QStringLiteral("Programmed By:"), Client);
    Label3 = newLabel(QStringLiteral("Tovan Maretto"), Client);
    Label3->setFont(bold);
    LblURL = newLabel(Addresses::WebSite, Client);
    LblURL->setObjectName(QStringLiteral("LblURL"));
    makeLink(LblURL);
    Label5 = newLabel(Addresses::Mail, Client);
    Label5->setObjectName(QStringLiteral("Label5"));
    makeLink(Label5);

    Label6 = newLabel(QStringLiteral("Chromaset is freeware: use it as long as you like and share unchanged copies "
                                     "with anyone. Thank you for using Chromaset!"),
                      Client);
    Label6->setWordWrap(true);
    Label6->setAlignment(Qt::AlignCenter);
    Label4 = newLabel(QStringLiteral("Please feel free to send me feed back. and ways to modify this program to suit "
                                     "your needs."),
                      Client);
    QFont italic = Label4->font();
    italic.setItalic(true);
    Label4->setFont(italic);
    Label4->setWordWrap(true);
    Label4->setAlignment(Qt::AlignCenter);

    MyWebSite = newLabel(QStringLiteral("Click Here To Visit My Web Site"), Client);
    MyWebSite->setObjectName(QStringLiteral("MyWebSite"));
    MyWebSite->setFont(bold);
    MyWebSite->setAlignment(Qt::AlignCenter);
    MyWebSite->setCursor(Qt::PointingHandCursor);
    // Tracking lets moves reach the handler without a button held down.
    MyWebSite->setMouseTracking(true);
    cmdLicense = new QPushButton(QStringLiteral("License Information"), Client);
    cmdLicense->setObjectName(QStringLiteral("cmdLicense"));
    cmdOK = new QPushButton(QStringLiteral("OK"), Client);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);

    connect(cmdLicense, &QPushButton::clicked, this, [this] { cmdLicense_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });

    m_webSiteMouse.MouseDown = [this](int button, const QPoint &) { MyWebSite_MouseDown(button); };
    m_webSiteMouse.MouseMove = [this](const QPoint &) { MyWebSite_MouseMove(); };
    m_webSiteMouse.Click = [this] { MyWebSite_Click(); };
    m_urlMouse.Click = [this] { LblURL_Click(); };
    m_mailMouse.Click = [this] { Label5_Click(); };
    m_blockMouse.Click = [this] { Label7_Click(); };
    // eventFilter routes these four labels' events to their handlers.
    for (QWidget *control : {static_cast<QWidget *>(MyWebSite), static_cast<QWidget *>(LblURL),
                             static_cast<QWidget *>(Label5), static_cast<QWidget *>(Label7)})
        control->installEventFilter(this);

    // Moves over the client, off the visit label, then reach Form_MouseMove.
    Client->setMouseTracking(true);
    Client->installEventFilter(this);
    Client->Paint = [this] { Form_Paint(); };
}

void AboutForm::placeControls()
{
    // The bottom row decides the width: the visit button with room around its text for the border
    // that rises under the pointer, then the two buttons at the right.
    const int webSiteWidth = qMax(3000, Twips::fromPixels(MyWebSite->sizeHint().width() + 16));
    const int licenseWidth = qMax(1560, Twips::fromPixels(cmdLicense->sizeHint().width()));
    const int okWidth = qMax(900, Twips::fromPixels(cmdOK->sizeHint().width()));
    const int clientWidth =
        qMax(MinClientWidth, Margin + webSiteWidth + 2 * ButtonGap + licenseWidth + ButtonGap + okWidth + Margin);
    // m_size includes the frame; the client itself is placed in pixels.
    m_size.setSize(clientWidth + Twips::FrameWidth, ClientHeight + Twips::FrameHeight);
    Client->setGeometry(0, 0, Twips::toPixels(clientWidth), Twips::toPixels(ClientHeight));

    const int bannerWidth = Twips::toPixels(clientWidth);
    // The banner is painted for the window's current device pixel ratio.
    Picture1->setPixmap(AboutArtwork(bannerWidth, BannerHeight, devicePixelRatioF()));
    Picture1->setGeometry(0, 0, bannerWidth, BannerHeight);
    // The version text is set and sized later, in Form_Load.
    LblVersion->move(6, 4);

    // Label7 spans the whole three-row block behind its labels.
    Twips::place(Label7, Margin, BlockTop, clientWidth - 2 * Margin, BlockHeight);
    centreRow({Label2, Label3}, BlockTop + 60, clientWidth);
    centreRow({LblURL}, BlockTop + 60 + RowHeight, clientWidth);
    centreRow({Label5}, BlockTop + 60 + 2 * RowHeight, clientWidth);
    Twips::place(Label6, Margin, NoticeTop, clientWidth - 2 * Margin, NoticeHeight);
    Twips::place(Label4, Margin, RequestTop, clientWidth - 2 * Margin, NoticeHeight);

    // Inset 15 twips top and bottom within the button row.
    Twips::place(MyWebSite, Margin, ButtonTop + 15, webSiteWidth, ButtonHeight - 30);
    Twips::place(cmdOK, clientWidth - Margin - okWidth, ButtonTop, okWidth, ButtonHeight);
    // The licence button sits left of OK, one gap apart.
    Twips::place(cmdLicense, clientWidth - Margin - okWidth - ButtonGap - licenseWidth, ButtonTop, licenseWidth,
                 ButtonHeight);
}

void AboutForm::Form_Load()
{
    const MainForm *main = LoadedMainForm();
    // Without a loaded main form, the title uses ProgramTitle.
    setWindowTitle(QStringLiteral("About ") + (main ? main->windowTitle() : ProgramTitle()));
    LblVersion->setText(VersionString());
    LblVersion->adjustSize();
}

CShell &AboutForm::Shell()
{
    // Created on the first link click only.
    if (!m_shell)
        m_shell = std::make_unique<CShell>();
    return *m_shell;
}

void AboutForm::Form_Paint()
{
    DrawRaisedBorder(Label7);
}

void AboutForm::Form_KeyPress(int &keyAscii)
{
    // 27 is Escape: the window hides and keyAscii becomes 0, which tells keyPressEvent that the
    // key was used.
    if (keyAscii == 27) {
        hide();
        keyAscii = 0;
    }
}

void AboutForm::Form_MouseMove()
{
    EraseBorder(MyWebSite);
}

void AboutForm::Form_Unload()
{
    // Enables the main form only when one is loaded.
    if (MainForm *main = LoadedMainForm())
        main->setEnabled(true);
}

void AboutForm::cmdOK_Click()
{
    close();
}

void AboutForm::cmdLicense_Click()
{
    if (MainForm *main = LoadedMainForm())
        main->mnuHelpSoftwareLicense_Click();
}

void AboutForm::MyWebSite_Click()
{
    // The visit label, the site label and the block all open the site label's text.
    Shell().Execute(LblURL->text());
}

void AboutForm::MyWebSite_MouseMove()
{
    DrawRaisedBorder(MyWebSite);
}

void AboutForm::MyWebSite_MouseDown(int)
{
    DrawSunkenBorder(MyWebSite);
}

void AboutForm::LblURL_Click()
{
    Shell().Execute(LblURL->text());
}

void AboutForm::Label5_Click()
{
    // The mail label opens its address with a mailto: prefix.
    Shell().Execute(QStringLiteral("mailto:") + Addresses::Mail);
}

void AboutForm::Label7_Click()
{
    Shell().Execute(LblURL->text());
}

bool AboutForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Client) {
        if (event->type() == QEvent::MouseMove)
            Form_MouseMove();
        // Returning false leaves the client's own handling of every event in place.
        return false;
    }
    if (watched == MyWebSite)
        return m_webSiteMouse.handle(MyWebSite, event);
    if (watched == LblURL)
        return m_urlMouse.handle(LblURL, event);
    if (watched == Label5)
        return m_mailMouse.handle(Label5, event);
    if (watched == Label7)
        return m_blockMouse.handle(Label7, event);
    // Any other watched object gets the base handling.
    return QDialog::eventFilter(watched, event);
}

// Keys the buttons leave end here. Escape hides the window; the rest work as in any dialog (Enter
// presses OK).
void AboutForm::keyPressEvent(QKeyEvent *event)
{
    // Every other key gets -1, which Form_KeyPress leaves alone, so QDialog handles it.
    int keyAscii = event->key() == Qt::Key_Escape ? 27 : -1;
    Form_KeyPress(keyAscii);
    if (keyAscii == 0)
        event->accept();
    else
        QDialog::keyPressEvent(event);
}

void AboutForm::closeEvent(QCloseEvent *event)
{
    // Form_Unload runs before the base handling, for OK and for the title bar's close button
    // alike.
    Form_Unload();
    QDialog::closeEvent(event);
}
