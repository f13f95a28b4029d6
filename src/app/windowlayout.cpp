#include "windowlayout.h"

#include "coloreditor.h"
#include "commanditem.h"
#include "layoutplaces.h"
#include "pagepreview.h"

#include "document/preferences.h"
#include "platform/commandbutton.h"
#include "platform/previewlabel.h"
#include "platform/surface.h"
#include "platform/twips.h"
#include "platform/textbox.h"
#include "platform/twipsgeometry.h"
#include "window/windowflags.h"

#include <QCursor>
#include <QFontMetrics>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>

namespace {

QFont pickColorFont(const QFont &current, bool mini)
{
    QFont font = current;
    font.setFamily(mini ? QStringLiteral("MS Serif") : QStringLiteral("MS Sans Serif"));
    font.setPointSize(mini ? 6 : 8);
    return font;
}

// A scroll bar's caption stands just left of the bar and ends before it. Where the window's font
// is too wide for that ("Green" in a wide font), the three captions take a smaller size of the
// font together, so that they stay alike.
void fitCaptions(const ColorEditor &editor)
{
    constexpr int Gap = 2; // pixels between a caption and its bar
    constexpr qreal Smallest = 6;
    QFont font = editor.caption(0)->parentWidget()->font();
    for (; font.pointSizeF() > Smallest; font.setPointSizeF(font.pointSizeF() - 0.5)) {
        const QFontMetrics metrics(font);
        bool fits = true;
        for (int i = 0; i < 3; ++i) {
            const int room = editor.bar(i)->x() - editor.caption(i)->x() - Gap;
            fits = fits && metrics.horizontalAdvance(QString(editor.caption(i)->text()).remove(u'&')) <= room;
        }
        if (fits)
            break;
    }
    for (int i = 0; i < 3; ++i)
        editor.caption(i)->setFont(font);
}

constexpr Element ElementsWithOptions[] = {Element::Link, Element::Vlink, Element::Text,
                                           Element::BG,   Element::Alink, Element::Hover};

} // namespace

WindowLayout::WindowLayout(QMainWindow &window, Surface &surface, ColorEditor &editor, PagePreview &preview,
                           QMenu &options, Preferences &preferences, TwipsGeometry &geometry)
    : m_window(window), m_surface(surface), m_editor(editor), m_preview(preview), m_options(options),
      m_preferences(preferences), m_geometry(geometry)
{
    m_alwaysOnTopItem = newCommandItem(&window, "MnuAlwaysOnTop", tr("Always on &top"), QKeySequence(Qt::Key_F5),
                                       [this] { toggleOnTop(); });
    m_advancedItem = newCommandItem(&window, "MnuFullSize", tr("&Advanced Mode"), {}, [this] { toggleClassic(); });
    m_classicItem = newCommandItem(&window, "MnuDefaultSize", tr("&Classic Mode"), {}, [this] { toggleClassic(); });
    m_miniItem = newCommandItem(&window, "MnuMiniMode", tr("&Switch to Mini Mode"), {}, [this] { toggleMiniMode(); });
    for (QAction *checkable : {m_alwaysOnTopItem, m_advancedItem, m_classicItem, m_miniItem})
        checkable->setCheckable(true);

    m_switchToFull = new QPushButton(&surface);
    m_switchToFull->setObjectName(QStringLiteral("cmdSwitchtoFull"));
    m_switchToFull->setIcon(surface.style()->standardIcon(QStyle::SP_TitleBarMaxButton));
    m_switchToFull->setToolTip(tr("Switch to Full Mode"));
    m_switchToFull->setAccessibleName(tr("Switch to Full Mode"));
    m_switchToFull->hide();
    connect(m_switchToFull, &QPushButton::clicked, this, &WindowLayout::switchToFull);

    m_onTop = new QPushButton(tr("&On Top"), &surface);
    m_onTop->setObjectName(QStringLiteral("ChkOnTop"));
    m_onTop->setCheckable(true);
    m_onTop->setToolTip(tr("Keep the window above the other windows"));
    QFont small = m_onTop->font();
    small.setPointSize(7);
    m_onTop->setFont(small);
    m_onTop->hide();
    connect(m_onTop, &QPushButton::toggled, this, &WindowLayout::setOnTop);

    placeFamily(false);
    QPushButton *layoutButton = editor.layoutButton();
    layoutButton->setEnabled(true);
    connect(layoutButton, &QPushButton::clicked, this, &WindowLayout::toggleClassic);
    surface.installEventFilter(this);
}

