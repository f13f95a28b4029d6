// The two size families of the main window: full, the design arrangement, and mini, a small
// window without menu bar. Also the always-on-top switch and the Options menu on a right click
// on the bare window surface.

#include "decoratemainwindow.h"
#include "mainform.h"

#include "platform/commandbutton.h"
#include "platform/previewlabel.h"
#include "platform/surface.h"
#include "platform/textbox.h"
#include "platform/twips.h"
#include "window/windowflags.h"

#include <QCursor>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>

#include <array>

namespace {

// Where a control sits in each family, in twips. A negative width keeps the control's size (the
// preview labels size themselves to their caption); Unmoved leaves the control where it is.
struct Place
{
    int left, top, width = -1, height = -1;
};
constexpr Place Unmoved{-32768, -32768};

struct Placement
{
    QWidget *control;
    Place full;
    Place mini;
};

void place(QWidget *control, const Place &where)
{
    if (where.left == Unmoved.left)
        return;
    if (where.width < 0)
        control->move(Twips::toPixels(where.left), Twips::toPixels(where.top));
    else
        Twips::place(control, where.left, where.top, where.width, where.height);
}

QFont pickColorFont(const QFont &current, bool mini)
{
    QFont font = current;
    font.setFamily(mini ? QStringLiteral("MS Serif") : QStringLiteral("MS Sans Serif"));
    font.setPointSize(mini ? 6 : 8);
    return font;
}

// Hands the presses on the bare window surface to the window, the button as 1 (left), 2 (right)
// or 4 (middle). A press that a control leaves unused (a right press on a button or a label)
// also reaches the surface; it is not a press on the surface.
class SurfaceMouse : public QObject
{
public:
    explicit SurfaceMouse(MainForm &window) : QObject(&window), m_window(window) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::MouseButtonPress)
            return false;
        const auto *press = static_cast<QMouseEvent *>(event);
        if (static_cast<QWidget *>(watched)->childAt(press->position().toPoint()))
            return false;
        switch (press->button()) {
        case Qt::LeftButton:
            m_window.Form_MouseDown(1);
            break;
        case Qt::RightButton:
            m_window.Form_MouseDown(2);
            break;
        case Qt::MiddleButton:
            m_window.Form_MouseDown(4);
            break;
        default:
            break;
        }
        return false;
    }

private:
    MainForm &m_window;
};

// A scroll bar's caption stands just left of the bar and ends before it. Where the window's font
// is too wide for that ("Green" in a wide font), the three captions take a smaller size of the
// font together, so that they stay alike.
void fitCaptions(const std::array<QLabel *, 3> &captions, const std::array<QScrollBar *, 3> &bars)
{
    constexpr int Gap = 2; // pixels between a caption and its bar
    constexpr qreal Smallest = 6;
    QFont font = captions[0]->parentWidget()->font();
    for (; font.pointSizeF() > Smallest; font.setPointSizeF(font.pointSizeF() - 0.5)) {
        const QFontMetrics metrics(font);
        bool fits = true;
        for (size_t i = 0; i < captions.size(); ++i) {
            const int room = bars[i]->x() - captions[i]->x() - Gap;
            fits = fits && metrics.horizontalAdvance(QString(captions[i]->text()).remove(u'&')) <= room;
        }
        if (fits)
            break;
    }
    for (QLabel *caption : captions)
        caption->setFont(font);
}

} // namespace

void MainForm::createLayoutControls(Surface *client)
{
    cmdPickColor->setFont(pickColorFont(cmdPickColor->font(), false));

    cmdSwitchtoFull = new QPushButton(client);
    cmdSwitchtoFull->setObjectName(QStringLiteral("cmdSwitchtoFull"));
    cmdSwitchtoFull->setIcon(style()->standardIcon(QStyle::SP_TitleBarMaxButton));
    cmdSwitchtoFull->setToolTip(QStringLiteral("Switch to Full Mode"));
    cmdSwitchtoFull->setAccessibleName(QStringLiteral("Switch to Full Mode"));
    Twips::place(cmdSwitchtoFull, 1515, 1050, 270, 230);
    cmdSwitchtoFull->hide();
    connect(cmdSwitchtoFull, &QPushButton::clicked, this, [this] { cmdSwitchtoFull_Click(); });

    ChkOnTop = new QPushButton(QStringLiteral("&On Top"), client);
    ChkOnTop->setObjectName(QStringLiteral("ChkOnTop"));
    ChkOnTop->setCheckable(true);
    QFont small = ChkOnTop->font();
    small.setPointSize(7);
    ChkOnTop->setFont(small);
    Twips::place(ChkOnTop, 1800, 1050, 765, 230);
    ChkOnTop->hide();
    connect(ChkOnTop, &QPushButton::toggled, this, [this] { ChkOnTop_Click(); });

    CmdFull->setEnabled(true);
    connect(CmdFull, &QPushButton::clicked, this, [this] { CmdFull_Click(); });

    client->installEventFilter(new SurfaceMouse(*this));
    fitCaptions({lblRed, lblGreen, lblBlue}, hsbRGB);
}

