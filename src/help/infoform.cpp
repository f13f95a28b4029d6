#include "infoform.h"
#include "platform/modal.h"
#include "platform/twips.h"

#include <QKeyEvent>

InfoTextBox::InfoTextBox(QWidget *parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, colours.color(QPalette::ToolTipBase));
    colours.setColor(QPalette::Text, colours.color(QPalette::ToolTipText));
    setPalette(colours);
}

void InfoTextBox::setText(const QString &text)
{
    m_text = text;
    // The document breaks lines at CR LF, LF and a lone CR alike.
    setPlainText(text);
}

InfoForm::InfoForm()
{
    setObjectName(QStringLiteral("frmInfo"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Information"));
    txtInfo = new InfoTextBox(this);
    txtInfo->setObjectName(QStringLiteral("txtInfo"));
    txtInfo->installEventFilter(this);
    m_size.setSize(6000, 4500);
    // The border is fixed, so the text box is laid out once.
    Form_Resize();
}

void InfoForm::Form_Resize()
{
    Twips::place(txtInfo, 0, 0, Width() - 100, Height() - 380);
}

void InfoForm::Form_KeyPress(int &keyAscii)
{
    if (keyAscii == 27) {
        hide();
        keyAscii = 0;
    }
}

bool InfoForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtInfo && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        int keyAscii = 27;
        Form_KeyPress(keyAscii);
        return keyAscii == 0;
    }
    return QDialog::eventFilter(watched, event);
}

// Keys the text box leaves end here. Escape hides the window; Enter and the rest do nothing (a
// dialog would otherwise close on them).
void InfoForm::keyPressEvent(QKeyEvent *event)
{
    int keyAscii = event->key() == Qt::Key_Escape ? 27 : -1;
    Form_KeyPress(keyAscii);
    event->accept();
}

void InfoForm::Display(QWidget *owner, const QString &caption)
{
    if (!caption.isEmpty())
        setWindowTitle(caption);
    ShowModal(this, owner);
}
