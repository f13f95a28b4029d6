#include "historycommands.h"
#include "commanditem.h"

#include "document/pagehistory.h"

#include <QAction>

HistoryCommands::HistoryCommands(PageHistory &history, QWidget *window)
    : QObject(window), m_history(history),
      m_historyWindow([this, window] { return new HistoryWindow(m_history, window); })
{
    // The stack's own items name the step they undo or redo and are disabled without one.
    QAction *undo = history.stack().createUndoAction(window, tr("&Undo"));
    undo->setObjectName(QStringLiteral("mnuUndo"));
    undo->setShortcut(QKeySequence::Undo);
    QAction *redo = history.stack().createRedoAction(window, tr("&Redo"));
    redo->setObjectName(QStringLiteral("mnuRedo"));
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // The shortcuts work while the menu bar is hidden, too.
    window->addActions({undo, redo});
    newCommandItem(window, "mnuHistory", tr("&History"), {}, [this] { showHistory(); });
}

void HistoryCommands::showHistory()
{
    m_historyWindow->show();
    m_historyWindow->raise();
    m_historyWindow->activateWindow();
}
