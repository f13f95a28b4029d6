#include "closekeys.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

void CloseByKeyboard(QWidget *window)
{
    for (const QKeySequence &keys : {QKeySequence(Qt::Key_Escape), QKeySequence(QKeySequence::Close)}) {
        auto *close = new QShortcut(keys, window);
        QObject::connect(close, &QShortcut::activated, window, &QWidget::close);
    }
}
