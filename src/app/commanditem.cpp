/*
 * Builds the window's named actions and submenus. Both newCommandItem overloads go through newItem
 * and differ only in whether a PageHistory is passed: with one, each trigger runs the command
 * inside a step named by commandStepName; without one, the command runs directly.
 */
#include "commanditem.h"

#include "document/pagehistory.h"
#include "platform/menuitemaccessible.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace {

QAction *newItem(QWidget *window, PageHistory *history, const char *name, const QString &caption,
                 const QKeySequence &shortcut, std::function<void()> command)
{
    auto *item = new QAction(caption, window);
    item->setObjectName(QLatin1String(name));
    item->setShortcut(shortcut);
    // The window is the connection's context, so the lambda stops running once the window is gone;
    // it holds the item and the history by pointer.
    QObject::connect(item, &QAction::triggered, window, [history, item, command = std::move(command)] {
        if (item->isCheckable())
            item->setChecked(!item->isChecked());
        if (!history) {
            command();
            return;
        }
        // The step is opened before the command and lasts until the lambda returns, so everything
        // the command changes falls within that one step.
        PageHistory::Step step(*history, commandStepName(item));
        command();
    });
    window->addAction(item);
    return item;
}

} // namespace

QString commandStepName(const QAction *item)
{
    QString name = MenuItemAccessible::withoutMarkers(item->text());
    // Only a trailing run of three dots is removed: "Save As..." becomes "Save As".
    if (name.endsWith(QStringLiteral("...")))
        name.chop(3);
    return name;
}

QAction *newCommandItem(QWidget *window, const char *name, const QString &caption, const QKeySequence &shortcut,
                        std::function<void()> command)
{
    return newItem(window, nullptr, name, caption, shortcut, std::move(command));
}

QAction *newCommandItem(QWidget *window, PageHistory &history, const char *name, const QString &caption,
                        const QKeySequence &shortcut, std::function<void()> command)
{
    return newItem(window, &history, name, caption, shortcut, std::move(command));
}

QMenu *newSubmenu(QWidget *window, const char *name, const QString &caption)
{
    auto *menu = new QMenu(caption, window);
    menu->setObjectName(QLatin1String(name));
    // Both the menu and the item that opens it in the parent menu carry the name, so either can be
    // found by it.
    menu->menuAction()->setObjectName(QLatin1String(name));
    return menu;
}
