/*
 * Adds two shortcuts, Escape and the platform's Close sequence, to the window, each connected to
 * closing or, by default, to window->close().
 */
#include "closekeys.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

void closeByKeyboard(QWidget *window, std::function<void()> closing)
{
    if (!closing)
        closing = [window] { window->close(); };
    for (const QKeySequence &keys : {QKeySequence(Qt::Key_Escape), QKeySequence(QKeySequence::Close)}) {
        auto *close = new QShortcut(keys, window);
        // The window is the connection's context, so the connection ends when the window is
        // destroyed.
        QObject::connect(close, &QShortcut::activated, window, closing);
    }
}
