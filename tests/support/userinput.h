#pragma once

#include "support/find.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QList>
#include <QMimeData>
#include <QShortcut>
#include <QUrl>

// Steps a user takes on the main window, written once for every test, in the controls' names.

// Selects an element by its option button (OptText, OptLink, OptVlink, OptALink, optHover,
// OptBG) and enters a colour of six hexadecimal digits in the three decimal fields.
inline void setElementColor(const QObject *window, const QString &option, const QString &hex)
{
    child<QAbstractButton>(window, option)->setChecked(true);
    const char *fields[3] = {"txtRed", "txtGreen", "txtBlue"};
    for (int i = 0; i < 3; ++i)
        child<QLineEdit>(window, QLatin1String(fields[i]))
            ->setText(QString::number(hex.mid(2 * i, 2).toInt(nullptr, 16)));
}

// Drops files from a file manager on a control, and lets the drop's handling run.
inline void dropFiles(QWidget *target, const QList<QUrl> &files)
{
    QMimeData data;
    data.setUrls(files);
    const QPointF at = QRectF(target->rect()).center();
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    QCoreApplication::processEvents();
}

// Presses a window's own shortcut for keys, as the desktop delivers it to the active window (a
// test window is not always active, so the key alone might not reach it). False when the window
// has no shortcut for those keys.
inline bool pressShortcut(const QWidget *window, const QKeySequence &keys)
{
    for (QShortcut *shortcut : window->findChildren<QShortcut *>()) {
        if (shortcut->key() == keys && shortcut->isEnabled()) {
            Q_EMIT shortcut->activated();
            return true;
        }
    }
    return false;
}