bool WindowLayout::isMini() const
{
    return m_mini;
}

bool WindowLayout::isClassic() const
{
    return m_classic;
}

void WindowLayout::placeFamily(bool mini)
{
    ColorEditor &editor = m_editor;
    editor.pickButton()->setFont(pickColorFont(editor.pickButton()->font(), mini));
    editor.caption(0)->setText(mini ? tr("&R") : tr("&Red"));
    editor.caption(1)->setText(mini ? tr("&G") : tr("&Green"));
    editor.caption(2)->setText(mini ? tr("&B") : tr("&Blue"));
    // The access keys lead to the decimal fields, or to the scroll bars where the fields are hidden.
    for (int i = 0; i < 3; ++i)
        editor.caption(i)->setBuddy(mini ? static_cast<QWidget *>(editor.bar(i)) : editor.decimalField(i));
    const PagePreview &preview = m_preview;
    preview.label(Element::Text)->setCaption(mini ? tr("Text Color") : tr("Text Color (ABCDEFGHIJKLMNOPQ)"));
    preview.label(Element::Link)->setCaption(mini ? tr("Link Color") : tr("Link Color (ABCDEFGHIJKLMNOPQ)"));
    preview.label(Element::Vlink)->setCaption(mini ? tr("Visited Link") : tr("Visited Link Color (ABCDEFGHIJKL)"));
    preview.label(Element::Alink)->setCaption(mini ? tr("Active Link") : tr("Active Link Color (ABCDEFGHIJKL)"));
    placeControls(&m_surface, mini);
    fitCaptions(editor);
    // The background colour beside a picture keeps to the preview's right edge.
    m_preview.placeBackgroundStrip();
}

void WindowLayout::switchToMini()
{
    if (isMini())
        return;
    m_shownBeforeSwitch = m_window.isVisible();
    m_window.hide();
    m_classicHeight = 1650;
    m_advancedHeight = 2220;
    setSizeInTwips(3150, 2220);
    m_mini = true;
    placeFamily(true);
    m_onTop->show();
    m_switchToFull->show();
    finishSwitch();
}

void WindowLayout::switchToFull()
{
    if (!isMini())
        return;
    m_shownBeforeSwitch = m_window.isVisible();
    m_window.hide();
    m_classicHeight = 3510;
    m_advancedHeight = 4080;
    setSizeInTwips(5925, m_advancedHeight);
    m_mini = false;
    placeFamily(false);
    m_onTop->hide();
    m_switchToFull->hide();
    finishSwitch();
}

// Sets what differs between the families beyond the positions, from the family the window is in
// now, then re-applies the preferences and decorates.
void WindowLayout::finishSwitch()
{
    const bool mini = isMini();
    ColorEditor &editor = m_editor;
    m_miniItem->setChecked(mini);
    QFont pick = editor.pickButton()->font();
    pick.setBold(!mini);
    editor.pickButton()->setFont(pick);
    m_window.menuBar()->setVisible(!mini);
    for (QAction *menu : m_window.menuBar()->actions())
        menu->setVisible(!mini);
    // The decimal fields lie beyond the mini window's right edge: hidden, they are out of the way
    // of the keyboard too. The hexadecimal field stays for typing a colour.
    for (QWidget *control : {editor.hexDigitsCaption(0), editor.hexDigitsCaption(1), editor.hexDigitsCaption(2),
                             editor.hexFieldCaption(), editor.hexDigits(0), editor.hexDigits(1), editor.hexDigits(2)})
        control->setVisible(!mini);
    for (int i = 0; i < 3; ++i)
        editor.decimalField(i)->setVisible(!mini);
    const PagePreview &preview = m_preview;
    preview.label(Element::Hover)->setVisible(!mini && !preview.option(Element::Hover)->isHidden());
    // The client area takes the room of the menu bar, or gives it back.
    setSizeInTwips(m_geometry.outerWidth(), m_geometry.outerHeight());
    Q_EMIT switchedFamily();
    decorate();
    if (m_shownBeforeSwitch)
        m_window.show();
    // A control that the switch hid loses the keyboard to the first scroll bar.
    if (QWidget *focused = m_window.focusWidget(); !focused || !focused->isVisibleTo(&m_window))
        editor.bar(0)->setFocus(Qt::OtherFocusReason);
}

