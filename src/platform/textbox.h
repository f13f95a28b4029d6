#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>

#include <functional>

// A one-line text field that selects its whole text whenever it receives the focus, also by a
// mouse click, and lets its owner see every typed character first.
class TextBox : public QLineEdit
{
public:
    // Gets the character code of a typed key (8 Backspace, 13 Enter, 27 Escape, otherwise the
    // character); may replace it, or set it to 0 to discard the key. Keys typed with Ctrl or Alt
    // are editing commands, not characters, and bypass it.
    using KeyPressHandler = std::function<void(int &keyAscii)>;

    explicit TextBox(QWidget *parent = nullptr) : QLineEdit(parent) {}

    void setKeyPressHandler(KeyPressHandler handler) { m_keyPress = std::move(handler); }

    // Setting the text it already has does nothing: the caret and the selection stay where the
    // user put them (QLineEdit would move the caret to the end).
    void setText(const QString &text)
    {
        if (text != QLineEdit::text())
            QLineEdit::setText(text);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    KeyPressHandler m_keyPress;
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

    QString Text() const { return m_text; }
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
