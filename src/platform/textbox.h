#pragma once

#include <QChar>

#include <QLineEdit>
#include <QPlainTextEdit>

class QKeyEvent;

// What a key press types: Backspace, Enter (either key, as Qt::Key_Return), Escape, or a printable
// character with its key; nothing (Qt::Key_unknown) for any other key. Keys typed with Ctrl, Alt
// or Meta are editing commands, not characters. Owners of text fields that take only some
// characters read the keys with an event filter through this.
struct TypedKey
{
    Qt::Key key = Qt::Key_unknown;
    QChar character; // the printable character typed; null for the other keys

    bool typesCharacter() const { return !character.isNull(); }
};
TypedKey typedCharacter(const QKeyEvent *event);

// A one-line text field that selects its whole text whenever it receives the focus, also by a
// mouse click.
class TextBox : public QLineEdit
{
public:
    explicit TextBox(QWidget *parent = nullptr) : QLineEdit(parent) {}

    // Setting the text it already has does nothing: the caret and the selection stay where the
    // user put them (QLineEdit would move the caret to the end).
    void setText(const QString &text)
    {
        if (text != QLineEdit::text())
            QLineEdit::setText(text);
    }

protected:
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    bool m_focusedByPress = false;
};

// A multi-line, read-only text field that selects its whole text when it receives the focus.
// Its text is set often while a colour is being dragged; laying the text out each time would
// cost more than the rest of a colour change, so the shown document takes the latest text only
// when it is painted or used.
class MultiLineTextBox : public QPlainTextEdit
{
public:
    explicit MultiLineTextBox(QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);

protected:
    bool event(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void showLatestText();

    QString m_text;
    bool m_shown = true;
    bool m_focusedByPress = false;
};
