#pragma once

#include "platform/twipsgeometry.h"

#include <QDialog>
#include <QPlainTextEdit>

// The text of the information window. The user can select and copy it but not change it. The
// text is kept exactly as it was given, CR LF line ends included, and shown line by line. Escape
// in it hides its window before the box sees the key.
class InfoTextBox : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit InfoTextBox(QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString m_text;
};

// The program's read-only text window: a text another window puts into it, under a caption the
// caller chooses, shown modally over an owner so that the user can read and copy it. Escape
// hides it with its text and caption kept; its close box destroys it.
class InfoWindow : public QDialog
{
    Q_OBJECT

public:
    explicit InfoWindow(QWidget *parent = nullptr);

    QString text() const { return m_text->text(); }
    void setText(const QString &text) { m_text->setText(text); }
    // Selects the whole text, ready to be copied.
    void selectAllText() { m_text->selectAll(); }

    // Shows the window modally, centred on the owner's window, and returns when it is hidden or
    // closed. A caption replaces the window's caption; none keeps the caption it has.
    void display(QWidget *owner, const QString &caption = {});
    // Puts the text in and shows it under the caption.
    void showText(const QString &caption, const QString &text, QWidget *owner);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    InfoTextBox *m_text;
    TwipsGeometry m_size{this};
};
