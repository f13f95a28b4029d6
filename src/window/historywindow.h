#pragma once

#include <QWidget>

class PageHistory;
class QListView;

// Edit > History: the steps of the page's history, oldest first, under a first line for the page
// before them; each step with a swatch of the page after it (its background, and the colour the
// step was about). Choosing a line takes the page back, or forward, to it.
class HistoryWindow : public QWidget
{
    Q_OBJECT

public:
    HistoryWindow(PageHistory &history, QWidget *owner);

private:
    QListView *m_list;
};
