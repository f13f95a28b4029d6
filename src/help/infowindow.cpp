#include "infowindow.h"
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

InfoWindow::InfoWindow(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmInfo"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Information"));
    m_text = new InfoTextBox(this);
    m_text->setObjectName(QStringLiteral("txtInfo"));
    m_text->setAccessibleName(windowTitle());
    m_size.setSize(6000, 4500);
    // The border is fixed, so the text box is laid out once.
    Twips::place(m_text, 0, 0, m_size.outerWidth() - 100, m_size.outerHeight() - 380);
}

void InfoTextBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        window()->hide();
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

// Keys the text box leaves end here. Escape hides the window; Enter and the rest do nothing (a
// dialog would otherwise close on them).
void InfoWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        hide();
    event->accept();
}

void InfoWindow::display(QWidget *owner, const QString &caption)
{
    if (!caption.isEmpty()) {
        setWindowTitle(caption);
        m_text->setAccessibleName(caption);
    }
    showModal(this, owner);
}

void InfoWindow::showText(const QString &caption, const QString &text, QWidget *owner)
{
    setText(text);
    display(owner, caption);
}
