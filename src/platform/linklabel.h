#pragma once

#include <QLabel>

// A label that works as a link: the keyboard reaches it with Tab, Enter or Space activates it as
// a click does, a focus frame shows where the keyboard is, and assistive technology knows it as a
// link that can be pressed. Mouse clicks stay with the owner, which may give them effects of its
// own.
class LinkLabel : public QLabel
{
    Q_OBJECT

public:
    LinkLabel(const QString &text, QWidget *parent);

    // Blue underlined text: the palette's link colour, made readable on the window's background
    // where a dark palette's link colour is too dim. It follows palette changes.
    void showAsLink();

Q_SIGNALS:
    // Enter, Space, or a screen reader's press.
    void activated();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void colorAsLink();
    bool m_asLink = false;
};
