/*
 * Makes a plain-text label act as a link: Enter, Return or Space emits activated, a focus frame is
 * painted over the label while it has focus, and showAsLink underlines the text and colours it
 * from the parent's palette. Once the label is shown as a link, every palette change colours it
 * again.
 */
#include "linklabel.h"
#include "accessibleroles.h"
#include "systemcolors.h"

#include <QKeyEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

LinkLabel::LinkLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    installAccessibleRoles();
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void LinkLabel::showAsLink()
{
    m_asLink = true;
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    colorAsLink();
}

void LinkLabel::colorAsLink()
{
    // The surroundings' palette, not ours, whose text colour is the link colour set here before.
    const QPalette surroundings = parentWidget() ? parentWidget()->palette() : QPalette();
    const QColor link = SystemColors::readableLink(surroundings, QPalette::Window, QPalette::WindowText);
    // setPalette below sends this label a PaletteChange, which calls this again; this check ends
    // that round once the colour is in place.
    if (palette().color(QPalette::WindowText) == link)
        return;
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, link);
    setPalette(colours);
}

void LinkLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Enter on the keypad carries KeypadModifier; a press with Ctrl, Shift or Alt goes on to
        // QLabel instead.
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            Q_EMIT activated();
            event->accept();
            return;
        }
        break;
    default:
        break;
    }
    QLabel::keyPressEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    // The frame is drawn against the label's own background colour.
    frame.backgroundColor = palette().color(QPalette::Window);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
}

void LinkLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    // A new desktop palette reaches us through the parent: the link colour follows it.
    if (m_asLink && event->type() == QEvent::PaletteChange)
        colorAsLink();
}