// Controls that the family places wholly outside the client area (the mini family leaves the hover
// option where the full one has it) take no focus there: Tab would move the keyboard off the
// window. They take it again where they are in sight.
void WindowLayout::keepKeyboardInSight()
{
    // The client area as the size gives it; the surface takes it when the window is laid out next.
    const bool menu = !m_window.menuBar()->isHidden();
    const QRect area(0, 0, Twips::toPixels(m_geometry.outerWidth() - Twips::FrameWidth),
                     Twips::toPixels(m_geometry.outerHeight() - Twips::FrameHeight - (menu ? Twips::MenuBarHeight : 0)));
    for (QWidget *control : m_surface.findChildren<QWidget *>()) {
        const QRect place(control->mapTo(&m_surface, QPoint(0, 0)), control->size());
        const bool outside = !area.intersects(place);
        if (outside && control->focusPolicy() != Qt::NoFocus) {
            m_outOfSight.insert(control, control->focusPolicy());
            control->setFocusPolicy(Qt::NoFocus);
        } else if (!outside && m_outOfSight.contains(control)) {
            control->setFocusPolicy(m_outOfSight.take(control));
        }
    }
}

void WindowLayout::toggleMiniMode()
{
    if (isMini())
        switchToFull();
    else
        switchToMini();
}

void WindowLayout::toggleClassic()
{
    const bool showElements = isClassic();
    QPushButton *layoutButton = m_editor.layoutButton();
    if (showElements) {
        setSizeInTwips(m_geometry.outerWidth(), m_advancedHeight);
        layoutButton->setText(tr("<< Classic"));
    } else {
        setSizeInTwips(m_geometry.outerWidth(), m_classicHeight);
        layoutButton->setText(tr("Advanced >>"));
    }
    const PagePreview &preview = m_preview;
    for (Element element : ElementsWithOptions) {
        preview.option(element)->setVisible(showElements);
        if (element != Element::BG && element != Element::Hover)
            preview.label(element)->setVisible(showElements);
    }
    // The mini family has no room for the hover label.
    preview.label(Element::Hover)->setVisible(showElements && !m_mini);
    showLayoutChecks();
    // The layout becomes the start-up layout, and the body tag shows in it; the preferences keep
    // this until they are saved or read back.
    SettingsRecord preferences = m_preferences.record();
    preferences.startupClassic = isClassic();
    preferences.hideTagInAdvanced = 0;
    m_preferences.setForThisRun(preferences);
}

// The client area leaves room for the menu bar while it shows.
void WindowLayout::setSizeInTwips(int width, int height)
{
    const QMenuBar *bar = m_window.menuBar();
    m_geometry.setSize(width, height, bar->isHidden() ? 0 : bar->sizeHint().height());
    keepKeyboardInSight();
}

void WindowLayout::showLayoutChecks()
{
    m_classic = m_geometry.outerHeight() == m_classicHeight;
    m_classicItem->setChecked(m_classic);
    m_advancedItem->setChecked(!m_classic);
}

void WindowLayout::toggleOnTop()
{
    setOnTop(!m_alwaysOnTop);
}

// The mini family's On Top button and the menu's check mark show the state.
void WindowLayout::setOnTop(bool onTop)
{
    m_alwaysOnTop = onTop;
    setTopmost(&m_window, onTop);
    m_alwaysOnTopItem->setChecked(onTop);
    const QSignalBlocker quiet(m_onTop);
    m_onTop->setChecked(onTop);
}

// The Options menu also offers its commands while the menu bar is hidden. A press that a control
// leaves unused (a right press on a button or a label) also reaches the surface; it is not a press
// on the surface.
bool WindowLayout::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonPress)
        return false;
    const auto *press = static_cast<QMouseEvent *>(event);
    if (press->button() == Qt::RightButton && !static_cast<QWidget *>(watched)->childAt(press->position().toPoint()))
        m_options.exec(QCursor::pos());
    return false;
}
