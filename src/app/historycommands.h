#pragma once

#include "platform/windowslot.h"
#include "window/historywindow.h"

#include <QObject>

class PageHistory;
class QWidget;

// Makes the window's items Undo, Redo and History (the top of the Edit menu). Undo and Redo name the step they
// take back or again ("Undo Paste Scheme") and are disabled when there is none; their shortcuts
// (Ctrl+Z; Ctrl+Shift+Z and Ctrl+Y) work wherever the focus is in the window.
class HistoryCommands : public QObject
{
    Q_OBJECT

public:
    HistoryCommands(PageHistory &history, QWidget *window);

    void showHistory();

private:
    PageHistory &m_history;
    WindowSlot<HistoryWindow> m_historyWindow;
};
