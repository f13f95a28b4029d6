#include "historycommands.h"

#include "document/pagehistory.h"

#include <QAction>
#include <QMenu>

HistoryCommands::HistoryCommands(PageHistory &history, QMenu *edit, QWidget *window)
    : QObject(window), m_history(history),
      m_historyWindow([this, window] { return new HistoryWindow(m_history, window); })
{
    QAction *undo = history.stack().createUndoAction(edit, tr("&Undo"));
    undo->setObjectName(QStringLiteral("mnuUndo"));
    undo->setShortcut(QKeySequence::Undo);
    QAction *redo = history.stack().createRedoAction(edit, tr("&Redo"));
    redo->setObjectName(QStringLiteral("mnuRedo"));
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    auto *showHistory = new QAction(tr("&History"), edit);
    showHistory->setObjectName(QStringLiteral("mnuHistory"));
    connect(showHistory, &QAction::triggered, this, &HistoryCommands::showHistory);
    auto *line = new QAction(edit);
    line->setSeparator(true);
    QAction *first = edit->actions().value(0);
    edit->insertActions(first, {undo, redo, showHistory, line});
    // The shortcuts work while the menu bar is hidden, too.
    window->addActions({undo, redo});
}

void HistoryCommands::showHistory()
{
    m_historyWindow->show();
    m_historyWindow->raise();
    m_historyWindow->activateWindow();
}
