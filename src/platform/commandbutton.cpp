#include "commandbutton.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

// Paints the button in the normal way when its caption fits in one line. Otherwise it draws the
// bare button and then the caption one letter per line, centred as a block.
void CommandButton::paintEvent(QPaintEvent *event)
{
    // The ampersands are removed so that mnemonic markers are neither measured nor drawn as
    // letters.
    const QString caption = text().remove(u'&');
    if (fontMetrics().horizontalAdvance(caption) + 4 <= width()) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QFontMetrics metrics = fontMetrics();
    const int lineHeight = metrics.height();
    // Example: five letters with 15-pixel lines on a 100-pixel-high button start at (100 - 75) / 2
    // = 12. A caption taller than the button starts at a negative y and is clipped at both ends.
    int y = (height() - lineHeight * int(caption.size())) / 2;
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    for (QChar letter : caption) {
        painter.drawText(QRect(0, y, width(), lineHeight), Qt::AlignCenter, QString(letter));
        y += lineHeight;
    }
}
