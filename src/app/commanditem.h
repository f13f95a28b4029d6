#pragma once

#include <QKeySequence>
#include <QString>
#include <functional>

class PageHistory;
class QAction;
class QMenu;
class QWidget;

// A menu item of the main window, made by the object whose command it runs. It is named
// (objectName) as users' tools and the tests find it, and it belongs to the window, so that its
// shortcut works while the menu bar is hidden; the menus place it by its name (mainmenus.h). A
// checkable item's mark is the command's to set: Qt's own toggle is undone before it runs.
QAction *newCommandItem(QWidget *window, const char *name, const QString &caption, const QKeySequence &shortcut,
                        std::function<void()> command);

// The same for a command that may change the page: what it changes is one step of the page's
// history, named after the caption ("Paste Scheme", without the access key's marker or a
// trailing ellipsis).
QAction *newCommandItem(QWidget *window, PageHistory &history, const char *name, const QString &caption,
                        const QKeySequence &shortcut, std::function<void()> command);

// The name of the history step an item's command makes: its caption without the access key's
// marker or a trailing ellipsis. For a command whose change comes later than the item's trigger.
QString commandStepName(const QAction *item);

// A submenu the object fills with its items, named (on the menu and on its item in the parent
// menu) for the menus to place it; it belongs to the window.
QMenu *newSubmenu(QWidget *window, const char *name, const QString &caption);