void MainForm::placeFamily(bool mini)
{
    cmdPickColor->setFont(pickColorFont(cmdPickColor->font(), mini));
    lblRed->setText(mini ? QStringLiteral("&R") : QStringLiteral("&Red"));
    lblGreen->setText(mini ? QStringLiteral("&G") : QStringLiteral("&Green"));
    lblBlue->setText(mini ? QStringLiteral("&B") : QStringLiteral("&Blue"));
    // The access keys lead to the decimal fields, or to the scroll bars where the fields are hidden.
    lblRed->setBuddy(mini ? static_cast<QWidget *>(hsbRGB[0]) : txtRed);
    lblGreen->setBuddy(mini ? static_cast<QWidget *>(hsbRGB[1]) : txtGreen);
    lblBlue->setBuddy(mini ? static_cast<QWidget *>(hsbRGB[2]) : txtBlue);
    LblText->setCaption(mini ? QStringLiteral("Text Color") : QStringLiteral("Text Color (ABCDEFGHIJKLMNOPQ)"));
    LblLink->setCaption(mini ? QStringLiteral("Link Color") : QStringLiteral("Link Color (ABCDEFGHIJKLMNOPQ)"));
    LblVlink->setCaption(mini ? QStringLiteral("Visited Link") : QStringLiteral("Visited Link Color (ABCDEFGHIJKL)"));
    LblALink->setCaption(mini ? QStringLiteral("Active Link") : QStringLiteral("Active Link Color (ABCDEFGHIJKL)"));

    const Placement placements[] = {
        {hsbRGB[0], {570, 120, 4455, 225}, {195, 105, 1200, 105}},
        {hsbRGB[1], {570, 480, 4455, 225}, {195, 345, 1200, 105}},
        {hsbRGB[2], {570, 840, 4455, 225}, {195, 570, 1200, 105}},
        {lblRed, {30, 120, 615, 255}, {0, 15, 135, 255}},
        {lblGreen, {15, 465, 615, 255}, {0, 255, 135, 255}},
        {lblBlue, {30, 840, 615, 255}, {0, 495, 135, 255}},
        {cmdPickColor, {5550, 60, 285, 1035}, {2580, 1050, 465, 225}},
        {PicBG, {1860, 1320, 3975, 1485}, {1650, 30, 1425, 975}},
        {LblText, {105, 105}, {0, 15}},
        {LblLink, {105, 285}, {15, 180}},
        {LblVlink, {105, 480}, {30, 375}},
        // 30 twips lower than designed, so that "Active Link" keeps clear of the underline of
        // "Visited Link" above it, as far apart as that is from "Link Color".
        {LblALink, {105, 675}, {30, 570}},
        {OptText, {1650, 1470, 210, 195}, {1440, 60, 210, 195}},
        {OptLink, {1650, 1650, 210, 195}, {1440, 270, 210, 195}},
        {OptVlink, {1650, 1845, 210, 195}, {1440, 450, 210, 195}},
        {OptALink, {1650, 2040, 210, 195}, {1440, 630, 210, 195}},
        {OptBG, {1650, 2595, 210, 195}, {1440, 810, 210, 195}},
        {HTMLTAG, {405, 1995, 885, 285}, {585, 720, 795, 285}},
        {CmdCopytoClipBrd, {210, 2295, 1215, 255}, {-30, 735, 585, 255}},
        // One pixel shorter than designed, so that the classic window (2835 twips inside) shows
        // the button's bottom edge.
        {CmdFull, {15, 2595, 1590, 240}, {0, 1050, 1400, 230}},
        {TxtBodyTag, {0, 2880, 5835, 525}, {0, 1290, 3060, 525}},
        {Red, {1005, 1410, 225, 195}, Unmoved},
        {Green, {1005, 1620, 225, 195}, Unmoved},
        {Blue, {1005, 1800, 225, 195}, Unmoved},
        {cmdSwitchtoFull, Unmoved, {1515, 1050}},
        {ChkOnTop, Unmoved, {1800, 1050}},
        // The mini family has no room for the value labels that this panel frames; there it lies
        // behind the hexadecimal field and the Copy button, so that its Edit menu stays in reach.
        {lblBorder, {135, 1350, 1380, 1230}, {0, 690, 1440, 345}},
    };
    for (const Placement &placement : placements)
        place(placement.control, mini ? placement.mini : placement.full);
    fitCaptions({lblRed, lblGreen, lblBlue}, hsbRGB);
    // The background colour beside a picture keeps to the preview's right edge.
    m_preview->placeBackgroundStrip();
}

