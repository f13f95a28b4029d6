#pragma once

#include "platform/formref.h"
#include "platform/formsize.h"

#include <QDialog>
#include <QPlainTextEdit>

// The text of the information window. The user can select and copy it but not change it. The
// text is kept exactly as it was given, CR LF line ends included, and shown line by line.
class InfoTextBox : public QPlainTextEdit
{
public:
    explicit InfoTextBox(QWidget *parent = nullptr);

    QString Text() const { return m_text; }
    void setText(const QString &text);

private:
    QString m_text;
};

// The program's read-only text window: a text another window puts into it, under a caption the
// caller chooses, shown modally over an owner so that the user can read and copy it. Escape
// hides it with its text and caption kept; its close box destroys it.
class InfoForm : public QDialog
{
public:
    InfoForm();

    QString Msg() const { return txtInfo->Text(); }
    void setMsg(const QString &text) { txtInfo->setText(text); }

    // Shows the window modally, centred on the owner's window, and returns when it is hidden or
    // closed. A caption replaces the window's caption; none keeps the caption it has.
    void Display(QWidget *owner, const QString &caption = {});

    // Outer size in twips.
    int Width() const { return m_size.Width(); }
    int Height() const { return m_size.Height(); }

    InfoTextBox *txtInfo;

    void Form_Resize();
    // The window sees every typed character before its text box; it sets keyAscii to 0 for a
    // key it has handled.
    void Form_KeyPress(int &keyAscii);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    FormSize m_size{this};
};

inline FormRef<InfoForm> frmInfo;
