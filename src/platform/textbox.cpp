#include "textbox.h"

#include <QKeyEvent>

TypedKey typedCharacter(const QKeyEvent *event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return {};
    switch (event->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Escape:
        return {Qt::Key(event->key()), {}};
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return {Qt::Key_Return, {}};
    default:
        break;
    }
    const QString text = event->text();
    if (text.size() != 1 || !text[0].isPrint())
        return {};
    return {Qt::Key(event->key()), text[0]};
}

void TextBox::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    selectAll();
    m_focusedByPress = event->reason() == Qt::MouseFocusReason;
}

void TextBox::mousePressEvent(QMouseEvent *event)
{
    // The press that brought the focus keeps the whole text selected instead of placing the caret.
    if (m_focusedByPress) {
        m_focusedByPress = false;
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

MultiLineTextBox::MultiLineTextBox(QWidget *parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    document()->setDocumentMargin(2);
    // A text box without scroll bars, as the tag box has always been: a scroll bar shown as needed
    // takes room from text that wraps at the box's width, and a tag that then needs one line more
    // made it show and hide itself without end. Longer text scrolls with the keys and the wheel.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
}

void MultiLineTextBox::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    m_shown = false;
    viewport()->update();
}

void MultiLineTextBox::showLatestText()
{
    if (m_shown)
        return;
    m_shown = true;
    setPlainText(m_text);
}

bool MultiLineTextBox::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::FocusIn:
    case QEvent::ContextMenu:
    case QEvent::Show:
        showLatestText();
        break;
    default:
        break;
    }
    return QPlainTextEdit::event(event);
}

bool MultiLineTextBox::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Paint:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::ContextMenu:
        showLatestText();
        break;
    default:
        break;
    }
    return QPlainTextEdit::viewportEvent(event);
}

void MultiLineTextBox::focusInEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusInEvent(event);
    selectAll();
    m_focusedByPress = event->reason() == Qt::MouseFocusReason;
}

void MultiLineTextBox::mousePressEvent(QMouseEvent *event)
{
    if (m_focusedByPress) {
        m_focusedByPress = false;
        event->accept();
        return;
    }
    QPlainTextEdit::mousePressEvent(event);
}