void MainForm::SwitchtoMini()
{
    if (!cmdSwitchtoFull->isHidden())
        return;
    m_shownBeforeSwitch = isVisible();
    hide();
    DefaultSize = 1650;
    FullSize = 2220;
    m_size.setSize(3150, 2220, menuBarPixels());
    placeFamily(true);
    ChkOnTop->show();
    cmdSwitchtoFull->show();
    CommonSwitch();
}

void MainForm::SwitchtoFull()
{
    if (cmdSwitchtoFull->isHidden())
        return;
    m_shownBeforeSwitch = isVisible();
    hide();
    DefaultSize = 3510;
    FullSize = 4080;
    m_size.setSize(5925, FullSize, menuBarPixels());
    placeFamily(false);
    ChkOnTop->hide();
    cmdSwitchtoFull->hide();
    CommonSwitch();
}

// Sets what differs between the families beyond the positions, from the family the window is in
// now (the mini family shows cmdSwitchtoFull), then re-applies the preferences and decorates.
void MainForm::CommonSwitch()
{
    const bool mini = !cmdSwitchtoFull->isHidden();
    MnuMiniMode->setChecked(mini);
    QFont pick = cmdPickColor->font();
    pick.setBold(!mini);
    cmdPickColor->setFont(pick);
    menuBar()->setVisible(!mini);
    for (QMenu *menu : {mnuFile, MnuEdit, mnuOptions, MnuPreset, mnuHelp})
        menu->menuAction()->setVisible(!mini);
    // The decimal fields lie beyond the mini window's right edge: hidden, they are out of the
    // way of the keyboard too. The hexadecimal field stays for typing a colour.
    for (QWidget *control :
         std::initializer_list<QWidget *>{Label1, Label2, Label3, Label4, Red, Green, Blue, txtRed, txtGreen, txtBlue})
        control->setVisible(!mini);
    lblHover->setVisible(!mini && !optHover->isHidden());
    // The client area takes the room of the menu bar, or gives it back.
    m_size.setSize(Width(), Height(), menuBarPixels());

    saveAndApplyPreferences();
    DecorateMainWindow(*this);
    if (m_shownBeforeSwitch)
        show();
    // A control that the switch hid loses the keyboard to the first scroll bar.
    if (QWidget *focused = focusWidget(); !focused || !focused->isVisibleTo(this))
        hsbRGB[0]->setFocus(Qt::OtherFocusReason);
}

// The item is checked in the mini family, where it leads back to the full family.
void MainForm::MnuMiniMode_Click()
{
    if (cmdSwitchtoFull->isHidden())
        SwitchtoMini();
    else
        SwitchtoFull();
}

void MainForm::cmdSwitchtoFull_Click()
{
    SwitchtoFull();
}

void MainForm::ChkOnTop_Click()
{
    const bool onTop = ChkOnTop->isChecked();
    SetTopmost(this, onTop);
    MnuAlwaysOnTop->setChecked(onTop);
}

void MainForm::MnuAlwaysOnTop_Click()
{
    ChkOnTop->setChecked(!ChkOnTop->isChecked());
}

// The Options menu also offers its commands while the menu bar is hidden.
void MainForm::Form_MouseDown(int button)
{
    if (button == 2)
        mnuOptions->exec(QCursor::pos());
}
